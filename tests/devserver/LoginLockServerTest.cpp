#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace devserver {
namespace {

class LoginLockServer : public ServerFixture {
protected:
    // One login request with a name and password from "device"; the reply's code.
    int tryLogin(LoopbackPlayer& p, const std::string& name, const std::string& password) {
        const auto reply = loginReply(p, name, password);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    std::shared_ptr<game::protocol::LoginResponse> loginReply(LoopbackPlayer& p, const std::string& name,
                                                              const std::string& password) {
        game::protocol::LoginRequest login;
        auto params = std::make_shared<game::protocol::LoginRequest::Params>();
        params->set_username(name);
        params->set_passwd(password);
        params->set_deviceid("device");
        login.set_params(params);
        p.request(L::Login, C::MSG_LOGIN, login);
        return await<game::protocol::LoginResponse>(p, C::MSG_LOGIN);
    }
};

TEST_F(LoginLockServer, TheThirdWrongPasswordGetsTheLockAndTheRightOneWaitsForItsEnd) {
    ASSERT_EQ(accounts->registerNamed("pilot7", "Blue-Sky-42"), std::nullopt);
    LoopbackPlayer p;
    players.push_back(&p);
    p.connect(L::Login, ports->login);
    ASSERT_TRUE(until([&] { return p.up(L::Login); }));
    EXPECT_EQ(tryLogin(p, "pilot7", "wrong"), LoginServers::kVerifyFailed);
    EXPECT_EQ(tryLogin(p, "pilot7", "wrong"), LoginServers::kVerifyFailed);
    EXPECT_EQ(tryLogin(p, "pilot7", "wrong"), LoginServers::kLocked);
    loginNow += 59'000;
    EXPECT_EQ(tryLogin(p, "pilot7", "Blue-Sky-42"), LoginServers::kLocked);  // a second before the end
    loginNow += 1'000;
    EXPECT_EQ(tryLogin(p, "pilot7", "wrong"), LoginServers::kLocked);  // one is enough after a lock
    loginNow += 300'000;
    EXPECT_EQ(tryLogin(p, "pilot7", "Blue-Sky-42"), LoginServers::kOk);
}

// The device learns its guest's name from the enter-game reply, which a server that dies may never send:
// the device's nameless logins find its guest until it has logged in by the name.
TEST_F(LoginLockServer, ADevicesNamelessLoginsFindItsGuestUntilItLogsInByTheName) {
    LoopbackPlayer p;
    players.push_back(&p);
    p.connect(L::Login, ports->login);
    ASSERT_TRUE(until([&] { return p.up(L::Login); }));
    const auto created = loginReply(p, "", "guest-pw");
    ASSERT_TRUE(created && created->data());
    EXPECT_EQ(created->data()->create(), 1);
    const PlayerAccount* guest = accounts->unnamedGuest("device", "guest-pw");
    ASSERT_NE(guest, nullptr);
    const std::int64_t id = guest->id;
    // Entered, its reply unread: the device still knows no name.
    p.connect(L::Logic, ports->logic);
    ASSERT_TRUE(until([&] { return p.up(L::Logic); }));
    game::protocol::EnterGameRequest enter;
    enter.set_params(std::make_shared<game::protocol::EnterGameRequest::Params>());
    enter.params()->set_token(created->data()->token());
    p.request(L::Logic, C::MSG_ENTER_GAME, enter);
    ASSERT_TRUE(await<game::protocol::EnterGameResponse>(p, C::MSG_ENTER_GAME));
    const auto again = loginReply(p, "", "guest-pw");
    ASSERT_TRUE(again && again->data());
    EXPECT_EQ(again->data()->create(), 0);
    EXPECT_EQ(accounts->unnamedGuest("device", "guest-pw")->id, id);

    EXPECT_EQ(tryLogin(p, "guest" + std::to_string(id), "guest-pw"), LoginServers::kOk);
    const auto fresh = loginReply(p, "", "guest-pw");
    ASSERT_TRUE(fresh && fresh->data());
    EXPECT_EQ(fresh->data()->create(), 1);
    EXPECT_NE(accounts->unnamedGuest("device", "guest-pw")->id, id);
}

}  // namespace
}  // namespace devserver
