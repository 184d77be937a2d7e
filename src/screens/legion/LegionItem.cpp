/*
 * Fills a pooled row of the legion list and handles its join and look buttons. itemRefresh stores
 * the record that the button handlers and the join event rely on, so they do nothing before the
 * first refresh. The join button's state is worked out from membership and the service's
 * joinState, and StateChange updates it when a join request has been sent, without a full refresh.
 */
#include "screens/legion/LegionItem.h"

#include <fmt/format.h>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataLegion.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/LegionCaster.h"

namespace game {

using namespace legion_screen;

void LegionItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
    // Kept in a member so that objDisable can take the same callback off the event again.
    joinSent_ = Callback<>::bind(this, &LegionItem::StateChange);
    listenGameEvent(true, GameEvents::EVT_LEGIN_JOIN_LEGION_REQ_SENDED, joinSent_);
}

void LegionItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    // Hidden before the row goes back to the pool; itemRefresh decides anew whether the next
    // legion gets a join button.
    if (auto* b = legionJoinBtn.get()) b->gameObject()->SetActive(false);
    listenGameEvent(false, GameEvents::EVT_LEGIN_JOIN_LEGION_REQ_SENDED, joinSent_);
}

void LegionItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<LegionItemData>(&value);
    if (!row || !row->legdata) return;
    legData = row->legdata;
    auto& l = *legData;
    if (const int place = cellIndex(gameObject()->name()); place >= 0 && legionRankTx) {
        legionRankTx->setText(std::to_string(place + 1));
        // The place is written, but the rank label itself is switched off.
        legionRankTx->setEnabled(false);
    }
    // Changes the shared record, not a copy, so other holders of this legion also see photo "1"
    // from here on.
    if (l.photo() == "0") l.set_photo(std::string("1"));
    loadLegionIcon(legionIconImg, l.photo());
    loadCountryFlag(legionCountryImg, l.country());
    team_match::setText(legionTypeTx, joinLabel(l.jointype()));
    team_match::setText(legionNameTx, team_match::escapeMarkup(l.name()));
    // Current members against the cap that the legion table gives for this level, for example
    // "12/30".
    team_match::setText(
        legionMemberCountTx,
        fmt::format("{0}/{1}", l.membernum(),
                    DataAccessor::instance().configLegionData()->GetLegionInfo(l.lv()).maxmember));
    team_match::setText(legionScoreTx, std::to_string(l.active()));
    team_match::setText(legionLvTx, fmt::format("Lv {0}", l.lv()));
    auto* button = legionJoinBtn.get();
    if (!button) return;
    const bool member = LegionCaster::HadHostLegionId();
    button->gameObject()->SetActive(!member);
    // A player who already has a legion cannot join another, so the label and state of the hidden
    // button are not worked out.
    if (member) return;
    // Join type 1 is labelled as adding directly; other types are labelled as an application.
    team_match::setText(legionJoinBtnTx,
                        Localization::Get(l.jointype() == 1 ? "ui_legion_item_add" : "ui_legion_item_apply"));
    const LegionCaster* service = legions();
    // A stored join state counts if it is not older than the legion's ctime: with ctime 1000, a
    // state of 1200 disables the button and one of 900 leaves it usable. No entry also leaves it
    // usable.
    bool accepted = false;
    if (service)
        if (const auto s = service->joinState.find(l.id()); s != service->joinState.end())
            accepted = s->second >= l.ctime();
    button->setInteractable(!accepted);
}

void LegionItem::StateChange() {
    const LegionCaster* service = legions();
    // The event carries no id, so the row compares its own legion with the one the service last
    // recorded in joinLegionId.
    if (legData && service && legData->id() == service->joinLegionId)
        if (auto* b = legionJoinBtn.get()) b->setInteractable(false);
}

void LegionItem::reqAddLegion() {
    HelperGeneral::hlpPlyButtonSound();
    LegionCaster* service = legions();
    if (!service || !legData) return;
    service->legionJoin(*legData);
}

void LegionItem::lookLegion() {
    LegionCaster* service = legions();
    if (!service || !legData) return;
    // While isLook is set, another press gives a notice instead of a second info request.
    if (service->isLook) return toast("ui_notice_pop_ing");
    service->sevLegionInfoRequest(legData->id(), true);
}

void LegionItem::describe(engine::TypeBuilder<LegionItem>& t) {
    t.field("legionRankTx", &LegionItem::legionRankTx)
        .field("legionTypeTx", &LegionItem::legionTypeTx)
        .field("legionNameTx", &LegionItem::legionNameTx)
        .field("legionLvTx", &LegionItem::legionLvTx)
        .field("legionScoreTx", &LegionItem::legionScoreTx)
        .field("legionMemberCountTx", &LegionItem::legionMemberCountTx)
        .field("legionJoinBtnTx", &LegionItem::legionJoinBtnTx)
        .field("legionIconImg", &LegionItem::legionIconImg)
        .field("legionCountryImg", &LegionItem::legionCountryImg)
        .field("legionJoinBtn", &LegionItem::legionJoinBtn)
        .method("reqAddLegion", &LegionItem::reqAddLegion)
        .method("lookLegion", &LegionItem::lookLegion);
}

}  // namespace game
