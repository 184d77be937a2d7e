#pragma once
#include <memory>
#include <string>

#include "core/Callback.h"
#include "net/LoginCaster.h"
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

    std::string accGetPlatformId() const { return {}; }
    std::string accGetPlatformNickName() const { return {}; }
    std::string accGetPlatformName() const { return {}; }
    bool isAccPlatformLogin() const { return false; }
    bool isAccPlatformBind() const { return isAccBind; }
    void msgPlatformBindResponse(const std::string& platform);

    bool isAccBind = false;
    LoginCaster loginHandle;
    bool isBindOrRevertShow = false;

private:
    static inline std::unique_ptr<Account> instance_;
    Callback<std::string> bindListener_;
    bool listening_ = false;
};

}  // namespace game
