/*
 * Runs the friends window with its four tabs: players around, friends, network friends and
 * rewards. ChangTip switches the tab, reload sets itemtype and starts the load, and answers come
 * back through friendListRefresh, playerListRefresh and OnLineState. Those check itemtype or
 * CurTip before drawing, since the player may have changed tabs before an answer arrives. The
 * friend and network tabs are drawn from OnLineState, the around tab straight from arounddata.
 * Tabs 1 to 3 share the MixItems list.
 */
#include "screens/friends/FriendMaxWindow.h"

#include <algorithm>
#include <utility>

#include "data/HelperTimeTexts.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/user.h"
#include "screens/friends/FriendPlayerItem.h"
#include "screens/friends/FriendQueries.h"
#include "screens/friends/SocialTabs.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace team_match;

namespace {

void toTop(const engine::Ref<engine::ui::ScrollRect>& scroll) {
    if (auto* s = scroll.get()) s->setVerticalNormalizedPosition(1);
}

void setShown(const engine::Ref<ItemPanel>& list, bool on) {
    if (auto* panel = list.get()) panel->gameObject()->SetActive(on);
}

// Offline first, then online, then in battle; within one state the stronger first.
bool onlineOrder(const SocialUserData& a, const SocialUserData& b) {
    if (a.onLineState != b.onLineState) return a.onLineState < b.onLineState;
    // Both users are read directly, so the list to sort must hold only entries with a user.
    return a.user->fight() > b.user->fight();
}

}  // namespace

void FriendMaxWindow::open(const WindowParams* params) {
    FriendScreen::open(params);
    // The random users are asked for before the first tab is chosen; playerListRefresh stores the
    // answer whichever tab is open then.
    friends::askRandomUsers();
    if (!friends::networkFriendsOffered()) setActive(facebookBtnObj, false);
    ChangTip(friends::tipOf(params, 2));
}

void FriendMaxWindow::fill(std::shared_ptr<PanelData> rows, bool hold) {
    if (auto* panel = MixItems.get())
        panel->itpRefreshItem(std::move(rows), FriendPlayerItem::kTemplate, nullptr, -1, false, hold);
}

void FriendMaxWindow::ChangTip(int tab) {
    // Choosing the open tab again does nothing, so it neither clears the search text nor reloads
    // the list.
    if (tab == CurTip) return;
    if (auto* input = SerchFriendInput.get()) input->setText("");
    CurTip = tab;
    if (tab < 1 || tab > 4) return;
    // Tab n shows tab image, label and page number `looks[n - 1]`.
    constexpr int looks[] = {3, 2, 1, 4};
    // For tab 1, looks[0] is 3, so index 2 is passed, which is the entry with Tip3, Tip3Text and
    // Panel3Obj. Tab 2 gives index 1 and tab 4 index 3, their own entries.
    showTabs({{Tip1, Tip1Text, Panel1Obj},
              {Tip2, Tip2Text, Panel2Obj},
              {Tip3, Tip3Text, Panel3Obj},
              {Tip4, Tip4Text, Panel4Obj}},
             looks[tab - 1] - 1, Fg, Bg);
    // Tab 4 has its own list, so one of the two lists is shown and the other hidden.
    setShown(MixItems, tab != 4);
    setShown(RewardsItems, tab == 4);
    if (tab == 4) {
        itemtype = SocialPlayerType::Reward;
        return;
    }
    reload(tab, true);
    toTop(mixScroll);
}

void FriendMaxWindow::reload(int tab, bool askNetwork) {
    // The old rows go at once, as tabs 2 and 3 get theirs only after an answer. Each case sets
    // itemtype before it loads, because OnLineState and the Refresh methods read it.
    if (auto* panel = MixItems.get()) panel->itmClean();
    switch (tab) {
        case 1:
            itemtype = SocialPlayerType::RoundRandom;
            RefreshAround();
            break;
        case 2:
            itemtype = SocialPlayerType::Friend;
            loadFriends();
            break;
        case 3:
            itemtype = SocialPlayerType::Facebook;
            fbLoadDataAndCheckOnline(askNetwork);
            break;
        default:
            break;
    }
}

void FriendMaxWindow::loadFriends() {
    const SocialManager* manager = SocialManager::instance();
    if (!manager) return;
    // While the friend list is out of date, the missing users are asked for first, and
    // friendListRefresh goes on to the online states. isRequest remembers this path, and
    // OnLineState hands it on to fill as `hold`.
    if (manager->isFocusDirty) {
        isRequest = true;
        setActive(Loading, true);
        friends::askMissing(manager->curFocusFriendsId.value_or(std::vector<std::string>{}), 2);
        return;
    }
    isRequest = false;
    friends::askOnlineStates(friends::idsOf(manager->getFocusFriends()));
}

void FriendMaxWindow::fbLoadDataAndCheckOnline(bool askNetwork) {
    // A tab change or a friend update asks the network again; ChangeShowEqual passes false and
    // works with the linked friends as they stand.
    if (SocialManager* manager = SocialManager::instance(); manager && askNetwork) manager->isRequestFriend();
    std::vector<std::int64_t> ids;
    for (const auto& f : friends::linkedFriends()) ids.push_back(f.user->id());
    friends::askOnlineStates(ids);
}

