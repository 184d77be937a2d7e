#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/AutoLoginType.h"
#include "net/GameMessage.h"

namespace game::protocol {
class LoginRequest;
class LoginData;
}  // namespace game::protocol

namespace game {

enum class LoginState { LS_NONE = 0, LS_LOGGING = 1, LS_SUCCESS = 2, LS_FAILED = 3, LS_VERIFY_FAILED = 4 };

// The login service: the login request to the login server, the enter-game request to the logic server
// it names, and the device's saved game account.
class LoginCaster {
public:
    static constexpr int kPasswordLength = 20;

    static std::shared_ptr<protocol::LoginData> lgcGetLoginData();
    // False (logged) when the record cannot be written; the previous file is then kept.
    static bool lgcSaveLoginData(const protocol::LoginData& loginData);
    // The account file's path; tests and a settings screen may point it elsewhere.
    static void setAccountFilePath(std::string path) { accountFilePath_ = std::move(path); }
    static std::string accountFilePath();

    void lghQuickLogin();
    void lghLoginRequest(const std::string& userName, const std::string& passwd);
    void lghLoginRespond(const std::optional<Bytes>& data);
    void lghEnterGameRequest();
    void lghEnterGameRespond(const std::optional<Bytes>& data);
    void lgcLogout();

    // Reports the position looked up from the IP address once per device, while the player allows it.
    static void lgcCheckAddress();
    static void sevUserPositionRequest(float lon, float lat);
    static void sevUserPositionOpenRequest(bool open);
    void sevUserPositionOpenResponse(const std::optional<Bytes>& data);

    static inline bool isLogin = false;
    std::string focusLoginUserName;
    std::string focusLoginPasswold;
    bool debugLogin = false;
    LoginState loginState = LoginState::LS_NONE;
    // The server's reason for refusing the last login, as shown to the player; empty when it gave none.
    std::string refusalText;
    static inline std::shared_ptr<protocol::LoginRequest> cacheLoginInfo;
    static inline std::shared_ptr<protocol::LoginData> localLoginInfo;
    static inline std::string loginToken;
    bool useNewAccount = false;

private:
    // The password of a new guest account: the fixed debug password when that is switched on, else a
    // fresh one from the secure generator.
    std::string newAccountPassword() const;
    void loginFailed(const char* what, int code);

    static inline std::string accountFilePath_;
};

}  // namespace game
