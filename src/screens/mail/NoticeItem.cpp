/*
 * Moves a pooled announcement to the left frame by frame and decides when the next one may enter
 * and when this one is finished. noticeShow supplies the two edges of the banner and the text;
 * LateUpdate compares the item's own right end with those edges. objEnable resets both flags, so
 * that an item taken from the pool again can run and announce its successor once more.
 */
#include "screens/mail/NoticeItem.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

void NoticeItem::objEnable() {
    isStop = false;
    isSendAllInMes = false;
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void NoticeItem::noticeShow(const NoticeInfo& info, engine::Transform* start, engine::Transform* end) {
    ParentStarTrans = engine::Ref<engine::Transform>(start);
    ParentEndTrans = engine::Ref<engine::Transform>(end);
    ReFreshData(info);
}

void NoticeItem::ReFreshData(const NoticeInfo& data) {
    team_match::setText(Time, data.NoticeName);
    team_match::setText(Content, data.NoticeContent);
}

void NoticeItem::LateUpdate() {
    if (isStop) return;
    const auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    // An item without a positive width waits where it is, so its end is not compared with the
    // banner before it has any extent.
    if (!rect || rect->rect().width <= 0) return;
    // Scaling by the frame time makes the pace independent of the frame rate: speed 2 and a frame
    // of 0.02 give a step of 0.04.
    const float step = speed * static_cast<float>(engine::Engine::current().clock().deltaTime());
    transform()->Translate({-step, 0, 0});
    const auto* end = EndTrans.get();
    if (!end) return;
    const float x = end->position().x;
    const auto* bannerEnd = ParentEndTrans.get();
    const bool passedEnd = bannerEnd && x < bannerEnd->position().x;
    // An item carried past the banner's end in one frame still lets the next notice start.
    const auto* start = ParentStarTrans.get();
    // With destance 2 and the start edge at x = 10, the request goes out once the right end lies
    // left of 8.
    const bool askNext = start && !isSendAllInMes && x + destance < start->position().x;
    // Both decisions are taken before Store, so handing the item to the pool cannot disturb the
    // positions they rest on.
    if (passedEnd) {
        isStop = true;
        if (auto* pool = ObjectCachePool::instance()) pool->Store(engine::Ref<ObjectCache>(this), true);
    }
    if (askNext) {
        // Set ahead of the broadcast: should a listener reuse this very item for the next notice,
        // the reset in objEnable is not overwritten afterwards.
        isSendAllInMes = true;
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_NOTICE_CANNEXT), false);
    }
}

void NoticeItem::describe(engine::TypeBuilder<NoticeItem>& t) {
    t.field("Time", &NoticeItem::Time)
        .field("Content", &NoticeItem::Content)
        .field("EndTrans", &NoticeItem::EndTrans)
        .field("speed", &NoticeItem::speed)
        .field("destance", &NoticeItem::destance)
        .field("ParentStarTrans", &NoticeItem::ParentStarTrans)
        .field("ParentEndTrans", &NoticeItem::ParentEndTrans);
}

}  // namespace game
