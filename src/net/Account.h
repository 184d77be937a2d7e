#pragma once
#include <memory>
#include <string>

#include "core/Callback.h"
#include "net/LoginCaster.h"
#include "platform/BasePlatformAccount.h"
#include "protocol/account_items/enter_game.h"

namespace game {

// The device user's game account: owns the login service, knows whether the game account is bound to
// a platform account, and bridges the enter-game snapshot to Player.
class Account {
public:
    static Account& instance();
    static void Release();

    Account();
    ~Account();

    void accLogin(const protocol::EnterGameResponse::Data& loginData);
    void accLogout();
    // The logic connection is up: the enter-game request during a login, the reconnect request after
    // one (outside the login frame, with a user loaded).
    void accLogicConnected();

    // The attached platform account's id, name and platform, empty without one.
    std::string accGetPlatformId() const { return accBindPlatform ? accBindPlatform->abpGetPfUserId() : ""; }
    std::string accGetPlatformIdentityToken() const {
        return accBindPlatform ? accBindPlatform->abpGetIdentityToken() : "";
    }
    std::string accGetPlatformNickName() const {
        return accBindPlatform ? accBindPlatform->abpGetPfUserName() : "";
    }
    std::string accGetPlatformName() const {
        return accBindPlatform ? accBindPlatform->abpGetPlatFormName() : "";
    }
    bool isAccPlatformLogin() const { return accBindPlatform && accBindPlatform->abpIsLogin(); }
    bool isAccPlatformBind() const { return isAccBind; }
    // Logs in to the platform account and, once per account object, asks the server which game account
    // that platform account is bound to; the answer comes back through `accSetPlatformBindId`.
    void accPlatformLogin(bool checkBind);
    // Offers to switch to the game account bound to the platform account, or to bind this one to it.
    void accSetPlatformBindId(std::int64_t bindUserId);
    void msgPlatformBindResponse(const std::string& platform);

    // The platform account of the device; nothing on this host attaches one, so the platform queries
    // answer empty and the offers never start until one is attached.
    std::shared_ptr<QVPlatformAccout::BasePlatformAccount> accBindPlatform;

    bool isAccBind = false;
    LoginCaster loginHandle;
    bool isBindOrRevertShow = false;

private:
    static inline std::unique_ptr<Account> instance_;
    Callback<std::string> bindListener_;
    bool listening_ = false;
};

}  // namespace game
