/*
 * Checks the friends window's tabs, its accept-all, gift and search actions, and the helpers that
 * sort players and colour the online markers. A test fills SocialManager's cached lists and
 * counters, opens the window on a tab given by number and calls the method behind an action. The
 * result is read from the messages sent, counted with sentOf() or decoded with last(), or from the
 * message shown to the player. The limits on friends and gifts are applied before sending, so a
 * refused action must leave the count at 0.
 */
#include "SocialScreenFixture.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "protocol/social_activity/social_friends.h"
#include "resources/TankLoader.h"
#include "screens/friends/FriendItem.h"
#include "screens/friends/FriendMaxWindow.h"
#include "screens/friends/FriendWindow.h"
#include "services/social/SocialManager.h"
#include "support/TempDir.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using C = protocol::Commands;

class FriendsTest : public SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        if (!SocialManager::instance()) world->createObject("Social")->AddComponent<SocialManager>();
        // Clears both dirty flags and sets an empty friend list, so the friends in a test are the
        // ones it adds itself.
        social().isFocusDirty = social().isAcceptFriendsDirty = false;
        social().curFocusFriendsId = std::vector<std::string>{};
    }
    // This name hides the base fixture's open template, so the base version has to be called with
    // its class name, here and in the tests.
    FriendWindow* open(const std::string& tip) {
        const WindowParams params{{"tip", tip}};
        return SocialScreenTest::open<FriendWindow>(FriendWindow::kWindowName, &params);
    }
    // The caller picks the T that belongs to cmd, and checks the pointer before reading the
    // request.
    template <class T>
    std::shared_ptr<T> last(C cmd) {
        return bytes.last<T>(static_cast<int>(cmd));
    }
};

TEST_F(FriendsTest, TheNetworkFriendsTabShowsUnlessThePlatformOrTheScriptsSwitchItOff) {
    auto* loader = world->createObject("TankLoader")->AddComponent<TankLoader>();
    loader->ptConfig.emplace();
    // The scripts' feature switch, as the configuration script answers it.
    TempDir scripts;
    // The assets path points to the temporary folder only while the Lua manager starts and loads
    // the script. It is set back before the windows open, so they do not look for their assets
    // there.
    const std::string assets = engine::Application::streamingAssetsPath();
    // GetConfigStatus answers from a plain table, and TestCloseFbFriend lets the test change one
    // entry of it between cases.
    scripts.write("lua/TestMain.lua.bytes",
                  "LuaConfig = { status = {} }\n"
                  "function LuaConfig.GetConfigStatus(key) return LuaConfig.status[key] end\n"
                  "function TestCloseFbFriend(on) LuaConfig.status.closeFbFriend = on return on end\n");
    engine::Application::setStreamingAssetsPath(scripts.str());
    auto* lua = world->createObject("Managers")->AddComponent<LuaManager>();
    ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    lua->InitStart({"lua"});
    lua->Require("TestMain");
    engine::Application::setStreamingAssetsPath(assets);
    struct Case {
        int social3thstate;
        bool closeFbFriend;
        bool shown;
    };
    // The button shows when both switches are off; either one alone hides it. Both friends windows
    // have to agree in each case.
    for (const Case& c : {Case{0, false, true}, Case{1, false, false}, Case{0, true, false}}) {
        // Both switches are set before the windows open, because the button is checked right after
        // opening.
        loader->ptConfig->social3thstate = c.social3thstate;
        lua->CallFunctionPRetBool("TestCloseFbFriend", LuaValue(c.closeFbFriend));
        auto* w = open("2");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->facebookBtnObj->activeSelf(), c.shown) << c.social3thstate << " " << c.closeFbFriend;
        auto* full = SocialScreenTest::open<FriendMaxWindow>(FriendMaxWindow::kWindowName);
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->facebookBtnObj->activeSelf(), c.shown) << c.social3thstate << " " << c.closeFbFriend;
    }
    // The registry is not part of this world, so the entry is taken out before the Lua manager
    // goes away with the world.
    ManagerRegistry::Remove(LuaManager::kName);
}

