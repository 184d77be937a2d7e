/*
 * Runs a three-tab friends screen whose lists are rebuilt from SocialManager when they are drawn.
 * ChangTip selects a tab, empties its list and starts a load; the load either asks for missing
 * user records, after which friendListRefresh loads again, or asks for online states, after which
 * OnLineState draws the rows. An empty friend or applicant list skips the online question and is
 * drawn at once. CurTip and itemtype are set before a load starts, because the answer handlers use
 * them to decide whether and what to draw. The bulk buttons check counts and limits locally before
 * they send a request.
 */
#include "screens/friends/FriendWindow.h"

#include <utility>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "data/DataRewardBase.h"
#include "data/HelperTimeTexts.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/user.h"
#include "screens/friends/FaceBookFriendRewardItem.h"
#include "screens/friends/FriendAcceptItem.h"
#include "screens/friends/FriendApplyItem.h"
#include "screens/friends/FriendItem.h"
#include "screens/friends/FriendQueries.h"
#include "screens/friends/SocialTabs.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/SocialUserData.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace team_match;

namespace {

// Null while there are no services, so callers test the result before sending or filtering. The
// pointer leads into the current services object and is fetched anew for each use rather than
// stored.
SocialCaster* social() {
    auto* services = ModuleServices::current();
    return services ? &services->socHandle : nullptr;
}

// Takes its own share of the rows, so a caller that passes its pointer by copy can still read them
// afterwards. Without a panel the rows are simply dropped. hold goes through unchanged as the last
// argument of itpRefreshItem.
void fill(const engine::Ref<ItemPanel>& list, std::shared_ptr<PanelData> rows, const char* key, bool hold) {
    if (auto* panel = list.get()) panel->itpRefreshItem(std::move(rows), key, nullptr, -1, false, hold);
}

void clean(const engine::Ref<ItemPanel>& list) {
    if (auto* panel = list.get()) panel->itmClean();
}

void toTop(const engine::Ref<engine::ui::ScrollRect>& scroll) {
    if (auto* s = scroll.get()) s->setVerticalNormalizedPosition(1);
}

// Puts the count in the first placeholder and the limit in the second: a text "{0}/{1}" with 12
// and 50 gives "12/50".
std::string countText(std::string_view key, std::size_t count, std::int32_t limit) {
    return fillPlaceholders(text(key), {std::to_string(count), std::to_string(limit)});
}

}  // namespace

// The callback captures this, so it must be unregistered through listenMore(false) before the
// window goes away.
FriendWindow::FriendWindow() : sendReward_(Callback<>([this] { SendRewardUpdate(); })) {}

// Registers and removes the same stored callback object, which is why it is a member and not a
// temporary made here.
void FriendWindow::listenMore(bool on) {
    listenGameEvent(on, GameEvents::EVT_FRIEND_SENDREWARD_LIST_UPDATE, sendReward_);
}

// The limits are read before ChangTip, since the first load may write the counter texts that show
// them.
void FriendWindow::open(const WindowParams* params) {
    FriendScreen::open(params);
    maxfriendcount = configInt("game.friend.limit");
    maxacceptfriendcount = configInt("relation.apply.limit");
    maxfriendsendrewardcount = configInt("friend.gift.send.limit");
    if (!friends::networkFriendsOffered()) setActive(facebookBtnObj, false);
    ChangTip(friends::tipOf(params, 2));
}

// Tabs count from 1 but the list given to showTabs counts from 0, so tab 3 becomes index 2. The
// entries must stay in tab order.
void FriendWindow::tabLook(int tab) {
    showTabs({{Tip1, Tip1Text, Panel1Obj}, {Tip2, Tip2Text, Panel2Obj}, {Tip3, Tip3Text, Panel3Obj}}, tab - 1,
             Fg, Bg);
}

// Shows the loading sign until friendListRefresh or one of the two list refreshes hides it. The
// kind is 2 for friends and 3 for applicants.
void FriendWindow::fetchMissing(const std::vector<std::string>& ids, std::int32_t kind) {
    setActive(Loading, true);
    friends::askMissing(ids, kind);
}

