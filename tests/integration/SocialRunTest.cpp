/*
 * Exercises the client's social services inside the test process against a real dev server:
 * friends, chat, mail, operator notices and platform binding. Each test starts its own server,
 * logs in through the fixture, sends a request or a control command and then pumps until the
 * effect shows in the client's state, its events or its notices. Localization, the message
 * listeners and the account are shared by the whole process, so the tests put them back at their
 * end.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <boost/json.hpp>

#include "ClientRunFixture.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "net/Account.h"
#include "platform/BasePlatformAccount.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_notice.h"
#include "protocol/social_activity/social_records.h"
#include "services/social/SocialManager.h"

namespace game {
namespace {

// A device platform account that is logged in at once, with the identity the server signed for it.
class LoggedInPlatformAccount : public QVPlatformAccout::BasePlatformAccount {
public:
    explicit LoggedInPlatformAccount(std::string token) : token_(std::move(token)) {}
    // The guid is set before the callback runs, so whatever reacts to the success already finds
    // it. The callback runs inside this call, so the login has ended when abpLogin returns.
    void abpLogin(const QVPlatformAccout::PlatformAccountCallback& callback) override {
        setCurPlatformguid("device-player-3");
        callback(QVPlatformAccout::LoginType::LOGIN_SUCCESS);
    }
    std::string abpGetIdentityToken() override { return token_; }
    std::string abpGetPfUserName() override { return "Rae"; }
    std::string abpGetPlatFormName() override { return "gamecenter"; }

private:
    std::string token_;
};

// The token the server's stand-in player service signs for the device's player.
std::string identityToken(const DevServerProcess& server, const std::string& device) {
    httplib::Client http("127.0.0.1", server.http);
    const auto answer = http.Get("/platform/identity?device=" + device);
    // No answer, a status other than 200, and a token that is absent or not a string all give an
    // empty string. A body that is not JSON throws from the parse instead.
    if (!answer || answer->status != 200) return {};
    const boost::json::value reply = boost::json::parse(answer->body);
    const auto* token = reply.as_object().if_contains("token");
    return token && token->is_string() ? std::string(token->as_string()) : std::string();
}

// The start-up host's hand-over of the account's platform-bind requests to the social service.
class PlatformBindHost : public RecordingLoginHost {
public:
    void checkPlatformBind(const std::string& platform, const std::string& id) override {
        ModuleServices::loggedIn()->socHandle.sevCheckHadBindRequest(platform, id);
    }
    // The id comes first here and the platform second, the reverse of checkPlatformBind; both are
    // strings, so the compiler would not notice a swap. The identity token is no parameter and is
    // read from the account at the time of the call.
    void bindPlatformAccount(const std::string& id, const std::string& platform) override {
        ModuleServices::loggedIn()->socHandle.socBindFaceBookRequest(
            id, Account::instance().accGetPlatformIdentityToken(), platform, "", "");
    }
};

// Adds two things to the client fixture: a host that passes bind requests on to the social
// service, and a SocialManager in the world whose lists the tests can read.
class SocialRunTest : public ClientRunTest {
protected:
    void SetUp() override {
        // The host is in place before the base SetUp runs, and the world is used after it; keep
        // this order.
        host = std::make_shared<PlatformBindHost>();
        ClientRunTest::SetUp();
        cache = world->createObject("SocialManager")->AddComponent<SocialManager>();
    }
    // Points at the component added in SetUp, which stays with its object in the world; the
    // fixture does not delete it.
    SocialManager* cache = nullptr;
};

TEST_F(SocialRunTest, AcceptedApplicationWorldChatAndAMailTakenOnceAgainstTheDevServer) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const std::int64_t own = Player::current()->user->id();
    const std::string refusal = "This mail is not yours or its attachment was already taken.";
    // The refusal is given a known text under its key, so the notice shown later can be compared
    // word for word.
    Localization::Set("en", Localization::Dictionary{{"function_400_4", refusal}});

    // The seed player who accepts at once: both follow each other, nothing stays applied.
    const std::int64_t accepting = 800001;
    s().socHandle.sevFriendApplyRequest(accepting);
    // The follow and the emptied application list are awaited separately, as the one need not
    // arrive in the same pump as the other.
    ASSERT_TRUE(pumpUntil([&] { return s().socHandle.isFocusedFriend(accepting); })) << server.output();
    ASSERT_TRUE(pumpUntil([&] { return cache->ApplyFriendList.empty(); })) << server.output();

    // A world line comes back with the account's id and starts the cool-down.
    int againSends = 0;
    // The callback has a name because the same object is handed to RemoveListener. It refers to a
    // local counter, so it must be removed before the test returns.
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
    // The balance is noted first, so the check is on the gain of 10 and does not depend on what a
    // new account starts with.
    const std::int64_t crystal = s().eccHandle.eccGetValue("crystal");
    s().socHandle.sevGetMailExtrRequest({mailId});
    ASSERT_TRUE(pumpUntil([&] { return s().eccHandle.eccGetValue("crystal") == crystal + 10; }))
        << server.output();
    EXPECT_TRUE(SocialCaster::socGetMails(SocialCaster::Friend)->empty());
    s().socHandle.sevGetMailExtrRequest({mailId});
    // The refusal is the sign that the second request was answered; comparing the crystals before
    // it came would prove nothing.
    ASSERT_TRUE(pumpUntil([this] { return !ui->informs.empty(); })) << server.output();
    EXPECT_EQ(ui->informs.back().msgText, refusal);
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), crystal + 10);
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(SocialRunTest, OperatorNoticesReachTheOnlinePlayer) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str(), "--control-stdin"});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const std::string ptfrom = HelperNotices::hlpGetCurPtfrom();
    const std::string language = HelperGeneral::hlpGetUILanguage();
    // Waits for the flag to leave -1 before any command is sent, so the login's own notice state
    // is not mistaken for the effect of a command.
    ASSERT_TRUE(pumpUntil([] { return Player::hasNewSysNotice != -1; })) << server.output();

    // The platform and the game notice become chat entries, the game notice's format filled.
    Localization::Set("en", Localization::Dictionary{{"ui_notice_name_sys", "System"},
                                                     {"ui_notice_name_game", "Game"},
                                                     {"notice_maintain", "Maintenance at noon"},
                                                     {"notice_win", "notice_win_format"},
                                                     {"notice_win_format", "{0} won {1}"}});
    std::vector<std::string> messages;
    Callback<std::int32_t> onChat([&](std::int32_t type) {
        // Chat updates of other types are ignored, so the wait below counts type 0 alone.
        if (type == 0) messages.push_back("chat");
    });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_CHAT_UPDATE), onChat);
    // The index is compared with its value before the commands: two notices must move it by
    // exactly two.
    const std::int32_t before = s().chatHandle.chatIdx;
    ASSERT_TRUE(server.control("platform-notice notice_maintain"));
    // The text of notice_win is itself a key, which leads to the format "{0} won {1}"; with the
    // arguments Kira and 3 that gives "Kira won 3". The test checks the number of entries, not
    // their text.
    ASSERT_TRUE(server.control("game-notice notice_win Kira 3"));
    ASSERT_TRUE(pumpUntil([&] { return messages.size() == 2; })) << server.output();
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_CHAT_UPDATE), onChat);
    EXPECT_EQ(s().chatHandle.chatIdx, before + 2);

    // A plain notice for this channel and language raises the new-notice flag; one for another
    // language changes nothing; an important one is fetched at once and then listed.
    int news = 0;
    Callback<> onNew([&] { ++news; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_MAIL_NEW_SYSNOTICE_BROADCASE), onNew);
    // The notice for language xx goes out before the matching one. If it were wrongly accepted, it
    // would show up as a second event in news or as id 30 in the final list.
    ASSERT_TRUE(server.control("gm-notice " + ptfrom + " xx 0 30 t c"));
    ASSERT_TRUE(server.control("gm-notice " + ptfrom + " " + language + " 0 31 notice_t notice_c"));
    ASSERT_TRUE(pumpUntil([&] { return news == 1; })) << server.output();
    EXPECT_EQ(Player::hasNewSysNotice, 1);
    // A plain notice sets the flag but is not fetched, so the list is still empty here.
    EXPECT_TRUE(s().socHandle.getGmnotice().empty());
    int imports = 0;
    Callback<> onImport([&] { ++imports; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_MAIL_GET_SYSNOTICE_NEW_IMPORT), onImport);
    // The 1 after the language marks the notice as important, where the two before had 0. Its
    // arrival makes the client fetch the list, which then also brings the plain notice 31.
    ASSERT_TRUE(server.control("gm-notice " + ptfrom + " " + language + " 1 32 notice_t notice_c"));
    ASSERT_TRUE(pumpUntil([&] { return imports == 1; })) << server.output();
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_MAIL_GET_SYSNOTICE_NEW_IMPORT), onImport);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_MAIL_NEW_SYSNOTICE_BROADCASE), onNew);
    EXPECT_EQ(news, 1);  // the other language's notice raised nothing
    std::vector<std::int32_t> ids;
    for (const auto& notice : s().socHandle.getGmnotice()) ids.push_back(notice->id());
    // Sorted first, so the check does not depend on the order of the list. Notice 17 was not sent
    // by this test; it comes with the server's own list.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{17, 31, 32}));
    EXPECT_EQ(Player::hasNewSysNotice, 1);

    // Refused commands answer with an error and push nothing.
    server.control("gm-notice " + ptfrom + " " + language + " 1 32 again c");
    server.control("gm-notice a b 2 33 t c");
    server.control("shout hello");
    ASSERT_TRUE(
        pumpUntil([&] { return server.output().find("unknown command shout") != std::string::npos; }));
    EXPECT_NE(server.output().find("control error notice 32 exists"), std::string::npos);
    EXPECT_NE(server.output().find("control error usage: gm-notice"), std::string::npos);
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(SocialRunTest, AnUnboundPlatformAccountIsBoundAfterTheOffer) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    Localization::Set("en", Localization::Dictionary{{"ui_user_bind_account_desc", "Bind?"},
                                                     {"ui_account_bind_success", "Bound"}});
    Account::instance().accBindPlatform =
        std::make_shared<LoggedInPlatformAccount>(identityToken(server, "device-1"));
    // Notices are counted from here: the offer must be the first new one and the success the
    // second, with nothing between them.
    const std::size_t before = ui->informs.size();
    Account::instance().accPlatformLogin(true);
    ASSERT_TRUE(pumpUntil([&] { return ui->informs.size() == before + 1; })) << server.output();
    EXPECT_EQ(ui->informs.back().msgText, "Bind?");
    // Calls the action attached to the offer, as a press on its button would; without it no bind
    // request is sent.
    ui->informs.back().method();
    ASSERT_TRUE(pumpUntil([&] { return ui->informs.size() == before + 2; })) << server.output();
    EXPECT_EQ(ui->informs.back().msgText, "Bound");
    EXPECT_NE(server.output().find("bound a network id to"), std::string::npos);
    Account::instance().accBindPlatform = nullptr;
    Localization::Set("", Localization::Dictionary{});
}

}  // namespace
}  // namespace game
