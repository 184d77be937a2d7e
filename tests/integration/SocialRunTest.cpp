#include <gtest/gtest.h>

#include "ClientRunFixture.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_records.h"
#include "services/social/SocialManager.h"

namespace game {
namespace {

class SocialRunTest : public ClientRunTest {
protected:
    void SetUp() override {
        ClientRunTest::SetUp();
        cache = world->createObject("SocialManager")->AddComponent<SocialManager>();
    }
    SocialManager* cache = nullptr;
};

TEST_F(SocialRunTest, AcceptedApplicationWorldChatAndAMailTakenOnceAgainstTheDevServer) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const std::int64_t own = Player::current()->user->id();
    const std::string refusal = "This mail is not yours or its attachment was already taken.";
    Localization::Set("en", Localization::Dictionary{{"function_400_4", refusal}});

    // The seed player who accepts at once: both follow each other, nothing stays applied.
    const std::int64_t accepting = 800001;
    s().socHandle.sevFriendApplyRequest(accepting);
    ASSERT_TRUE(pumpUntil([&] { return s().socHandle.isFocusedFriend(accepting); })) << server.output();
    ASSERT_TRUE(pumpUntil([&] { return cache->ApplyFriendList.empty(); })) << server.output();

    // A world line comes back with the account's id and starts the cool-down.
    int againSends = 0;
    Callback<> onAgain([&] { ++againSends; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_AGAIN_SEND), onAgain);
    s().chatHandle.sevChatChannelRequest("hi", 100, std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return againSends == 1; })) << server.output();
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_AGAIN_SEND), onAgain);
    const auto line = ChatCaster::getLastWorldChatData();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->chatData->guid(), own);
    EXPECT_EQ(line->chatData->message(), std::optional<std::string>("hi"));

    // The friend mail: 10 crystal once; the repeat shows the server's refusal and changes nothing.
    const std::string mailId = std::to_string(own) + "_2";
    const std::int64_t crystal = s().eccHandle.eccGetValue("crystal");
    s().socHandle.sevGetMailExtrRequest({mailId});
    ASSERT_TRUE(pumpUntil([&] { return s().eccHandle.eccGetValue("crystal") == crystal + 10; }))
        << server.output();
    EXPECT_TRUE(SocialCaster::socGetMails(SocialCaster::Friend)->empty());
    s().socHandle.sevGetMailExtrRequest({mailId});
    ASSERT_TRUE(pumpUntil([this] { return !ui->informs.empty(); })) << server.output();
    EXPECT_EQ(ui->informs.back().msgText, refusal);
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), crystal + 10);
    Localization::Set("", Localization::Dictionary{});
}

}  // namespace
}  // namespace game
