/*
 * Drives the week card pane and its rows. TapRefresh picks up the hub's notice callback, and
 * activeupdate later reports through it whether a row is ready to claim. The rows are pooled cells
 * that take their state, reward and button action from one CardRewardItemInfo, so the claim itself
 * is carried out by the callback in that data and not by the row.
 */
#include "screens/activity/SignWeekCardWindow.h"

#include <algorithm>

#include "core/GameEventListeners.h"
#include "data/DataActive.h"
#include "data/DataRewardBase.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/activity/LevelRewardItem.h"
#include "screens/activity/SignInUi.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace signin;
using team_match::setActive;

SignWeekCardWindow::SignWeekCardWindow() : activeUpdate_(Callback<>([this] { activeupdate(); })) {}

void SignWeekCardWindow::listen(bool on) {
    // Calls that repeat the current state are dropped, so the listener is neither added twice nor
    // removed twice.
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_ACTIVE_UPDATE, activeUpdate_);
}

void SignWeekCardWindow::TapRefresh(const std::string&) {
    // The callback is replaced only when the hub supplies one; otherwise the earlier one stays in
    // use for later updates.
    if (auto notice = paneNotice(*this)) noticemethod = std::move(notice);
}

void SignWeekCardWindow::activeupdate() {
    if (!curactiveinfo) return;
    // One claimable row is enough to raise the mark. An empty list gives false, which clears it.
    const bool ready = std::any_of(datas.begin(), datas.end(), [](const CardRewardItemInfo& d) {
        return d.itemtype == CardRewardItemType::canget;
    });
    if (noticemethod) noticemethod(ready);
}

void SignWeekCardWindow::OpenDes() {
    if (!curactiveinfo) return;
    HelperGeneral::hlpPlyButtonSound();
    team_match::setText(DesTxt, Localization::Get(curactiveinfo->desp));
    setActive(DesPart, true);
}

void SignWeekCardWindow::CloseDes() {
    const auto* des = DesPart.get();
    // The check keeps the close sound from playing when the description is not open.
    if (!des || !des->activeSelf()) return;
    HelperGeneral::hlpPlyCloseBtnSound();
    setActive(DesPart, false);
}

void SignWeekCardWindow::describe(engine::TypeBuilder<SignWeekCardWindow>& t) {
    // Inheriting the base description brings in CloseWindow and pointerAnyWhere, so they are not
    // listed again here.
    t.inherit<SignInPaneWindow>()
        .field("DesPart", &SignWeekCardWindow::DesPart)
        .field("DesTxt", &SignWeekCardWindow::DesTxt)
        .field("GetrewardItems", &SignWeekCardWindow::GetrewardItems)
        .method("TapRefresh", &SignWeekCardWindow::TapRefresh)
        .method("ShowMethod", &SignWeekCardWindow::ShowMethod)
        .method("HidMethod", &SignWeekCardWindow::HidMethod)
        .method("OpenDes", &SignWeekCardWindow::OpenDes)
        .method("CloseDes", &SignWeekCardWindow::CloseDes);
}

// ------------------------------------------------------------------ card rows

void SigninCardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void SigninCardItem::objDisable(engine::Transform* poolroot) {
    // The action is dropped when the row returns to the pool, so it neither keeps captured objects
    // alive nor fires for a row that is no longer shown.
    curmethod = nullptr;
    curday = 0;
    ObjectCache::objDisable(poolroot);
}

void SigninCardItem::itemRefresh(const std::any& value) {
    // any_cast matches the exact type, so a pointer or another struct yields null and the row
    // stays unchanged.
    const auto* info = std::any_cast<CardRewardItemInfo>(&value);
    if (!info) return;
    data = *info;
    if (info->rewardid.empty()) return;
    curmethod = info->btnmethod;
    buytype = info->type;
    curday = info->day;
    team_match::setText(day,
                        fillPlaceholders(Localization::Get("ui_card_day_des"), {std::to_string(curday)}));
    // This reads `data`, so it has to come after the assignment above.
    ActiveStateUpdate();
    auto lines = rewardsOf(info->rewardid);
    // Lines past the limit are dropped from the end: two more than kMostRewards means the last two
    // are not shown. The list is a local copy, so the reward table is not affected.
    if (lines.size() > kMostRewards) lines.erase(lines.begin() + kMostRewards, lines.end());
    fillRewards(rewards, lines, LevelRewardItem::kSmallTemplate);
}

// The four tests compare one value with different states, so at most one part is visible, and
// calling this again also hides the part of the previous state.
void SigninCardItem::ActiveStateUpdate() {
    setActive(hasgetpart, data.itemtype == CardRewardItemType::hasget);
    setActive(notgetpart, data.itemtype == CardRewardItemType::notget);
    setActive(cangetpart, data.itemtype == CardRewardItemType::canget);
    setActive(ungetpart, data.itemtype == CardRewardItemType::unget);
}

void SigninCardItem::GetRewardBtn() {
    HelperGeneral::hlpPlyButtonSound();
    // The row passes on its buy type and leaves its own look alone; a changed state arrives with
    // the next itemRefresh.
    if (curmethod) curmethod(buytype);
}

void SigninCardItem::describe(engine::TypeBuilder<SigninCardItem>& t) {
    t.field("day", &SigninCardItem::day)
        .field("rewards", &SigninCardItem::rewards)
        .field("hasgetpart", &SigninCardItem::hasgetpart)
        .field("notgetpart", &SigninCardItem::notgetpart)
        .field("cangetpart", &SigninCardItem::cangetpart)
        .field("ungetpart", &SigninCardItem::ungetpart)
        .method("GetRewardBtn", &SigninCardItem::GetRewardBtn);
}

}  // namespace game