void FriendMaxWindow::RefreshGameFriend(bool hold) {
    setActive(Loading, false);
    const SocialManager* manager = SocialManager::instance();
    if (!manager) return;
    auto list = manager->getFocusFriends();
    friends::sortApplicants(list);  // the same online order: offline first, the stronger ahead
    auto rows = std::make_shared<PanelData>();
    // Pairs without a user get no row but still count in the total below: 12 pairs, one of them
    // without a user, give 11 rows and a total of 12.
    for (const auto& f : list)
        if (f.user) rows->emplace_back(FriendDataInfo::of(*f.user, itemtype, f.onlineState, true));
    fill(rows, hold);
    setText(FriendLimitCountDes,
            fillPlaceholders(text("ui_friend_limitcountdes"),
                             {std::to_string(list.size()), std::to_string(configInt("game.friend.limit"))}));
}

void FriendMaxWindow::RefreshAround() {
    ItemDatas.clear();
    auto rows = std::make_shared<PanelData>();
    for (const auto& user : arounddata) {
        if (!user) continue;
        ItemDatas.push_back(FriendDataInfo::of(*user, itemtype, SocialManager::SOS_ONLINE, true));
        rows->emplace_back(ItemDatas.back());
    }
    if (auto* panel = MixItems.get()) panel->toBottomCallback = nullptr;
    fill(rows, false);
}

void FriendMaxWindow::RefreshFaceBook() {
    ItemDatas.clear();
    auto rows = std::make_shared<PanelData>();
    const SocialManager* manager = SocialManager::instance();
    const auto* connector = manager ? manager->curActive() : nullptr;
    // Until the connector's friend data is ready no rows are made, and the fill below then gets an
    // empty list.
    if (connector && connector->isFriendDataReady) {
        auto linked = friends::linkedFriends();
        std::stable_sort(linked.begin(), linked.end(), onlineOrder);
        for (const auto& f : linked) {
            auto row = FriendDataInfo::of(*f.user, itemtype, f.onLineState, false);
            // The network's picture replaces the one from the game record. AccountId is set here
            // because FriendDataInfo::of leaves it empty.
            row.UserHeadUrl = f.socialUser.pictureUrl;
            row.AccountId = f.socialUser.guid;
            ItemDatas.push_back(row);
            rows->emplace_back(std::move(row));
        }
        if (auto* panel = MixItems.get()) panel->toBottomCallback = nullptr;
    }
    fill(rows, false);
    setActive(InviteBtn, manager && (manager->isGetSocialLoginReward || manager->isLogin()));
}

void FriendMaxWindow::friendListRefresh(int kind) {
    setActive(Loading, false);
    // An answer for another kind, or one that comes after the player left the friends tab, only
    // takes the loading sign away.
    if (kind != static_cast<int>(SocialPlayerType::Friend) || itemtype != SocialPlayerType::Friend) return;
    const SocialManager* manager = SocialManager::instance();
    const auto list = manager ? manager->getFocusFriends() : std::vector<friends::Pair>{};
    // With no friends there are no states to ask for, so the list is drawn at once, which also
    // writes the count of 0 into the limit text.
    if (list.empty())
        OnLineState();
    else
        friends::askOnlineStates(friends::idsOf(list));
}

void FriendMaxWindow::OnLineState() {
    if (itemtype == SocialPlayerType::Friend)
        RefreshGameFriend(isRequest);
    else if (itemtype == SocialPlayerType::Facebook)
        RefreshFaceBook();
}

void FriendMaxWindow::playerListRefresh(const Users& users) {
    // The users are kept even when another tab is open, so tab 1 can show them later without
    // asking again.
    arounddata = users;
    if (CurTip == 1) RefreshAround();
}

void FriendMaxWindow::msgFacebooFriendUpdate() {
    if (CurTip == 3) fbLoadDataAndCheckOnline(true);
}

void FriendMaxWindow::ChangeShowEqual() {
    if (CurTip >= 1 && CurTip <= 3) reload(CurTip, false);
    // reload has no case for tab 4, so its itemtype is set here.
    if (CurTip == 4) itemtype = SocialPlayerType::Reward;
    playAnimation(AnimatNameIn);
}

void FriendMaxWindow::describe(engine::TypeBuilder<FriendMaxWindow>& t) {
    describeScreen(t);
    t.field("MixItems", &FriendMaxWindow::MixItems)
        .field("RewardsItems", &FriendMaxWindow::RewardsItems)
        .field("mixScroll", &FriendMaxWindow::mixScroll)
        .field("Tip1", &FriendMaxWindow::Tip1)
        .field("Tip2", &FriendMaxWindow::Tip2)
        .field("Tip3", &FriendMaxWindow::Tip3)
        .field("Tip4", &FriendMaxWindow::Tip4)
        .field("Tip1Text", &FriendMaxWindow::Tip1Text)
        .field("Tip2Text", &FriendMaxWindow::Tip2Text)
        .field("Tip3Text", &FriendMaxWindow::Tip3Text)
        .field("Tip4Text", &FriendMaxWindow::Tip4Text)
        .field("Bg", &FriendMaxWindow::Bg)
        .field("Fg", &FriendMaxWindow::Fg)
        .field("Panel1Obj", &FriendMaxWindow::Panel1Obj)
        .field("Panel2Obj", &FriendMaxWindow::Panel2Obj)
        .field("Panel3Obj", &FriendMaxWindow::Panel3Obj)
        .field("Panel4Obj", &FriendMaxWindow::Panel4Obj)
        .field("facebookBtnObj", &FriendMaxWindow::facebookBtnObj)
        .field("FriendLimitCountDes", &FriendMaxWindow::FriendLimitCountDes)
        .field("InviteBtn", &FriendMaxWindow::InviteBtn)
        .field("Loading", &FriendMaxWindow::Loading)
        .method("ChangTip", &FriendMaxWindow::ChangTip);
}

}  // namespace game