// Works in two passes. While the friend list is dirty it asks for the missing users and stops, and
// friendListRefresh calls it again once they are there. With a clean list it writes the counters
// if wanted, then asks for online states and leaves the drawing to OnLineState.
void FriendWindow::loadFriends(bool writeCounters) {
    const SocialManager* manager = SocialManager::instance();
    if (!manager) return;
    if (manager->isFocusDirty) {
        // Stays true until a load finds the list clean. An online answer that arrives in between
        // makes OnLineState draw with hold set.
        isRequest = true;
        // The id list is optional, and an absent one is asked for as an empty list.
        fetchMissing(manager->curFocusFriendsId.value_or(std::vector<std::string>{}), 2);
        return;
    }
    isRequest = false;
    // This local does not hide the friends namespace in the calls below, because a name before ::
    // is looked up among namespaces, types and templates only.
    const auto friends = manager->getFocusFriends();
    if (writeCounters) {
        setText(FriendLimitCountDes, countText("ui_friend_limitcountdes", friends.size(), maxfriendcount));
        SendRewardUpdate();
    }
    // With no friends there are no states to ask for, so the empty list is drawn here, which also
    // hides the loading sign.
    if (friends.empty())
        RefreshGameFriend(isRequest);
    else
        friends::askOnlineStates(friends::idsOf(friends));
}

// The same two passes as loadFriends, with kind 3 and isacceptrequest as the flag.
// RefreshAcceptFriend reads that flag itself instead of taking it as an argument.
void FriendWindow::loadApplicants(bool writeCounters) {
    const SocialManager* manager = SocialManager::instance();
    if (!manager) return;
    if (manager->isAcceptFriendsDirty) {
        isacceptrequest = true;
        fetchMissing(manager->curAccetpFriendsId, 3);
        return;
    }
    isacceptrequest = false;
    const auto applicants = manager->getAcceptFriends();
    if (writeCounters)
        setText(FriendacceptCountDes,
                countText("ui_friend_apply_count_des", applicants.size(), maxacceptfriendcount));
    if (applicants.empty())
        RefreshAcceptFriend();
    else
        friends::askOnlineStates(friends::idsOf(applicants));
}

// Choosing the current tab again does nothing, so a forced reload has to go through
// ChangeShowEqual. CurTip and itemtype change before the load because rows are built with itemtype
// and late answers are checked against both. A number outside 1 to 3 is stored but switches no
// panel.
void FriendWindow::ChangTip(int tab) {
    if (tab == CurTip) return;
    if (auto* input = SerchFriendInput.get()) input->setText("");
    CurTip = tab;
    switch (tab) {
        case 3:
            tabLook(3);
            itemtype = SocialPlayerType::Accept;
            clean(AddItems);
            clean(ecommendItems);
            // This tab fills two lists from two separate requests: the applicants here, and the
            // recommended players asked for by UpdataRandomUser, which playerListRefresh draws.
            loadApplicants(true);
            UpdataRandomUser();
            break;
        case 2:
            tabLook(2);
            itemtype = SocialPlayerType::Friend;
            clean(FriendItems);
            loadFriends(true);
            toTop(FriendScroll);
            break;
        case 1:
            tabLook(1);
            itemtype = SocialPlayerType::Facebook;
            clean(FaceBookItems);
            fbLoadDataAndCheckOnline(true);
            toTop(FaceBookScroll);
            break;
        default:
            break;
    }
}

// With askNetwork the manager is first told to request the network friends; isRequestFriend is
// called for that effect and its result is ignored. The ids are then taken from the friends known
// at this moment. If there are none, the tab is drawn directly so that its login or reward part
// still appears.
void FriendWindow::fbLoadDataAndCheckOnline(bool askNetwork) {
    if (SocialManager* manager = SocialManager::instance(); manager && askNetwork) manager->isRequestFriend();
    std::vector<std::int64_t> ids;
    // Needs each linked friend to have a user, as does the sorting in RefreshFaceBook.
    for (const auto& f : friends::linkedFriends()) ids.push_back(f.user->id());
    if (ids.empty() && askNetwork)
        RefreshFaceBook();
    else
        friends::askOnlineStates(ids);
}

