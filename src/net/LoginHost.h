#pragma once
#include <cstdint>
#include <string>

#include "base/Services.h"
#include "core/AutoLoginType.h"
#include "engine/Routine.h"

namespace game {

// What the login service, the account and the player ask of the start-up layer above them (settings,
// game manager, frames). Provided by the composition root; `AbsentLoginHost` stands in until then.
class LoginHost {
public:
    static constexpr const char* kServiceName = "login host";
    virtual ~LoginHost() = default;
    // SettingUtil: the login kind ("PPF_KEY_AUTO_LOGIN", by name), the per-account settings of a login,
    // the chat agreement, the pending share mark.
    virtual void setAutoLoginType(AutoLoginType type) = 0;
    virtual void settingsLogin(const std::string& accountId) = 0;
    virtual void agreeChat() = 0;
    virtual bool isSharedFB(std::int64_t userId) = 0;
    // Marks (or clears) the player's share reward claim as pending; a host that keeps no settings keeps
    // nothing.
    virtual void setShareFBStatus(std::int64_t /*userId*/, bool /*beginShare*/) {}
    // GameManager: the application version and the country found at start-up (may be empty).
    virtual std::string appVersion() = 0;
    virtual std::string countryStr() = 0;
    // The loader's resource version, as decimal text.
    virtual std::string resourceVersion() = 0;
    virtual std::string uniqueIdentifier() = 0;
    // The setting that holds the fixed password of debug logins; empty turns them off.
    virtual std::string debugLoginPassword() = 0;
    // The login ended; a failure goes back to the login frame. The login screen sends the player on.
    virtual void loginFinished(bool success) = 0;
    // The login screen's last step: the first battle of a new player, else the garage.
    virtual void enterGame() {}
    // The game manager's local event log.
    virtual void recordEvent(const std::string& key, const std::string& ext) = 0;
    // Runs a routine on the game manager's persistent object.
    virtual void startRoutine(engine::Routine routine) = 0;
    // The social service's platform-bind requests: which game account a platform account is bound to
    // (answered through `Account::accSetPlatformBindId`), and binding the logged-in one to it. A host
    // without the social service sends nothing.
    virtual void checkPlatformBind(const std::string& /*platform*/, const std::string& /*platformId*/) {}
    virtual void bindPlatformAccount(const std::string& /*platformId*/, const std::string& /*platform*/) {}
};

// The fallback while no start-up layer is wired: device facts where they exist, nothing stored.
class AbsentLoginHost : public LoginHost, public AbsentService {
public:
    void setAutoLoginType(AutoLoginType type) override;
    void settingsLogin(const std::string&) override {}
    void agreeChat() override {}
    bool isSharedFB(std::int64_t) override { return false; }
    std::string appVersion() override { return {}; }
    std::string countryStr() override { return {}; }
    std::string resourceVersion() override { return "0"; }
    std::string uniqueIdentifier() override { return {}; }
    std::string debugLoginPassword() override { return {}; }
    void loginFinished(bool success) override;
    void recordEvent(const std::string&, const std::string&) override {}
    void startRoutine(engine::Routine routine) override;
};

}  // namespace game
