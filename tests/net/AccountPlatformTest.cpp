/*
 * Drives the account's platform login and bind dialogue with fakes for the platform, the social
 * host and the UI. A successful platform login can make the account ask the host for a bind check,
 * and the test then plays the host's answer by calling accSetPlatformBindId. That answer leads to
 * no window, an offer to switch accounts or an offer to bind, and confirming a window carries the
 * flow on. The fixture first logs in guest 100001, so there is a game account to compare with.
 */
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "data/Localization.h"
#include "net/Account.h"
#include "platform/BasePlatformAccount.h"

namespace game {
namespace {

using QVPlatformAccout::LoginType;

// A platform account that answers its login at once with the given result.
class InstantPlatformAccount : public QVPlatformAccout::BasePlatformAccount {
public:
    LoginType result = LoginType::LOGIN_SUCCESS;
    int logins = 0;
    void abpLogin(const QVPlatformAccout::PlatformAccountCallback& callback) override {
        ++logins;
        // The id is set before the callback runs, since the code behind the callback may read it
        // at once.
        setCurPlatformguid("player-7");
        callback(result);
    }
    std::string abpGetPfUserName() override { return "Rae"; }
    std::string abpGetPlatFormName() override { return "gamecenter"; }
};

// Records the platform-bind requests the account hands to the social service.
class BindRecordingHost : public RecordingLoginHost {
public:
    void checkPlatformBind(const std::string& platform, const std::string& id) override {
        checks.push_back(platform + ":" + id);
    }
    void bindPlatformAccount(const std::string& id, const std::string& platform) override {
        binds.push_back(platform + ":" + id);
    }
    std::vector<std::string> checks, binds;
};

class AccountPlatformTest : public LoginTest {
protected:
    void SetUp() override {
        hostFake = binder;
        LoginTest::SetUp();
        Localization::Set("en", Localization::Dictionary{{"ui_user_revert_account_desc", "Play as {0}?"},
                                                         {"ui_read", "Read"},
                                                         {"ui_makesure", "OK"},
                                                         {"ui_account_revert_success", "Switched"},
                                                         {"ui_user_bind_account_desc", "Bind?"}});
        logInAsNewGuest(100001, "guest1");
    }
    void TearDown() override {
        Localization::Set("", Localization::Dictionary{});
        LoginTest::TearDown();
    }
    Account& account() { return Account::instance(); }
    // Presses the confirm button of the newest inform window.
    void confirmLast() {
        ASSERT_FALSE(uiFake->informs.empty());
        ASSERT_TRUE(uiFake->informs.back().method);
        // Copied first: confirming can open another window, and the growth of informs could
        // destroy the function while it still runs.
        auto method = uiFake->informs.back().method;
        method();
    }
    std::shared_ptr<BindRecordingHost> binder = std::make_shared<BindRecordingHost>();
    std::shared_ptr<InstantPlatformAccount> platform = std::make_shared<InstantPlatformAccount>();
};

TEST_F(AccountPlatformTest, WithoutAPlatformAccountNothingAnswersOrOpens) {
    EXPECT_EQ(account().accGetPlatformId(), "");
    EXPECT_EQ(account().accGetPlatformNickName(), "");
    EXPECT_EQ(account().accGetPlatformName(), "");
    EXPECT_FALSE(account().isAccPlatformLogin());
    account().accPlatformLogin(true);
    // Neither an id to switch to nor 0, the sign of an unbound platform account, opens a window
    // without a platform object.
    account().accSetPlatformBindId(42);
    account().accSetPlatformBindId(0);
    EXPECT_TRUE(binder->checks.empty());
    EXPECT_TRUE(uiFake->informs.empty());
}

TEST_F(AccountPlatformTest, TheBindCheckRunsOncePerAccountObjectAndOnlyAfterALogin) {
    account().accBindPlatform = platform;
    platform->result = LoginType::LOGIN_FAILURE;
    account().accPlatformLogin(true);
    EXPECT_TRUE(binder->checks.empty());
    platform->result = LoginType::LOGIN_SUCCESS;
    // The argument false logs in without asking for a check; the failed login asked for none
    // either, so the check is still due at the next call.
    account().accPlatformLogin(false);
    EXPECT_TRUE(binder->checks.empty());
    account().accPlatformLogin(true);
    account().accPlatformLogin(true);
    // One failure, one login without a check and two with it make four logins, but only the first
    // of the last two asks.
    EXPECT_EQ(platform->logins, 4);
    EXPECT_EQ(binder->checks, (std::vector<std::string>{"gamecenter:" + platform->curPlatformguid()}));
    EXPECT_TRUE(account().isAccPlatformLogin());
}

TEST_F(AccountPlatformTest, AnotherBoundAccountIsOfferedAndTheSwitchRestartsWithThePlatformLogin) {
    account().accBindPlatform = platform;
    platform->setCurPlatformguid("player-7");
    account().accSetPlatformBindId(100001);  // the account in play
    platform->curBindGameUserId = 55;
    account().accSetPlatformBindId(55);  // the one the platform account already plays
    EXPECT_TRUE(uiFake->informs.empty());

    // 42 is neither the account in play, 100001, nor the platform's own 55, so this answer opens
    // the offer.
    account().accSetPlatformBindId(42);
    ASSERT_EQ(uiFake->informs.size(), 1u);
    EXPECT_EQ(uiFake->informs[0].msgText, "Play as Rae?");
    EXPECT_EQ(uiFake->informs[0].btnText, "Read");
    EXPECT_TRUE(uiFake->informs[0].isCloseBtn);
    EXPECT_EQ(uiFake->informs[0].uiOrder, 10);
    confirmLast();
    ASSERT_EQ(uiFake->informs.size(), 2u);
    EXPECT_EQ(uiFake->informs[1].msgText, "Switched");
    EXPECT_FALSE(uiFake->informs[1].isCloseBtn);
    // The restart waits for the second confirm; the test for empty keeps back() off an empty list.
    EXPECT_TRUE(flowFake->calls.empty() || flowFake->calls.back() != "restartGame");
    confirmLast();
    ASSERT_TRUE(LoginCaster::localLoginInfo);
    // The platform name and id are left in the login data so that the login after the restart uses
    // them in place of the guest.
    EXPECT_EQ(LoginCaster::localLoginInfo->pltName(), "gamecenter");
    EXPECT_EQ(LoginCaster::localLoginInfo->accountId(), platform->curPlatformguid());
    ASSERT_TRUE(LoginCaster::lgcGetLoginData());
    EXPECT_EQ(LoginCaster::lgcGetLoginData()->pltName(), "gamecenter");
    ASSERT_FALSE(flowFake->calls.empty());
    EXPECT_EQ(flowFake->calls.back(), "restartGame");
}

TEST_F(AccountPlatformTest, AnUnboundPlatformAccountIsOfferedTheBindUnlessTheGameAccountIsBound) {
    account().accBindPlatform = platform;
    platform->setCurPlatformguid("player-7");
    account().isAccBind = true;
    // 0 means no game account is bound to the platform account; the bind is still not offered
    // while isAccBind says the game account has one.
    account().accSetPlatformBindId(0);
    EXPECT_TRUE(uiFake->informs.empty());
    account().isAccBind = false;
    account().accSetPlatformBindId(0);
    ASSERT_EQ(uiFake->informs.size(), 1u);
    EXPECT_EQ(uiFake->informs[0].msgText, "Bind?");
    confirmLast();
    EXPECT_EQ(binder->binds, (std::vector<std::string>{"gamecenter:" + platform->curPlatformguid()}));
}

}  // namespace
}  // namespace game