// Draws one of two views: the invite rewards with the login part, or the linked friends. Both
// parts are switched in both branches, so neither view leaves the other showing.
void FriendWindow::RefreshFaceBook() {
    ItemDatas.clear();
    const SocialManager* manager = SocialManager::instance();
    if (!manager) return;
    auto rows = std::make_shared<PanelData>();
    // The reward view needs both conditions: a player who has already had the login reward sees
    // the friends view even while logged out.
    if (!manager->isGetSocialLoginReward && !manager->isLogin()) {
        setText(FacebookDesCount, "");
        setActive(FacebookLoginPart, false);
        setActive(FacebookUnLoginPart, true);
        // One row per friend count, carrying the first of its rewards. Counts without a reward are
        // skipped, since front() on an empty list is undefined.
        for (const auto& [count, rewards] : HelperNotices::GetFriendFacebookInviteMap())
            if (!rewards.empty())
                rows->emplace_back(std::pair<std::int32_t, RewardBaseData>(count, rewards.front()));
        fill(FacebookRewardItems, rows, FaceBookFriendRewardItem::kTemplate, false);
        return;
    }
    setActive(InviteBtn, true);
    setActive(FacebookLoginPart, true);
    setActive(FacebookUnLoginPart, false);
    auto linked = friends::linkedFriends();
    // Higher online state first, then higher fight: state 2 with fight 100 comes before state 1
    // with fight 900. Equal friends keep their order, so a redraw does not shuffle them.
    std::stable_sort(linked.begin(), linked.end(), [](const SocialUserData& a, const SocialUserData& b) {
        if (a.onLineState != b.onLineState) return a.onLineState > b.onLineState;
        return a.user->fight() > b.user->fight();
    });
    for (const auto& f : linked) {
        auto row = FriendDataInfo::of(*f.user, itemtype, f.onLineState, false);
        // The picture and account id come from the social network's record, not from the game user
        // that fills the rest of the row.
        row.UserHeadUrl = f.socialUser.pictureUrl;
        row.AccountId = f.socialUser.guid;
        // The copy must come before the move in the next step, or ItemDatas would receive an
        // emptied row.
        ItemDatas.push_back(row);
        rows->emplace_back(std::move(row));
    }
    if (auto* panel = FaceBookItems.get()) panel->toBottomCallback = nullptr;
    // The pointer is copied, not moved, because the count text below still reads the size of rows.
    fill(FaceBookItems, rows, FriendItem::kTemplate, false);
    setText(FacebookDesCount,
            fillPlaceholders(text("ui_friend_facebook_count"), {std::to_string(rows->size())}));
}

// Sorts a local copy, so the manager's order is untouched. Friends whose user record is absent get
// no row.
void FriendWindow::RefreshGameFriend(bool hold) {
    setActive(Loading, false);
    const SocialManager* manager = SocialManager::instance();
    if (!manager) return;
    auto friends = manager->getFocusFriends();
    friends::sortFriends(friends);
    auto rows = std::make_shared<PanelData>();
    for (const auto& f : friends)
        if (f.user) rows->emplace_back(FriendDataInfo::of(*f.user, itemtype, f.onlineState, true));
    fill(FriendItems, rows, FriendItem::kTemplate, hold);
}

void FriendWindow::RefreshAcceptFriend() {
    setActive(Loading, false);
    const SocialManager* manager = SocialManager::instance();
    if (!manager) return;
    auto applicants = manager->getAcceptFriends();
    friends::sortApplicants(applicants);
    auto rows = std::make_shared<PanelData>();
    for (const auto& a : applicants)
        if (a.user) rows->emplace_back(FriendDataInfo::of(*a.user, itemtype, a.onlineState, true));
    fill(AddItems, rows, FriendAcceptItem::kTemplate, isacceptrequest);
}

// Draws the recommended players from the stored arounddata, so it can run again without a new
// request. It shares ItemDatas with RefreshFaceBook, and the vector holds the rows of whichever
// ran last.
void FriendWindow::RefreshAround() {
    ItemDatas.clear();
    auto* s = social();
    auto rows = std::make_shared<PanelData>();
    for (const auto& user : arounddata) {
        // Drops empty entries and players who are already friends. Without services the friend
        // test is skipped and the player is kept.
        if (!user || (s && s->isFocusedFriend(user->id()))) continue;
        // No online question is asked for these players; they are shown as online.
        auto row = FriendDataInfo::of(*user, itemtype, SocialManager::SOS_ONLINE, true);
        ItemDatas.push_back(row);
        rows->emplace_back(std::move(row));
    }
    if (auto* panel = ecommendItems.get()) panel->toBottomCallback = nullptr;
    setActive(ecommendEmpty, rows->empty());
    fill(ecommendItems, rows, FriendApplyItem::kTemplate, false);
}

