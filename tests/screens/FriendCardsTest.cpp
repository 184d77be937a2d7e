/*
 * Calls the methods of friend rows, their entry bubble, the info card and the tabbed friends
 * window directly, then checks label texts, visible widgets and how many messages of a command
 * went out. The first fixture takes single rows from the object pool and fills them with one fixed
 * player. The second builds on it, caches friends with fight values and online states, and opens
 * the whole window. SocialManager's cached state is the input and is set before the window opens;
 * list rows are read after a frame has run.
 */
#include <array>
#include <tuple>

#include "SocialScreenFixture.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "protocol/account_items/user.h"
#include "screens/friends/FriendAcceptItem.h"
#include "screens/friends/FriendDataInfo.h"
#include "screens/friends/FriendInfoWindow.h"
#include "screens/friends/FriendItem.h"
#include "screens/friends/FriendMaxWindow.h"
#include "screens/friends/FriendPlayerItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/SocialManager.h"
#include "ui/FunctionWindow.h"
#include "ui/InformWindow.h"
#include "ui/ItemPanel.h"
#include "ui/UIRoot.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

using C = protocol::Commands;

// Expected labels are looked up by key rather than written out, so a change of wording in the
// texts does not break the tests.
std::string t(const char* key) {
    return Localization::Get(std::string_view(key));
}

class FriendCardsTest : public SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        // The manager is reached through a single instance, so one is added only when the world
        // has none. It has to exist before the next line uses it.
        if (!SocialManager::instance()) world->createObject("Social")->AddComponent<SocialManager>();
        SocialManager::instance()->curFocusFriendsId = std::vector<std::string>{"1000"};
    }
    // A pooled row of `templ` on the UI root, filled with player 1000.
    template <class Row>
    Row* row(const char* templ) {
        // Gives null when the template, the pool, the UI root or the pooled component is missing,
        // so a test asserts on the row before using it.
        engine::GameObject* go = UiTemplates::current().load(templ);
        auto* pool = ObjectCachePool::instance();
        auto* root = UIRoot::instance();
        if (!go || !pool || !root) return nullptr;
        auto* r = pool->ocpNew<Row>(go->name(), go, root->transform(), glm::vec3(0.0f));
        if (!r) return nullptr;
        FriendDataInfo info;
        // The name starts with a markup tag that is never closed, so the rows are filled with a
        // name that is not plain text.
        info.NickName = "<b>tank";
        info.UserId = 1000;
        info.UserLv = 12;
        r->itemRefresh(info);
        return r;
    }
    // The bubble's entry labels, in order.
    static std::vector<std::string> entries(const FunctionWindow& bubble) {
        // A missing or hidden panel is skipped, so the labels are those of the active panels, the
        // upper one's first.
        std::vector<std::string> labels;
        for (ItemPanel* panel : {bubble.upbtnitems.get(), bubble.downbtnitems.get()})
            if (panel && panel->gameObject()->activeInHierarchy())
                for (const auto& item : panel->itemList)
                    if (auto* b = dynamic_cast<FunctionBtnItem*>(item.get()))
                        labels.push_back(b->btnText->text());
        return labels;
    }
    // The index counts within one panel, not across both: for i = 2 and two items in the upper
    // panel, the search moves on to item 2 of the lower one. It agrees with the positions in
    // entries() while a single panel is active. Null means that no active panel is long enough or
    // that the item has another type.
    static FunctionBtnItem* entry(const FunctionWindow& bubble, std::size_t i) {
        for (ItemPanel* panel : {bubble.upbtnitems.get(), bubble.downbtnitems.get()})
            if (panel && panel->gameObject()->activeInHierarchy() && i < panel->itemList.size())
                return dynamic_cast<FunctionBtnItem*>(panel->itemList[i].get());
        return nullptr;
    }
};

TEST_F(FriendCardsTest, ARowTapOpensItsBubbleWithTheRowsEntriesAndEachEntryClosesIt) {
    struct Case {
        bool friendRow;
        std::vector<std::string> labels;
    };
    // A friend's row offers three entries; an applicant's row offers the first two, without the
    // removal.
    for (const Case& c :
         {Case{true, {t("ui_chat_title_ptp"), t("ui_chat_watch_user"), t("ui_friend_button_del")}},
          Case{false, {t("ui_chat_title_ptp"), t("ui_chat_watch_user")}}}) {
        // The two branches yield different pointer types, so one is cast to the shared base to
        // give the conditional a common type.
        FriendRowBase* r = c.friendRow ? static_cast<FriendRowBase*>(row<FriendItem>(FriendItem::kTemplate))
                                       : row<FriendAcceptItem>(FriendAcceptItem::kTemplate);
        ASSERT_NE(r, nullptr);
        r->FunctionMethod();
        ASSERT_TRUE(r->function);
        frame();
        EXPECT_EQ(entries(*r->function), c.labels);
        r->FunctionMethod();  // a second tap replaces the bubble, it does not stack one more
        ASSERT_TRUE(r->function);
        // Counted anew in each case, because the first case has already sent a request when the
        // second one runs.
        const std::size_t before = sentOf(C::MSG_WATCH_USER);
        frame();
        // Entry 1 is the profile entry in both label lists above, so one index serves both kinds
        // of row.
        FunctionBtnItem* profile = entry(*r->function, 1);
        ASSERT_NE(profile, nullptr);
        profile->BtnMethod();
        EXPECT_EQ(sentOf(C::MSG_WATCH_USER), before + 1);
        // The row has let go of its bubble as soon as the entry's method returns, with no frame in
        // between.
        EXPECT_FALSE(r->function);
    }
}