TEST_F(FriendsTest, AcceptAllTakesTheFirstApplicantsThatFitTheFreePlacesInOneRequest) {
    addPlayers(false, 1000, 27);  // 3 of 30 places free
    addPlayers(true, 2000, 5);
    FriendWindow* w = open("3");
    ASSERT_NE(w, nullptr);
    w->AcceptAll();
    w->AcceptAll();  // a second press before the answer sends nothing
    EXPECT_EQ(sentOf(C::MSG_FRIEND_EXAMINE), 1u);
    const auto request = last<protocol::FriendExamineRequest>(C::MSG_FRIEND_EXAMINE);
    ASSERT_TRUE(request && request->params());
    // Of the applicants 2000 to 2004, the first three fill the 30 - 27 = 3 free places; 2003 and
    // 2004 are left out.
    EXPECT_EQ(request->params()->target(), (std::vector<std::int64_t>{2000, 2001, 2002}));
    EXPECT_EQ(request->params()->type(), 1);
}

TEST_F(FriendsTest, AcceptAllRefusesWithoutApplicantsOrFreePlaces) {
    FriendWindow* w = open("3");
    ASSERT_NE(w, nullptr);
    // There are no friends yet, so places are free and the missing applicants are the reason for
    // the refusal.
    w->AcceptAll();
    EXPECT_TRUE(shown("ui_friend_accept_nofriend"));
    // The lists change while the window is open, so the second press has to read them anew: there
    // is now an applicant, but 30 friends fill the 30 places.
    addPlayers(false, 1000, 30);
    addPlayers(true, 2000, 1);
    w->AcceptAll();
    EXPECT_TRUE(shown("ui_friend_accept_fullfriend"));
    EXPECT_EQ(sentOf(C::MSG_FRIEND_EXAMINE), 0u);
}

TEST_F(FriendsTest, GiftAllGiftsTheFirstFriendsNotYetGiftedAsFarAsGiftsAreLeft) {
    addPlayers(false, 1000, 5);
    social().curSendRewardFriendsId = {1001};
    social().curFriendSendRewardCount = 3;  // 2 of 5 left; 1000, 1002, 1003 and 1004 not gifted
    FriendWindow* w = open("2");
    ASSERT_NE(w, nullptr);
    w->SendRewardAll();
    w->SendRewardAll();
    EXPECT_EQ(sentOf(C::MSG_FRIEND_GIFT), 1u);
    const auto request = last<protocol::FriendGiftRequest>(C::MSG_FRIEND_GIFT);
    ASSERT_TRUE(request && request->params());
    // 5 - 3 leaves two gifts. Friend 1001 already has one and is passed over without using up a
    // place, so 1000 and 1002 are chosen.
    EXPECT_EQ(request->params()->targets(), (std::vector<std::int64_t>{1000, 1002}));
}

TEST_F(FriendsTest, AFriendRowAtTheGiftLimitShowsTheLimitAndSendsNothing) {
    addPlayers(false, 1000, 1, SocialManager::SOS_ONLINE);
    // All five gifts are used. The row still shows its gift button, and the press is answered with
    // a message instead of a request.
    social().curFriendSendRewardCount = 5;
    FriendWindow* w = open("2");
    ASSERT_NE(w, nullptr);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_PLAYER_STATE_UPDATE), false);  // the state reply
    frame();
    ASSERT_FALSE(w->FriendItems->itemList.empty());
    auto* row = dynamic_cast<FriendItem*>(w->FriendItems->itemList.front().get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name->text(), "player1000");
    EXPECT_EQ(row->lv->text(), "LV.10");
    EXPECT_TRUE(row->SendReward->activeSelf());
    row->SendRewardMethod();
    EXPECT_TRUE(shown("ui_friend_send_reward_full"));
    EXPECT_EQ(sentOf(C::MSG_FRIEND_GIFT), 0u);
    EXPECT_EQ(w->FriendSendRewardLimitCountDes->text(),
              Localization::Get(std::string_view("ui_friend_sendreward_count_des")) + "5/5");
}

