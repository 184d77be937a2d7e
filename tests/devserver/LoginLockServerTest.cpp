#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace devserver {
namespace {

class LoginLockServer : public ServerFixture {
protected:
    // One login request with a name and password from "device"; the reply's code.
    int tryLogin(LoopbackPlayer& p, const std::string& name, const std::string& password) {
        game::protocol::LoginRequest login;
        auto params = std::make_shared<game::protocol::LoginRequest::Params>();
        params->set_username(name);
        params->set_passwd(password);
        params->set_deviceid("device");
        login.set_params(params);
        p.request(L::Login, C::MSG_LOGIN, login);
        const auto reply = await<game::protocol::LoginResponse>(p, C::MSG_LOGIN);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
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

}  // namespace
}  // namespace devserver