TEST_F(FriendCardsTest, RemoveFromTheBubbleAsksFirstAndAnEmptyRowSendsNoProfileRequest) {
    auto* r = row<FriendItem>(FriendItem::kTemplate);
    ASSERT_NE(r, nullptr);
    r->FunctionMethod();
    frame();
    ASSERT_TRUE(r->function);
    // Entry 2 is the removal, the third label of a friend's row.
    entry(*r->function, 2)->BtnMethod();
    frame();
    EXPECT_FALSE(r->function);
    auto* go = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<InformWindow>()->InformText->text(), t("ui_unfocus_des"));
    // The question is still unanswered here, so no removal may have gone out yet.
    EXPECT_EQ(sentOf(C::MSG_FRIEND_REMOVE), 0u);

    // After objDisable the row no longer stands for player 1000, so WatchUser has nobody to ask
    // about. This test has sent no profile request before, so a plain count of 0 is enough.
    r->objDisable(nullptr);
    r->WatchUser();
    EXPECT_EQ(sentOf(C::MSG_WATCH_USER), 0u);
}

TEST_F(FriendCardsTest, TheInfoCardShowsNoughtForEveryFightCountAndAlwaysZoomsOut) {
    auto* w = open<FriendInfoWindow>(FriendInfoWindow::kWindowName);
    ASSERT_NE(w, nullptr);
    // The labels are listed by address, so the loop checks the window's own references and not
    // copies of them.
    for (const auto* label : {&w->FightTotalLabel, &w->FightKillLabel, &w->FightAssistsLabel,
                              &w->FightDestoryLabel, &w->FightTotalWeekLabel, &w->FightKillWeekLabel,
                              &w->FightAssistsWeekLabel, &w->FightDestoryWeekLabel}) {
        ASSERT_TRUE(*label);
        EXPECT_EQ((*label)->text(), "0");
    }
    EXPECT_EQ(w->userNameLabel->text(), t("ui_friendinfo_name"));
    // Set to NONE first, so the ZOOM found afterwards can only have been put there by close().
    w->WindowTween = TweenType::NONE;
    w->close(false);
    EXPECT_EQ(w->WindowTween, TweenType::ZOOM);
}

class FriendMaxTest : public FriendCardsTest {
protected:
    // Friends with their fight and online state, cached.
    void addFriends(
        std::initializer_list<std::tuple<std::int64_t, std::int32_t, SocialManager::SocialOnlineState>>
            list) {
        SocialManager& m = *SocialManager::instance();
        // Replaces the list that SetUp filled, so player 1000 does not turn up among the rows.
        m.curFocusFriendsId = std::vector<std::string>{};
        m.isFocusDirty = false;
        // A friend is entered in three places: the user cache, the online state map and the friend
        // list. The last two take the id as decimal text, so player 2 is entered as "2".
        for (const auto& [id, fight, state] : list) {
            m.setCacheUser(makeUser(id, fight));
            m.cacheUserOnlineStateMap[std::to_string(id)] = state;
            m.curFocusFriendsId->push_back(std::to_string(id));
        }
    }
    FriendMaxWindow* openMax(const WindowParams* params) {
        return open<FriendMaxWindow>(FriendMaxWindow::kWindowName, params);
    }
    // The rows' names, rank numbers ("" where hidden) and friend button labels, in list order.
    static std::vector<std::array<std::string, 3>> rows(const FriendMaxWindow& w) {
        // A hidden friend button is given as "-", which keeps it apart from a visible button with
        // an empty label. Items of another type are left out.
        std::vector<std::array<std::string, 3>> out;
        for (const auto& item : w.MixItems->itemList)
            if (auto* r = dynamic_cast<FriendPlayerItem*>(item.get()))
                out.push_back({r->NickName->text(), r->rankTx->enabled() ? r->rankTx->text() : "",
                               r->UIFocusBtnObj->activeSelf() ? r->UIFocusBtnText->text() : "-"});
        return out;
    }
};

