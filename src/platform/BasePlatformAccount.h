#pragma once
#include "core/Callback.h"

#include <cstdint>
#include <string>

namespace game::QVPlatformAccout {

enum class LoginType { NONE = 0, LOGINED = 1, LOGIN_SUCCESS = 2, LOGIN_FAILURE = 3, LOGIN_GOBACK = 4 };
using PlatformAccountCallback = Callback<LoginType>;

// A login to the device platform's own player service, which the account service can bind.
class BasePlatformAccount {
public:
    virtual ~BasePlatformAccount() = default;

    PlatformAccountCallback loginReceiver;
    std::int64_t curBindGameUserId = 0;

    // Stores the platform's player id and its MD5 digest; the digest is what the game sees.
    void setCurPlatformguid(const std::string& id);
    const std::string& curPlatformguid() const { return curPlatformguidMd5_; }
    bool abpIsPlatformIdNotExistOrDiff(const std::string& platformId) const;

    virtual bool abpIsLogin() { return !curPlatformguidMd5_.empty(); }
    // The platform's signed identity of the signed-in player, which the server verifies before it binds;
    // empty where the platform gives none (the desktop).
    virtual std::string abpGetIdentityToken() { return {}; }
    virtual std::string abpGetPfUserId() { return curPlatformguidMd5_; }
    virtual std::string abpGetPfUserName() = 0;
    virtual std::string abpGetPlatFormName() = 0;
    virtual void abpLogin(const PlatformAccountCallback& callback) = 0;

protected:
    std::string curPlatformguid_;
    std::string curPlatformguidMd5_;
};

// The device platform's player service, through the phone's player-service interface.
class GameCenterPlatformAccount : public BasePlatformAccount {
public:
    void abpLogin(const PlatformAccountCallback& callback) override;
    std::string abpGetPfUserName() override;
    std::string abpGetPlatFormName() override { return "gamecenter"; }
    std::string abpGetIdentityToken() override;

private:
    void HandleAuthenticated(bool success);
};

}  // namespace game::QVPlatformAccout
