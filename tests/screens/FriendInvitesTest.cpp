/*
 * Runs the invitation windows against a test network with five fixed friends, two without the game
 * and three with it. A row's button leads to sfInviteFriendRequest, which keeps the callback, and
 * control returns to the row when the test calls answer(). Until then the row may not claim that
 * the invitation was sent. For the window of installed friends, gameIdToSocialUIDMap ties network
 * friends to game players, and their online state decides who is listed.
 */
#include "SocialScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/BaseSocialFriend.h"
#include "screens/friends/FriendInviteItem.h"
#include "screens/friends/FriendInviteWindow.h"
#include "screens/friends/InviteFriendWindow.h"
#include "screens/friends/InvitefriendItem.h"
#include "services/social/SocialManager.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using C = protocol::Commands;
using Friend = QVSocialFriend::SocialFriendUserData;

// A social network whose friends are given and whose invitations wait for the test to answer them.
struct NetworkDouble : QVSocialFriend::BaseSocialFriend {
    // Guids in the order of the requests, so a repeated request shows up as an extra entry.
    std::vector<std::string> invited;
    // Holds one callback at a time; a later request replaces it.
    Callback<bool> pending;
    // Ends at once as a coroutine and does not call its callback.
    engine::Routine sfLoadDatas(Callback<bool>) override { co_return; }
    std::string sfPlatformName() override { return "test"; }
    void sfInviteFriendRequest(const std::string& guid, const std::string&, const std::string&,
                               const std::string&, const Callback<bool>& callback) override {
        invited.push_back(guid);
        pending = callback;
    }
    std::vector<Friend> sfGetFriendsWithInstalled() override { return pick(true); }
    std::vector<Friend> sfGetFriendInvitableFriends() override { return pick(false); }
    // Needs a request to be waiting. The stored callback is cleared before it is called, so a new
    // request made from inside it keeps its own callback instead of being wiped afterwards.
    void answer(bool ok) {
        auto callback = pending;
        pending = nullptr;
        callback(ok);
    }

private:
    // Splits the friends by whether they have the game and keeps their order.
    std::vector<Friend> pick(bool installed) const {
        std::vector<Friend> out;
        for (const auto& f : friends)
            if (f.installed == installed) out.push_back(f);
        return out;
    }
};

class FriendInvitesTest : public SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        if (!SocialManager::instance()) world->createObject("Social")->AddComponent<SocialManager>();
        network = std::make_shared<NetworkDouble>();
        // The last field is the installed flag: n1 and n2 can be invited to the game, n3 to n5
        // already have it.
        network->friends = {{"n1", "Ada", "", false},
                            {"n2", "Bo", "", false},
                            {"n3", "Cy", "", true},
                            {"n4", "Di", "", true},
                            {"n5", "Ed", "", true}};
        // The fixture keeps its own pointer too, so a test can change the friends and answer
        // requests later.
        SocialManager::instance()->setConnector(network);
    }
    SocialManager& cache() { return *SocialManager::instance(); }
    std::shared_ptr<NetworkDouble> network;
};

TEST_F(FriendInvitesTest, AnInviteRowShowsTheInvitationSentAndRecordsItOnlyWhenTheNetworkConfirms) {
    auto* w = open<FriendInviteWindow>(FriendInviteWindow::kWindowName);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items->itemList.size(), 2u);
    auto* row = this->row<FriendInviteItem>(w->Items, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FacebookName->text(), "Ada");
    const std::string invite = Localization::Get(std::string_view("ui_friendinvite_button_invite"));
    const std::string sent = Localization::Get(std::string_view("ui_friendinvite_button_hasinvite"));
    EXPECT_EQ(row->BtnText->text(), invite);

    row->InviteBtnMethod();
    row->InviteBtnMethod();
    EXPECT_EQ(network->invited, std::vector<std::string>{"n1"}) << "one request until the answer";
    EXPECT_FALSE(row->InviteBtn->interactable());
    EXPECT_EQ(row->BtnText->text(), invite) << "not sent before the network says so";

    // A refusal unlocks the button for another try and leaves no trace: no record to the server
    // and no success message.
    network->answer(false);
    EXPECT_EQ(row->BtnText->text(), invite);
    EXPECT_TRUE(row->InviteBtn->interactable());
    EXPECT_EQ(sentOf(C::MSG_PLATFORM_INVITE), 0u);
    EXPECT_FALSE(shown("ui_msg_sendsuccess"));

    row->InviteBtnMethod();
    network->answer(true);
    EXPECT_EQ(row->BtnText->text(), sent);
    EXPECT_FALSE(row->InviteBtn->interactable());
    EXPECT_EQ(sentOf(C::MSG_PLATFORM_INVITE), 1u);
    EXPECT_TRUE(shown("ui_msg_sendsuccess"));
}

