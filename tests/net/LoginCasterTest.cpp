/*
 * Walks the guest login from the quick-login call to the game: a login request, its reply, the
 * logic connection and the enter-game snapshot. The tests play the server with loginReply and
 * enterGameReply, whose first argument is the result code and whose second, for the login, tells
 * whether an account was just created. The account file links one start to the next: it is written
 * when an account is created, named at enter-game, used by the next quick login and removed once
 * the account is bound. LoginCaster, Player and Account hold state outside the fixture, so logOut
 * follows a finished login before the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "LoginFixture.h"
#include "core/Logger.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "net/AccountFile.h"
#include "platform/PasswordGenerater.h"

namespace game {
namespace {

class LoginCasterTest : public LoginTest {
protected:
    // A second login in one test needs a connection of its own; the caller picks a net id not used
    // before.
    void reconnectLogin(std::int64_t netId) {
        net->SetLoginServerInfo("127.0.0.1", 7005);
        net->ConnectToLoginServer();
        reportUp(512, netId, "127.0.0.1", 7005);
        frame();
        ASSERT_TRUE(net->isLoginServerConnect());
    }
    // Decodes the newest request with command 100, or gives null if none was sent.
    std::shared_ptr<protocol::LoginRequest::Params> sentLogin() const {
        const auto request = bytes.last<protocol::LoginRequest>(100);
        return request ? request->params() : nullptr;
    }
};

TEST_F(LoginCasterTest, FirstStartSendsANewGuestAndKeepsItAtTheLoginReply) {
    engine::LogCapture log;
    // Logging is switched on so that the search for secrets below has real lines to look through.
    Logger::logEnable = true;
    login().lghQuickLogin();
    const auto params = sentLogin();
    ASSERT_TRUE(params);
    EXPECT_TRUE(params->usernameSpecified());
    EXPECT_EQ(params->username(), "");
    ASSERT_EQ(params->passwd().size(), 20u);
    // npos means that no character lies outside the key list.
    EXPECT_EQ(params->passwd().find_first_not_of(PasswordGenerater::pwdKeyList), std::string::npos);
    EXPECT_TRUE(params->inviteSpecified());
    EXPECT_EQ(params->country(), "de");
    EXPECT_EQ(params->resourceversion(), "7");
    EXPECT_EQ(params->deviceid(), "device-1");
    EXPECT_EQ(params->gv(), "1.0.0");
    EXPECT_FALSE(params->accountidSpecified());
    EXPECT_FALSE(params->loginptSpecified());
    EXPECT_EQ(host.autoLogin, std::vector<AutoLoginType>{AutoLoginType::ALT_GUEST2});
    EXPECT_EQ(login().loginState, LoginState::LS_LOGGING);

    // Saved as soon as the server says it created the account, before any enter-game.
    loginReply(1, 1);
    auto saved = AccountFile::read(accountFile());
    ASSERT_EQ(saved.status, AccountFile::Status::Loaded);
    EXPECT_EQ(saved.data->passwd(), params->passwd());
    // The server names the guest only in the snapshot, so the name is empty until then; the
    // password is already on disk in case the game stops between the two replies.
    EXPECT_EQ(saved.data->userName(), "");
    EXPECT_EQ(net->logicServer->publicPort, 7006);
    EXPECT_EQ(LoginCaster::loginToken, "token-1");

    enterGameReply(1, snapshot(100001, "guest100001"));
    saved = AccountFile::read(accountFile());
    EXPECT_EQ(saved.data->userName(), "guest100001");
    EXPECT_EQ(saved.data->passwd(), params->passwd());
    EXPECT_EQ(login().loginState, LoginState::LS_SUCCESS);
    EXPECT_TRUE(LoginCaster::isLogin);
    EXPECT_EQ(host.finished, std::vector<bool>{true});
    ASSERT_TRUE(Player::current() && Player::current()->user);
    EXPECT_EQ(Player::current()->user->id(), 100001);
    EXPECT_EQ(std::filesystem::status(accountFile()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Logger::logEnable = false;
    // The log tells the story without the secrets.
    EXPECT_TRUE(log.contains("Login Request..."));
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.message.find(params->passwd()), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("token-1"), std::string::npos) << entry.message;
    }
}

TEST_F(LoginCasterTest, SecondStartLogsInWithTheSavedAccount) {
    logInAsNewGuest(100001, "guest100001");
    // Taken now, because sentLogin() gives the newest request and would later return the second
    // login.
    const std::string password = sentLogin()->passwd();
    logOut();
    EXPECT_EQ(Player::current(), nullptr);
    EXPECT_FALSE(LoginCaster::isLogin);

    reconnectLogin(3);
    host.autoLogin.clear();
    login().lghQuickLogin();
    EXPECT_EQ(sentLogin()->username(), "guest100001");
    EXPECT_EQ(sentLogin()->passwd(), password);
    EXPECT_TRUE(sentLogin()->accountidSpecified());  // present and empty for a plain guest
    EXPECT_EQ(host.autoLogin, std::vector<AutoLoginType>{AutoLoginType::ALT_GUEST1});
}

TEST_F(LoginCasterTest, RefusedLoginShowsTheServerFailureAndStaysOnTheLogin) {
    struct Case {
        int code;
        LoginState state;
        std::vector<std::string> shown;  // a failure without a text shows nothing
    };
    Localization::Set("en", Localization::Dictionary{{"function_100_3", "Wrong account or password"}});
    // The text is looked up by command and code, function_100_3 for code 3; code 77 has no entry
    // and so opens no window.
    for (const Case& c : {Case{3, LoginState::LS_VERIFY_FAILED, {"Wrong account or password"}},
                          Case{77, LoginState::LS_FAILED, {}}}) {
        uiFake->informs.clear();
        host.autoLogin.clear();
        login().loginState = LoginState::LS_NONE;
        login().lghQuickLogin();
        loginReply(c.code, 0);
        EXPECT_EQ(login().loginState, c.state) << c.code;
        EXPECT_EQ(informs(), c.shown) << c.code;
        // The quick login recorded its own type first, so the reset to ALT_NONE is the last entry.
        EXPECT_EQ(host.autoLogin.back(), AutoLoginType::ALT_NONE);
        EXPECT_TRUE(host.finished.empty());  // nothing leaves the login frame
        EXPECT_FALSE(net->logicServer && net->logicServer->status == PeerStatus::PEER_STATUS_CONNECTING);
        EXPECT_FALSE(std::filesystem::exists(accountFile()));
    }
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(LoginCasterTest, OneLoginAtATime) {
    login().lghQuickLogin();
    const std::size_t sends = bytes.sent.size();
    const auto cached = LoginCaster::cacheLoginInfo;
    login().lghLoginRequest("other", "secret");
    EXPECT_EQ(bytes.sent.size(), sends);
    // The cached details belong to the login under way; replacing them would pair its reply with
    // the wrong account.
    EXPECT_EQ(LoginCaster::cacheLoginInfo, cached);
}

TEST_F(LoginCasterTest, MalformedSnapshotIsRefusedAndGoesBackToTheLogin) {
    login().lghQuickLogin();
    loginReply(1, 1);
    // The snapshot comes from the logic server, so that peer must be up, as net id 2, before the
    // reply can be received.
    bringUp(net->logicServer, 2, 2);
    receiveRaw(2, C::MSG_ENTER_GAME, std::string("\x0a\x05\x08", 3));  // cut inside the envelope
    EXPECT_EQ(login().loginState, LoginState::LS_FAILED);
    EXPECT_EQ(host.finished, std::vector<bool>{false});
    EXPECT_FALSE(LoginCaster::isLogin);
    // Either form will do: the rule is that no user from a broken snapshot is left in play.
    EXPECT_TRUE(Player::current() == nullptr || !Player::current()->user);
}

TEST_F(LoginCasterTest, SnapshotWithoutUserOrListsAppliesWhatItHas) {
    engine::LogCapture log;
    login().lghQuickLogin();
    loginReply(1, 1);
    enterGameReply(1, std::make_shared<D>());
    EXPECT_TRUE(log.contains("the enter-game snapshot carries no user, quest, relation, ulegion"));
    EXPECT_EQ(login().loginState, LoginState::LS_SUCCESS);
    // The modules are still told of the login although their lists are missing.
    EXPECT_NE(std::find(modules.journal.begin(), modules.journal.end(), "eqcLogin 0"), modules.journal.end());
    EXPECT_NE(std::find(modules.journal.begin(), modules.journal.end(), "itemGameLogin 0"),
              modules.journal.end());
}

TEST_F(LoginCasterTest, BoundGuestLosesItsFileAndAnotherNameLeavesItAlone) {
    logInAsNewGuest(100001, "guest100001");
    logOut();
    // A channel login of another account: the saved guest stays as it is.
    reconnectLogin(3);
    login().lghQuickLogin();
    loginReply(1, 0);
    auto other = snapshot(200, "someone");
    enterGameReply(1, other);
    EXPECT_EQ(AccountFile::read(accountFile()).data->userName(), "guest100001");
    logOut();

    reconnectLogin(4);
    login().lghQuickLogin();
    loginReply(1, 0);
    auto bound = snapshot(100001, "guest100001");
    bound->set_hadbind(1);
    enterGameReply(1, bound);
    // Here the name matches the saved one and the account is bound, so the file has no further
    // use.
    EXPECT_FALSE(std::filesystem::exists(accountFile()));
    EXPECT_TRUE(Account::instance().isAccBind);
}

TEST_F(LoginCasterTest, NewGuestBoundAtItsFirstEnterGameKeepsNoFile) {
    login().lghQuickLogin();
    loginReply(1, 1);
    ASSERT_TRUE(std::filesystem::exists(accountFile()));
    auto bound = snapshot(100001, "guest100001");
    bound->set_hadbind(1);
    enterGameReply(1, bound);
    // At this moment the saved record still has an empty name, so the removal cannot rest on a
    // name match alone.
    EXPECT_FALSE(std::filesystem::exists(accountFile()));
}

TEST_F(LoginCasterTest, ThePositionCheckStartsOnlyWhileAllowedAndNotYetReported) {
    // 1 marks the position as already reported, so a full login starts no routine.
    engine::PlayerPrefs::SetInt("PPF_ADDRESS_POSITION_EXIST", 1);
    logInAsNewGuest(100001, "guest100001");
    EXPECT_EQ(host.routines, 0);
    engine::PlayerPrefs::SetInt("PPF_ADDRESS_POSITION_EXIST", 0);
    engine::PlayerPrefs::SetInt("PPF_ADDRESS_USE", 0);
    LoginCaster::lgcCheckAddress();
    EXPECT_EQ(host.routines, 0);
    // A missing key counts as permission, unlike the explicit 0 above.
    engine::PlayerPrefs::DeleteKey("PPF_ADDRESS_USE");
    LoginCaster::lgcCheckAddress();
    EXPECT_EQ(host.routines, 1);
    engine::PlayerPrefs::DeleteKey("PPF_ADDRESS_POSITION_EXIST");
}

TEST_F(LoginCasterTest, DebugLoginTakesItsPasswordFromTheSettingOnly) {
    login().debugLogin = true;
    login().lghQuickLogin();
    EXPECT_EQ(sentLogin()->passwd().size(), 20u);  // the setting is empty: off
    logOut();
    host.debugPassword = "246810";
    login().debugLogin = true;
    login().lghQuickLogin();
    EXPECT_EQ(sentLogin()->passwd(), "246810");
}

TEST_F(LoginCasterTest, LogicReconnectAfterLoginAsksForTheUserOutsideTheLoginFrame) {
    logInAsNewGuest(100001, "guest100001");
    const std::size_t enterGames = bytes.count("send 2 137");
    // With the player already past the login frame, the reconnect sends command 139 for the user
    // and does not enter the game again with 137.
    flowFake->frame = "gf_garage";
    Account::instance().accLogicConnected();
    EXPECT_EQ(bytes.count("send 2 137"), enterGames);
    EXPECT_EQ(bytes.count("send 2 139"), 1u);
}

}  // namespace
}  // namespace game