TEST_F(FriendsTest, OnlineMarkersAreRedInBattleGreenOnlineAndGreyOtherwise) {
    EXPECT_EQ(FriendRowBase::onlineColour(2), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(FriendRowBase::onlineColour(1), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(FriendRowBase::onlineColour(0), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    // A state without a meaning of its own, such as 7, gets the same grey as 0.
    EXPECT_EQ(FriendRowBase::onlineColour(7), glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(FriendsTest, FriendsListInBattleFirstAndApplicantsOfflineFirstTheStrongerAhead) {
    using S = SocialManager;
    const std::vector<friends::Pair> players{{makeUser(1, 50), S::SOS_OFFLINE},
                                             {makeUser(2, 90), S::SOS_ONLINE},
                                             {makeUser(3, 10), S::SOS_BATTLE},
                                             {makeUser(4, 70), S::SOS_ONLINE},
                                             {makeUser(5, 80), S::SOS_OFFLINE}};
    // Takes the list by value, so both sorts start from the same unsorted players.
    const auto order = [](std::vector<friends::Pair> list, void (*sort)(std::vector<friends::Pair>&)) {
        sort(list);
        std::vector<std::int64_t> ids;
        for (const auto& p : list) ids.push_back(p.user->id());
        return ids;
    };
    // Battle comes first with 3, then online 2 and 4 (90, 70), then offline 5 and 1 (80, 50).
    // Player 3 leads despite the lowest strength, 10.
    EXPECT_EQ(order(players, friends::sortFriends), (std::vector<std::int64_t>{3, 2, 4, 5, 1}));
    // The state groups are reversed but strength still falls within each group, so this is not the
    // friends' order read backwards.
    EXPECT_EQ(order(players, friends::sortApplicants), (std::vector<std::int64_t>{5, 1, 2, 4, 3}));
}

TEST_F(FriendsTest, ASearchTextThatIsNotAnIdShowsAMessageAndAsksForNobody) {
    FriendWindow* w = open("3");
    ASSERT_NE(w, nullptr);
    // Text that is not a number is turned down before a request is made; the digits below go out
    // as a profile request.
    w->SerchFriendInput->setText("abc");
    w->SerchUser();
    EXPECT_TRUE(shown("ui_friend_search_notid"));
    EXPECT_EQ(sentOf(C::MSG_WATCH_USER), 0u);
    w->SerchFriendInput->setText("800002");
    w->SerchUser();
    EXPECT_EQ(sentOf(C::MSG_WATCH_USER), 1u);
}

TEST_F(FriendsTest, TabThreeAsksForRecommendedPlayersAndTheSameTabTwiceDoesNothing) {
    FriendWindow* w = open("3");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentOf(C::MSG_RANDOM_USER_LIST), 1u);
    // The typed text serves as a marker: it would be lost if the second ChangTip(3) set the tab up
    // again, and the request count would rise to 2.
    w->SerchFriendInput->setText("12");
    w->ChangTip(3);
    EXPECT_EQ(w->SerchFriendInput->text(), "12");
    EXPECT_EQ(sentOf(C::MSG_RANDOM_USER_LIST), 1u);
    EXPECT_TRUE(w->Panel3Obj->activeSelf());
    EXPECT_FALSE(w->Panel2Obj->activeSelf());
    // No one to recommend: the note stands in for the list; a recommendation hides it.
    w->playerListRefresh({});
    ASSERT_TRUE(w->ecommendEmpty);
    EXPECT_TRUE(w->ecommendEmpty->activeSelf());
    // A player who is neither friend nor applicant, given just an id and a nickname, is enough to
    // make the list non-empty.
    auto other = std::make_shared<protocol::User>();
    other->set_id(4242);
    other->set_nickname(std::string("Stranger"));
    w->playerListRefresh({other});
    EXPECT_FALSE(w->ecommendEmpty->activeSelf());
}

}  // namespace
}  // namespace game