// The loading sign goes off even for an answer about another list, while the reload happens just
// when kind matches the list in view.
void FriendWindow::friendListRefresh(int kind) {
    setActive(Loading, false);
    if (kind != static_cast<int>(itemtype)) return;
    if (itemtype == SocialPlayerType::Accept) {
        loadApplicants(true);
        // Filters the stored players again, so that someone who has become a friend since the last
        // drawing leaves the recommendations.
        RefreshAround();
    } else if (itemtype == SocialPlayerType::Friend) {
        loadFriends(true);
    }
}

// The notification does not say whose states arrived, so the list in view is redrawn, whichever it
// is.
void FriendWindow::OnLineState() {
    switch (itemtype) {
        case SocialPlayerType::Facebook:
            RefreshFaceBook();
            break;
        case SocialPlayerType::Friend:
            RefreshGameFriend(isRequest);
            break;
        case SocialPlayerType::Accept:
            RefreshAcceptFriend();
            break;
        default:
            break;
    }
}

// The players are kept even if another tab is open; drawing waits until tab 3 is in view.
void FriendWindow::playerListRefresh(const Users& users) {
    arounddata = users;
    if (CurTip == 3) RefreshAround();
}

void FriendWindow::msgFacebooFriendUpdate() {
    if (CurTip == 1) fbLoadDataAndCheckOnline(true);
}

// Serves both as the event callback and as part of loadFriends. With 3 gifts sent and a limit of
// 20 it appends "3/20" to the label; without a manager the count is 0.
void FriendWindow::SendRewardUpdate() {
    const SocialManager* manager = SocialManager::instance();
    const std::int32_t sent = manager ? manager->curFriendSendRewardCount : 0;
    setText(
        FriendSendRewardLimitCountDes,
        text("ui_friend_sendreward_count_des") +
            fillPlaceholders("{0}/{1}", {std::to_string(sent), std::to_string(maxfriendsendrewardcount)}));
}

// The checks run from the most basic reason to the next, so a player with no applicants is told
// that, even if the friend list is also full.
void FriendWindow::AcceptAll() {
    HelperGeneral::hlpPlyButtonSound();
    const SocialManager* manager = SocialManager::instance();
    auto* s = social();
    if (!manager || !s) return;
    const auto applicants = manager->getAcceptFriends();
    if (applicants.empty()) {
        notice(text("ui_friend_accept_nofriend"));
        return;
    }
    const auto friendCount = static_cast<std::int32_t>(manager->getFocusFriends().size());
    // With a limit of 50 and 48 friends, 2 places remain and the request goes on; at 50 or more
    // the notice is shown instead.
    if (maxfriendcount - friendCount <= 0) {
        notice(text("ui_friend_accept_fullfriend"));
        return;
    }
    const auto ids = friends::acceptAllIds(applicants, friendCount, maxfriendcount);
    if (!ids.empty()) s->sevFriendExamineRequest(ids, true);
}

// Asks giftAllIds twice, to tell "nobody left to gift" from "limit reached", which need different
// notices.
void FriendWindow::SendRewardAll() {
    HelperGeneral::hlpPlyButtonSound();
    const SocialManager* manager = SocialManager::instance();
    auto* s = social();
    if (!manager || !s) return;
    const auto friends = manager->getFocusFriends();
    // Here the count is 0 and the limit is the number of friends, so the gift limit plays no part.
    // With 30 friends, 5 gifts sent and a limit of 20, this call gets 0 and 30, the later one 5
    // and 20.
    const auto notGifted = friends::giftAllIds(friends, manager->curSendRewardFriendsId, 0,
                                               static_cast<std::int32_t>(friends.size()));
    if (notGifted.empty()) {
        notice(text("ui_friend_send_reward_null"));
        return;
    }
    if (manager->curFriendSendRewardCount == maxfriendsendrewardcount) {
        notice(text("ui_friend_send_reward_full"));
        return;
    }
    const auto ids = friends::giftAllIds(friends, manager->curSendRewardFriendsId,
                                         manager->curFriendSendRewardCount, maxfriendsendrewardcount);
    if (!ids.empty()) s->sevFriendGiftRequest(ids);
}