TEST_F(FriendInvitesTest, NoInvitableFriendLeavesTheListEmptyAndTheBattleFriendsWindowOpens) {
    // The friends are removed before the window opens, because its list is filled on opening.
    network->friends.clear();
    auto* w = open<FriendInviteWindow>(FriendInviteWindow::kWindowName);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Items->itemList.empty());
    EXPECT_NE(open<FightingFriendWindow>(FightingFriendWindow::kWindowName), nullptr);
}

TEST_F(FriendInvitesTest, TheInstalledFriendsComeFromTheNetworkAndTheOnlineOnesAreOfferedForInvitation) {
    // Links game ids to network guids, so that player 5003 is recognised as friend n3.
    cache().gameIdToSocialUIDMap = {{"100001", "self"}, {"5003", "n3"}, {"5004", "n4"}, {"5005", "n5"}};
    cache().onPushSocialUsers({makeUser(5003, 900), makeUser(5004, 800), makeUser(5005, 700)}, false);
    // Player 5003 is online, 5004 is in battle and 5005 gets no state, so of three installed
    // friends one can be offered.
    cache().updateUserOnlineState("5003", SocialManager::SOS_ONLINE);
    cache().updateUserOnlineState("5004", SocialManager::SOS_BATTLE);
    const auto& installed = s().socHandle.getfriendlist();
    ASSERT_EQ(installed.size(), 3u);
    EXPECT_EQ(installed[0].socialUser.guid, "n3");
    EXPECT_EQ(installed[0].user->id(), 5003);

    auto* w = open<InviteFriendWindow>(InviteFriendWindow::kWindowName);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items->itemList.size(), 1u) << "only the friend online and not in a battle";
    auto* row = this->row<InvitefriendItem>(w->Items, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name->text(), "player5003");
    EXPECT_EQ(row->score->text(), "900");
    EXPECT_EQ(row->notice->color(), row->online);

    // After the player id come the online flag and the in-battle flag. This event is for 5004 and
    // would turn the marker to offline if the row did not compare ids.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_INROOM), std::int64_t{5004}, false, false,
                         false);
    EXPECT_EQ(row->notice->color(), row->online) << "another player's state";
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_INROOM), std::int64_t{5003}, true, true, false);
    EXPECT_EQ(row->notice->color(), row->battle);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_INROOM), std::int64_t{5003}, false, true, false);
    EXPECT_EQ(row->notice->color(), row->offline) << "in battle without being online";

    // The second press falls into the wait for the answer. The request carries the network guid
    // n3, not the game id 5003.
    row->InviteButton();
    row->InviteButton();
    EXPECT_EQ(network->invited, std::vector<std::string>{"n3"});
    network->answer(true);
    EXPECT_EQ(row->objName->text(), Localization::Get(std::string_view("ui_friendinvite_button_hasinvite")));
    EXPECT_EQ(sentOf(C::MSG_PLATFORM_INVITE), 0u) << "a friend who plays earns no invite reward";
}

TEST_F(FriendInvitesTest, LeavingTheInviteListShowsTheLockedObjectAgain) {
    auto* locked = world->createObject("Locked");
    // Hidden beforehand, so finding it active at the end shows that exitButton() brought it back.
    locked->SetActive(false);
    const WindowParams params{{"lockRoot", engine::Ref<engine::GameObject>(locked)}};
    auto* w = open<InviteFriendWindow>(InviteFriendWindow::kWindowName, &params);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Items->itemList.empty()) << "nobody online";
    w->exitButton();
    EXPECT_TRUE(locked->activeSelf());
}

}  // namespace
}  // namespace game
