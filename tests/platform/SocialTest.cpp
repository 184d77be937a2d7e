/*
 * Drives FacebookSocial and GameCenterPlatformAccount against a faked phone. A test installs a
 * responder under the name of a phone call, the responder sends a message to QVSDKGameObject, and
 * the callback given to the social method collects the result. startBridge has to come first
 * wherever a friend request or a share is to be answered. A frame runs before results that come
 * back by message are read.
 */
#include "PlatformFixture.h"

#include "platform/BasePlatformAccount.h"
#include "platform/BaseSocialFriend.h"
#include "platform/Digest.h"

using game::QVPlatformAccout::GameCenterPlatformAccount;
using game::QVPlatformAccout::LoginType;
using game::QVSocialFriend::FacebookSocial;
using game::QVSocialFriend::SFResult;
using game::QVSocialFriend::SFResultType;
using game::QVSocialFriend::SocialFriendUserData;

namespace {

class SocialTest : public PlatformTest {
protected:
    void startBridge() {
        game::SDKLoader::instance().onInit("01", nullptr);
        frame();
    }
    FacebookSocial social;
};

// Both requests are dropped without a word: the callback is not even called with false. A caller
// that waits for the callback to go on would therefore wait forever when the bridge has not been
// started.
TEST_F(SocialTest, WithoutABridgeNothingIsSentOrCalledBack) {
    int calls = 0;
    EXPECT_FALSE(social.isLogin());
    social.sfReuqestFriends([&](bool) { ++calls; });
    social.sfShare("Facebook", "l", "i", [&](bool) { ++calls; });
    frame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(phone().calls().empty());
}

TEST_F(SocialTest, FriendRequestFillsTheUserAndFriends) {
    startBridge();
    const auto& socialService = fake<game::SocialService, fakes::Social>();
    // The message is sent while getFriends is still being answered, so the request must be ready
    // for its reply before the phone call returns.
    phone().setResponder("getFriends", [this](const engine::PhoneCall&) {
        phone().sendMessage(
            "QVSDKGameObject", "qvFBGetFriendRespond",
            R"({"friends":[{"guid":"a","installed":true},{"guid":"b"},{"guid":"c"},{"guid":"a","name":"A2","installed":true}],)"
            R"("user":{"guid":"me","name":"Me"},"result":true})");
        return engine::PhoneAnswer{};
    });
    // This entry shows that the reply replaces the list. If the reply were appended, the size
    // below would be 5 and "old" would still be found.
    social.friends.push_back({.guid = "old", .name = "", .pictureUrl = ""});
    std::vector<bool> results;
    social.sfReuqestFriends([&](bool ok) { results.push_back(ok); });
    frame();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(social.user.guid, "me");
    // The reply has four entries with "a" twice, and all four are kept, so a guid is not unique in
    // the list.
    ASSERT_EQ(social.friends.size(), 4u);
    EXPECT_TRUE(social.isFriendDataReady);
    EXPECT_EQ(socialService.calls, std::vector<std::string>{"friendIds:facebook"});

    SocialFriendUserData found;
    EXPECT_TRUE(social.sfGetFriend("a", found));
    // With two entries for "a", the lookup gives the later one, which has the name "A2".
    EXPECT_EQ(found.name, "A2");
    EXPECT_FALSE(social.sfGetFriend("old", found));
    EXPECT_TRUE(social.sfHasFriend("c"));
    // "b" and "c" are not installed. Marking "c" as invited takes it out too, which leaves only
    // "b". Both entries of "a" count as installed and stay in the order of the reply.
    social._hasInvitedId = {"c"};
    const auto invitable = social.sfGetFriendInvitableFriends();
    ASSERT_EQ(invitable.size(), 1u);
    EXPECT_EQ(invitable[0].guid, "b");
    const auto installed = social.sfGetFriendsWithInstalled();
    ASSERT_EQ(installed.size(), 2u);
    EXPECT_EQ(installed[0].name, "");
    EXPECT_EQ(installed[1].name, "A2");

    social.sfLogout();
    EXPECT_TRUE(social.friends.empty());
    EXPECT_EQ(phone().callsOf("qvFBLogout").size(), 1u);
}

TEST_F(SocialTest, LoginReportsTheFriendRequestOrTheKnownUser) {
    startBridge();
    std::vector<SFResultType> results;
    const game::Callback<SFResult> onLogin = [&](SFResult r) { results.push_back(r.result); };
    social.sfLogin(onLogin);  // the desktop's friend request fails
    frame();
    // From here the phone says that it is logged in. Login then takes the user's guid from qvFBUID
    // and reports success within the call, which is why no frame runs before the results are
    // checked.
    phone().setResponder("qvIsLoginFB", [](const engine::PhoneCall&) { return engine::PhoneAnswer{true}; });
    phone().setResponder("qvFBUID",
                         [](const engine::PhoneCall&) { return engine::PhoneAnswer{std::string("fb-9")}; });
    social.sfLogin(onLogin);
    EXPECT_EQ(results, (std::vector<SFResultType>{SFResultType::SFR_FAILURE, SFResultType::SFR_SUCCESS}));
    EXPECT_EQ(social.user, (SocialFriendUserData{"fb-9", "", "", true}));

    std::vector<bool> loaded;
    const auto routine = host->StartCoroutine(social.sfLoadDatas([&](bool ok) { loaded.push_back(ok); }));
    // The callback has already run when StartCoroutine returns, but the routine itself ends one
    // frame later. Being loaded and being done are thus two different moments.
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_FALSE(routine.isDone());
    frame();
    EXPECT_TRUE(routine.isDone());
}

// The first share has no responder and reports true; the second is answered with sdkShareRespond
// and reports false. Two shares therefore leave one EVENT_FB_SHARE event.
TEST_F(SocialTest, OnlyASuccessfulShareIsCounted) {
    startBridge();
    std::vector<bool> results;
    social.sfShare("Image", "ui_sharepic_des", "file:///shareicon.jpg",
                   [&](bool ok) { results.push_back(ok); });
    frame();
    phone().setResponder("platformShare", [this](const engine::PhoneCall&) {
        phone().sendMessage("QVSDKGameObject", "sdkShareRespond", "");
        return engine::PhoneAnswer{};
    });
    social.sfShare("Image", "x", "y", [&](bool ok) { results.push_back(ok); });
    frame();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    std::size_t shares = 0;
    // The comparison adds 1 for a matching name and 0 for another, so other events may lie in
    // between.
    for (const auto& e : phone().analytics().events()) shares += e.name == "EVENT_FB_SHARE";
    EXPECT_EQ(shares, 1u);
}

// Three logins give three different results: failure without a local player, success for the first
// login with one, and LOGINED when the account is already in.
TEST_F(SocialTest, PlatformAccountShowsTheDigestOfItsId) {
    GameCenterPlatformAccount account;
    std::vector<LoginType> results;
    const game::Callback<LoginType> onLogin = [&](LoginType t) { results.push_back(t); };
    account.abpLogin(onLogin);  // the desktop has no player service
    EXPECT_FALSE(account.abpIsLogin());

    phone().playerService().setLocalPlayer("G:123", "Ace");
    account.abpLogin(onLogin);
    EXPECT_EQ(account.abpGetPfUserId(), game::md5Hex("G:123"));
    EXPECT_TRUE(account.abpIsLogin());
    // The account holds the digest, yet this check is given the plain id: "G:123" counts as the
    // same player and "G:124" as another. Passing a digest here would compare the wrong thing.
    EXPECT_FALSE(account.abpIsPlatformIdNotExistOrDiff("G:123"));
    EXPECT_TRUE(account.abpIsPlatformIdNotExistOrDiff("G:124"));
    EXPECT_EQ(account.abpGetPfUserName(), "Ace");
    account.abpLogin(onLogin);
    EXPECT_EQ(results, (std::vector<LoginType>{LoginType::LOGIN_FAILURE, LoginType::LOGIN_SUCCESS,
                                               LoginType::LOGINED}));

    // The setter digests its argument as well, so the getter returns the MD5 of "abc" and not
    // "abc" itself.
    account.setCurPlatformguid("abc");
    EXPECT_EQ(account.curPlatformguid(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