void FriendWindow::UpdataRandomUser() {
    friends::askRandomUsers();
}

// Does nothing when already logged in, apart from the button sound.
void FriendWindow::LinkFB() {
    HelperGeneral::hlpPlyButtonSound();
    SocialManager* manager = SocialManager::instance();
    if (!manager || manager->isLogin()) return;
    inform(
        text("ui_linkfb_des"), "ui_makesure",
        [] {
            // The manager is looked up again when the callback runs, and nothing is captured, so
            // the callback depends neither on this window nor on the earlier pointer.
            if (SocialManager* m = SocialManager::instance()) m->FBLogin();
        },
        true);
}

// Reloads the tab in view, which ChangTip would refuse because the number is unchanged. The false
// arguments leave the counters as they are and skip the network friend request. If the list is
// dirty, the reload in friendListRefresh writes the counters after all.
void FriendWindow::ChangeShowEqual() {
    switch (CurTip) {
        case 1:
            itemtype = SocialPlayerType::Facebook;
            clean(FaceBookItems);
            fbLoadDataAndCheckOnline(false);
            break;
        case 2:
            itemtype = SocialPlayerType::Friend;
            clean(FriendItems);
            loadFriends(false);
            break;
        case 3:
            itemtype = SocialPlayerType::Accept;
            // The recommended list is not emptied here, so its old rows stay until
            // playerListRefresh replaces them.
            clean(AddItems);
            loadApplicants(false);
            UpdataRandomUser();
            break;
        default:
            break;
    }
    playAnimation(AnimatNameIn);
}

// The strings are separate from the member names, so renaming a member does not change the name it
// is registered under.
void FriendWindow::describe(engine::TypeBuilder<FriendWindow>& t) {
    describeScreen(t);
    t.field("Tip1", &FriendWindow::Tip1)
        .field("Tip2", &FriendWindow::Tip2)
        .field("Tip3", &FriendWindow::Tip3)
        .field("Tip1Text", &FriendWindow::Tip1Text)
        .field("Tip2Text", &FriendWindow::Tip2Text)
        .field("Tip3Text", &FriendWindow::Tip3Text)
        .field("Bg", &FriendWindow::Bg)
        .field("Fg", &FriendWindow::Fg)
        .field("Panel1Obj", &FriendWindow::Panel1Obj)
        .field("ecommendEmpty", &FriendWindow::ecommendEmpty)
        .field("Panel2Obj", &FriendWindow::Panel2Obj)
        .field("Panel3Obj", &FriendWindow::Panel3Obj)
        .field("facebookBtnObj", &FriendWindow::facebookBtnObj)
        .field("FaceBookItems", &FriendWindow::FaceBookItems)
        .field("FacebookRewardItems", &FriendWindow::FacebookRewardItems)
        .field("FriendItems", &FriendWindow::FriendItems)
        .field("AddItems", &FriendWindow::AddItems)
        .field("ecommendItems", &FriendWindow::ecommendItems)
        .field("FaceBookScroll", &FriendWindow::FaceBookScroll)
        .field("FriendScroll", &FriendWindow::FriendScroll)
        .field("AddScroll", &FriendWindow::AddScroll)
        .field("EcommendScroll", &FriendWindow::EcommendScroll)
        .field("FacebookLoginPart", &FriendWindow::FacebookLoginPart)
        .field("FacebookUnLoginPart", &FriendWindow::FacebookUnLoginPart)
        .field("InviteBtn", &FriendWindow::InviteBtn)
        .field("Loading", &FriendWindow::Loading)
        .field("FacebookDesCount", &FriendWindow::FacebookDesCount)
        .field("FriendLimitCountDes", &FriendWindow::FriendLimitCountDes)
        .field("FriendSendRewardLimitCountDes", &FriendWindow::FriendSendRewardLimitCountDes)
        .field("FriendacceptCountDes", &FriendWindow::FriendacceptCountDes)
        .method("ChangTip", &FriendWindow::ChangTip)
        .method("AcceptAll", &FriendWindow::AcceptAll)
        .method("SendRewardAll", &FriendWindow::SendRewardAll)
        .method("LinkFB", &FriendWindow::LinkFB);
}

}  // namespace game
