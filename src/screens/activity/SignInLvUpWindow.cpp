/*
 * Builds the level-reward page from the level quests and paints each row by the state of its
 * quest. The window passes the quest rows to its item panel, and a row keeps the quest number as
 * the key for state checks and for the claim. Both subscribe to EVT_QUEST_UPDATE: the window
 * answers by reporting whether any reward can be claimed, without rebuilding the list, while a row
 * works out its own look again. The window listens between showmethod and hidmethod, a row between
 * objEnable and objDisable.
 */
#include "screens/activity/SignInLvUpWindow.h"

#include "core/GameEventListeners.h"
#include "data/DataAccessor.h"
#include "data/DataQuest.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/activity/LevelRewardItem.h"
#include "screens/activity/SignInUi.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/QuestCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace signin;
using team_match::setActive;

SignInLvUpWindow::SignInLvUpWindow() : questUpdate_(Callback<>([this] { noticeupdate(); })) {}

void SignInLvUpWindow::listen(bool on) {
    // Returning on an unchanged state keeps registrations and removals paired one to one.
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_QUEST_UPDATE, questUpdate_);
}

void SignInLvUpWindow::open(const WindowParams* params) {
    Window::open(params);
    uiRefresh();
}

void SignInLvUpWindow::TapRefresh(const std::string&) {
    if (auto notice = paneNotice(*this)) noticemethod = std::move(notice);
    uiRefresh();
    // Called separately because uiRefresh may return early on a missing table, panel or quest; the
    // notice goes out either way, through the callback stored above.
    noticeupdate();
}

void SignInLvUpWindow::uiRefresh() {
    const auto table = DataAccessor::instance().questGetData();
    auto* list = lvupitems.get();
    // With no table, no panel or no quests the rows already shown stay as they are.
    if (!table || !list) return;
    const auto quests = table->getQuestLv();
    if (quests.empty()) return;
    auto data = std::make_shared<PanelData>();
    // The row side unpacks with any_cast<DataQuest::Row>, which needs an exact type match, so
    // another element type here would make the rows ignore their data.
    for (const auto& quest : quests) data->emplace_back(quest);
    list->itpRefreshItem(data, "Prefab/UI/Panel/SigninLvUpItem", {});
}

void SignInLvUpWindow::noticeupdate() {
    if (noticemethod) noticemethod(anyLvupClaimable());
}

void SignInLvUpWindow::describe(engine::TypeBuilder<SignInLvUpWindow>& t) {
    t.inherit<SignInPaneWindow>()
        .field("lvupitems", &SignInLvUpWindow::lvupitems)
        .method("showmethod", &SignInLvUpWindow::showmethod)
        .method("hidmethod", &SignInLvUpWindow::hidmethod)
        .method("TapRefresh", &SignInLvUpWindow::TapRefresh);
}

// ------------------------------------------------------------------ level rows

namespace {

void paint(const std::vector<engine::Ref<engine::ui::Text>>& texts, const glm::vec4& color) {
    for (const auto& text : texts) setColor(text, color);
}

}  // namespace

SigninLvUpItem::SigninLvUpItem() : questUpdate_(Callback<>([this] { GetStateChangeUpdate(); })) {}

void SigninLvUpItem::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_QUEST_UPDATE, questUpdate_);
}

void SigninLvUpItem::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void SigninLvUpItem::objDisable(engine::Transform* poolroot) {
    listen(false);
    ObjectCache::objDisable(poolroot);
}

void SigninLvUpItem::itemRefresh(const std::any& value) {
    const auto* quest = std::any_cast<DataQuest::Row>(&value);
    // Turns away both a value of another type and an empty row before anything on this item
    // changes.
    if (!quest || !*quest) return;
    CurAchievekey = (*quest)->questNo;
    team_match::setText(levelcount, std::to_string((*quest)->target));
    const auto table = DataAccessor::instance().questGetData();
    // A missing table or key falls back to an empty string instead of ending the refresh, so the
    // state is still painted below.
    const auto reward = table ? table->questGetRewardKey(CurAchievekey) : std::nullopt;
    fillRewards(RewardItem, rewardsOf(reward.value_or("")), LevelRewardItem::kSmallTemplate);
    // Has to follow the assignment of CurAchievekey, since the state is looked up by that key.
    GetStateChangeUpdate();
}

void SigninLvUpItem::GetStateChangeUpdate() {
    // All three are switched off first, so a reused row ends with just the one chosen below.
    setActive(HasDoneObj, false);
    setActive(CanGetRewardObj, false);
    setActive(UnCanGetRewardObj, false);
    const QuestCaster* q = quests();
    // A claimed quest still reaches its target: it shows as claimed, never as claimable again.
    if (lvupClaimable(CurAchievekey)) {
        setActive(CanGetRewardObj, true);
    } else if (q && q->IsFinishQuest(CurAchievekey)) {
        // Reached for a finished quest that is not claimable. Without a quest caster this branch
        // is skipped.
        setActive(HasDoneObj, true);
    } else {
        setActive(UnCanGetRewardObj, true);
        paint(grayobjs, colorgray);
        // Leaves before the white and yellow paints, which would cover the gray on any text that
        // is in more than one list.
        return;
    }
    // Also takes back the gray of an earlier state, for the texts listed in whiteobjs or
    // yellowobjs.
    paint(whiteobjs, colorwhite);
    paint(yellowobjs, coloryellow);
}

void SigninLvUpItem::GetRewardBtn() {
    HelperGeneral::hlpPlyButtonSound();
    QuestCaster* q = quests();
    // The key stays empty until itemRefresh has accepted a quest, so a tap before that sends
    // nothing.
    if (q && !CurAchievekey.empty()) q->qstGetQuestRewardRequest(CurAchievekey);
}

void SigninLvUpItem::describe(engine::TypeBuilder<SigninLvUpItem>& t) {
    t.field("levelcount", &SigninLvUpItem::levelcount)
        .field("RewardItem", &SigninLvUpItem::RewardItem)
        .field("HasDoneObj", &SigninLvUpItem::HasDoneObj)
        .field("CanGetRewardObj", &SigninLvUpItem::CanGetRewardObj)
        .field("UnCanGetRewardObj", &SigninLvUpItem::UnCanGetRewardObj)
        .field("whiteobjs", &SigninLvUpItem::whiteobjs)
        .field("yellowobjs", &SigninLvUpItem::yellowobjs)
        .field("grayobjs", &SigninLvUpItem::grayobjs)
        .method("GetRewardBtn", &SigninLvUpItem::GetRewardBtn);
}

}  // namespace game