TEST_F(FriendMaxTest, FriendsComeOfflineFirstThenOnlineThenInBattleTheStrongerAheadAndNumbered) {
    using S = SocialManager;
    addFriends(
        {{1, 50, S::SOS_BATTLE}, {2, 90, S::SOS_OFFLINE}, {3, 10, S::SOS_ONLINE}, {4, 95, S::SOS_ONLINE}});
    FriendMaxWindow* w = openMax(nullptr);  // no "tip": the friends
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurTip, 2);
    // Opening the friends tab sends both requests by itself, before any button is used.
    EXPECT_EQ(sentOf(C::MSG_RANDOM_USER_LIST), 1u);
    EXPECT_EQ(sentOf(C::MSG_ONLINE_STATE), 1u);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_PLAYER_STATE_UPDATE), false);  // the state reply
    frame();
    const std::string over = t("ui_friend_item_button_focus_over");
    using Row = std::array<std::string, 3>;
    // By strength alone the order would be 4, 2, 1, 3 (95, 90, 50, 10). The state decides first:
    // offline player 2, then online 4 ahead of 3, then player 1 in battle. Strength counts only
    // within a state.
    EXPECT_EQ(
        rows(*w),
        (std::vector<Row>{
            {"player2", "1", over}, {"player4", "2", over}, {"player3", "3", over}, {"player1", "4", over}}));
    // The placeholders take the number of friends, 4, and the limit from the configuration, so the
    // test does not depend on a fixed limit.
    EXPECT_EQ(w->FriendLimitCountDes->text(),
              fillPlaceholders(t("ui_friend_limitcountdes"),
                               {"4", std::to_string(team_match::configInt("game.friend.limit"))}));
}

TEST_F(FriendMaxTest, PlayersAroundFillOnTheReplyUnnumberedWithFriendsMarkedAndTheOtherTabsAsTheySay) {
    addFriends({{7, 10, SocialManager::SOS_ONLINE}});
    const WindowParams params{{"tip", std::string("1")}};
    FriendMaxWindow* w = openMax(&params);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->MixItems->itemList.empty());
    // Passes the reply straight to the window. Player 7 is on the friend list and player 8 is not,
    // so their button labels differ; the rank column stays empty on this tab.
    w->playerListRefresh({makeUser(7, 10), makeUser(8, 20)});
    frame();
    using Row = std::array<std::string, 3>;
    EXPECT_EQ(rows(*w), (std::vector<Row>{{"player7", "", t("ui_friend_item_button_focus_over")},
                                          {"player8", "", t("ui_friend_item_button_focus")}}));
    // Tab and panel numbers do not match here: tip 1 shows Panel3Obj.
    EXPECT_TRUE(w->Panel3Obj->activeSelf());
    EXPECT_FALSE(w->Panel2Obj->activeSelf());

    // The typed text serves as a marker: it has to survive a change to the tab that is already
    // open.
    w->SerchFriendInput->setText("12");
    w->ChangTip(1);  // the tab already shown
    EXPECT_EQ(w->SerchFriendInput->text(), "12");
    w->ChangTip(9);  // no such tab: recorded, nothing else changes
    EXPECT_EQ(w->CurTip, 9);
    EXPECT_TRUE(w->Panel3Obj->activeSelf());
    EXPECT_EQ(w->MixItems->itemList.size(), 2u);
    // The unknown number does not block later changes: from 9, tab 4 still hides the player list
    // and shows the rewards with their own panel.
    w->ChangTip(4);
    EXPECT_FALSE(w->MixItems->gameObject()->activeSelf());
    EXPECT_TRUE(w->RewardsItems->gameObject()->activeSelf());
    EXPECT_TRUE(w->Panel4Obj->activeSelf());
}

TEST_F(FriendMaxTest, TheFriendButtonAsksBeforeRemovingAFriendAndAppliesToOthersAtOnce) {
    addFriends({{7, 10, SocialManager::SOS_ONLINE}});
    const WindowParams params{{"tip", std::string("1")}};
    FriendMaxWindow* w = openMax(&params);
    ASSERT_NE(w, nullptr);
    w->playerListRefresh({makeUser(7, 10), makeUser(8, 20)});
    frame();
    ASSERT_EQ(w->MixItems->itemList.size(), 2u);
    // Rows keep the order of the list passed in, so item 0 is friend 7 and item 1 is player 8.
    auto* friendRow = dynamic_cast<FriendPlayerItem*>(w->MixItems->itemList[0].get());
    auto* other = dynamic_cast<FriendPlayerItem*>(w->MixItems->itemList[1].get());
    ASSERT_TRUE(friendRow && other);
    // The same method takes two paths. For a friend it opens a question and sends nothing; for
    // player 8 below it sends the application at once.
    friendRow->FocusBtn();
    frame();
    auto* go = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<InformWindow>()->InformText->text(), t("ui_unfocus_des"));
    EXPECT_EQ(sentOf(C::MSG_FRIEND_REMOVE), 0u);
    other->FocusBtn();
    EXPECT_EQ(sentOf(C::MSG_FRIEND_APPLY), 1u);
    other->WatchUser();
    EXPECT_EQ(sentOf(C::MSG_WATCH_USER), 1u);
}

}  // namespace
}  // namespace game
