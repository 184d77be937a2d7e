/*
 * Shows one signed-days reward and keeps it current while the pooled cell is in use. itemRefresh
 * stores the pair, and show() derives the texts and marks from a fresh read of the month's state.
 * The same show() runs on each activity update between objEnable and objDisable. The button acts
 * on the flag that the last show() left behind.
 */
#include "screens/activity/SignInRewardItem.h"

#include <algorithm>

#include <boost/json.hpp>
#include "core/GameEventListeners.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/activity/SignInBigWindow.h"
#include "screens/activity/SignInUi.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/ActiveCaster.h"
#include "ui/UIManager.h"

namespace game {

using namespace signin;

SignInRewardItem::SignInRewardItem() : activeUpdate_(Callback<>([this] { ActiverUpdate(); })) {}

// The guard makes repeated calls harmless: the listener is added once and removed once, even if
// the pool enables or disables the cell twice in a row.
void SignInRewardItem::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_ACTIVE_UPDATE, activeUpdate_);
}

void SignInRewardItem::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

// Listening stops before the cell goes back to the pool, so an activity update does not redraw a
// cell that is not in use.
void SignInRewardItem::objDisable(engine::Transform* poolroot) {
    listen(false);
    canGetReward = false;
    ObjectCache::objDisable(poolroot);
}

void SignInRewardItem::itemRefresh(const std::any& value) {
    const auto* pair = std::any_cast<std::pair<std::string, std::string>>(&value);
    // A value of another type leaves the cell as it was.
    if (!pair) return;
    CurData = *pair;
    show();
}

void SignInRewardItem::show() {
    const auto month = MonthSignState::read();
    team_match::setText(DayText, fillPlaceholders(Localization::Get("ui_day"), {CurData.first}));
    // The day count arrives as text; wrapping it in a JSON value lets intOf parse it, so "7"
    // becomes 7.
    const auto k = static_cast<std::int32_t>(intOf(boost::json::value(CurData.first)));
    const bool claimed =
        std::find(month.claimedExtras.begin(), month.claimedExtras.end(), k) != month.claimedExtras.end();
    canGetReward = claimable(k, month);
    team_match::setActive(CanGetRewardObj, canGetReward);
    team_match::setActive(HasDoneObj, claimed);
}

// With 7 days signed and only 3 in the claimed list, the reward for 7 is claimable and the one for
// 10 is not. Once 7 is in the list, it is no longer claimable.
bool SignInRewardItem::claimable(std::int32_t days, const MonthSignState& month) {
    const auto& claimed = month.claimedExtras;
    return std::find(claimed.begin(), claimed.end(), days) == claimed.end() && month.signedCount >= days;
}

void SignInRewardItem::ActiverUpdate() {
    show();
}

void SignInRewardItem::GetRewardBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (!canGetReward) {
        ShowContent();
        return;
    }
    ActiveCaster* act = active();
    // Sending the request changes nothing in the cell; its marks follow when an activity update
    // runs show() again.
    if (act) act->actSignExtraRequest(static_cast<std::int32_t>(intOf(boost::json::value(CurData.first))));
}

void SignInRewardItem::ShowContent() {
    UIManager::UIMShowShowContentWindow(
        fillPlaceholders(Localization::Get("mail_title_sign_extra_reward"), {CurData.first}),
        rewardsOf(CurData.second), Localization::Get("ui_makesure"), "", std::nullopt, nullptr, false, false);
}

void SignInRewardItem::describe(engine::TypeBuilder<SignInRewardItem>& t) {
    t.field("DayText", &SignInRewardItem::DayText)
        .field("HasDoneObj", &SignInRewardItem::HasDoneObj)
        .field("CanGetRewardObj", &SignInRewardItem::CanGetRewardObj)
        .method("GetRewardBtn", &SignInRewardItem::GetRewardBtn);
}

}  // namespace game
