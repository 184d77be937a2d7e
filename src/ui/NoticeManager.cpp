/*
 * Queues announcements and shows them one at a time with pooled banner items. The front of
 * DataList is the one on screen: AddNotice shows an entry at once if the queue was empty, and each
 * EVT_NOTICE_CANNEXT drops the front and shows the next. IsAcceptAdd starts out false and gates
 * both, so ShowNotice has to come before AddNotice.
 */
#include "ui/NoticeManager.h"

#include <algorithm>

#include "core/Callback.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

// Awake and OnDestroy each build their callback here from the same object and method, so no member
// has to hold it; the two calls must stay matched.
Callback<> canNextOf(NoticeManager* self, void (NoticeManager::*method)()) {
    return Callback<>::bind(self, method);
}

}  // namespace

void NoticeManager::describe(engine::TypeBuilder<NoticeManager>& t) {
    t.field("NoticeParent", &NoticeManager::NoticeParent)
        .field("StarTrans", &NoticeManager::StarTrans)
        .field("EndTrans", &NoticeManager::EndTrans)
        .field("NoticeObj", &NoticeManager::NoticeObj)
        .method("ShowNotice", &NoticeManager::ShowNotice)
        .method("CloseNotice", &NoticeManager::CloseNotice)
        .method("CleanUpNotice", &NoticeManager::CleanUpNotice);
}

void NoticeManager::Awake() {
    instance_ = this;
    Messenger::AddListener(gameEventName(GameEvents::EVT_NOTICE_CANNEXT),
                           canNextOf(this, &NoticeManager::onCanNext));
}

void NoticeManager::OnDestroy() {
    DataList.clear();
    Messenger::RemoveListener(gameEventName(GameEvents::EVT_NOTICE_CANNEXT),
                              canNextOf(this, &NoticeManager::onCanNext));
    // Another manager may have taken over the instance by now, and its entry must stay.
    if (instance_.get() == this) instance_ = nullptr;
}

void NoticeManager::AddNotice(const std::shared_ptr<NoticeInfo>& info) {
    // Duplicates are found by pointer, so two separate entries with the same text can both be
    // queued.
    if (!info || !IsAcceptAdd || std::find(DataList.begin(), DataList.end(), info) != DataList.end()) return;
    // A full queue drops the oldest waiting entry, never the one showing.
    if (DataList.size() >= kQueueLimit) DataList.erase(DataList.begin() + 1);
    DataList.push_back(info);
    // With more than one entry a banner is already due on screen, and the new one waits for
    // onCanNext.
    if (DataList.size() == 1) showFirst();
}

void NoticeManager::showFirst() {
    auto* pool = ObjectCachePool::instance();
    if (DataList.empty() || !pool) return;
    engine::GameObject* templ = UiTemplates::current().load(kItemTemplate);
    if (!templ) return;
    ObjectCache* item = pool->ocpNewDefault(templ->name(), templ, NoticeParent.get(), glm::vec3(0.0f));
    if (auto* banner = dynamic_cast<INoticeBannerItem*>(item))
        banner->noticeShow(*DataList.front(), StarTrans.get(), EndTrans.get());
}

void NoticeManager::onCanNext() {
    // An event that arrives after CloseNotice must not bring up another banner.
    if (!IsAcceptAdd) return;
    if (!DataList.empty()) DataList.erase(DataList.begin());
    showFirst();
}

void NoticeManager::ShowNotice() {
    if (auto* obj = NoticeObj.get()) obj->SetActive(true);
    IsAcceptAdd = true;
}

void NoticeManager::CloseNotice() {
    // Switched off before the clean-up, so that onCanNext ignores an event raised while items are
    // being stored.
    IsAcceptAdd = false;
    CleanUpNotice();
    if (auto* obj = NoticeObj.get()) obj->SetActive(false);
}

void NoticeManager::CleanUpNotice() {
    auto* pool = ObjectCachePool::instance();
    if (auto* parent = NoticeParent.get(); parent && pool) {
        // Runs backwards because storing an item may take it out of the parent, which would shift
        // the indexes after it.
        for (int i = parent->childCount() - 1; i >= 0; --i)
            if (auto* cache = parent->GetChild(i)->gameObject()->GetComponent<ObjectCache>())
                pool->Store(engine::Ref<ObjectCache>(cache), false);
    }
    DataList.clear();
}

std::optional<std::string> NoticeManager::GetNoticeContentByIndex(int index) const {
    if (index < 1 || index > static_cast<int>(DataList.size())) return std::nullopt;
    // Index 1 gives element 0, the announcement at the front.
    return DataList[index - 1]->NoticeContent;
}

}  // namespace game
