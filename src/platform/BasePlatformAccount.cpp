/*
 * Signs the player in at the device platform's player service and turns the outcome into a
 * LoginType for the stored receiver. The raw player id is kept to compare with later sign-ins,
 * while its MD5 digest marks the account as logged in. Both change together in setCurPlatformguid.
 */
#include "platform/BasePlatformAccount.h"

#include "engine/Debug.h"
#include "engine/Phone.h"
#include "platform/Digest.h"

namespace game::QVPlatformAccout {

void BasePlatformAccount::setCurPlatformguid(const std::string& id) {
    curPlatformguid_ = id;
    curPlatformguidMd5_ = md5Hex(id);
}

bool BasePlatformAccount::abpIsPlatformIdNotExistOrDiff(const std::string& platformId) const {
    return curPlatformguid_.empty() || curPlatformguid_ != platformId;
}

void GameCenterPlatformAccount::abpLogin(const PlatformAccountCallback& callback) {
    loginReceiver = callback;
    engine::Debug::Log("==========>>> abpInit");
    if (abpIsLogin()) {
        if (loginReceiver) loginReceiver(LoginType::LOGINED);
        return;
    }
    // The lambda captures this, so the account object has to outlive the authentication.
    engine::Phone::main().playerService().authenticate(
        [this](bool success) { HandleAuthenticated(success); });
}

void GameCenterPlatformAccount::HandleAuthenticated(bool success) {
    engine::Debug::Log(std::string("GameCenter: HandleAuthenticated: success = ") +
                       (success ? "True" : "False"));
    LoginType result = LoginType::LOGIN_FAILURE;
    if (success) {
        const std::string id = engine::Phone::main().playerService().localPlayerId();
        // With "A" stored, a sign-in as "A" gives LOGIN_GOBACK and leaves the ids alone; "B"
        // replaces them and gives LOGIN_SUCCESS.
        if (abpIsPlatformIdNotExistOrDiff(id)) {
            setCurPlatformguid(id);
            result = LoginType::LOGIN_SUCCESS;
        } else {
            result = LoginType::LOGIN_GOBACK;
        }
    }
    if (loginReceiver) loginReceiver(result);
}

std::string GameCenterPlatformAccount::abpGetIdentityToken() {
    return engine::Phone::main().playerService().identityToken();
}

std::string GameCenterPlatformAccount::abpGetPfUserName() {
    return engine::Phone::main().playerService().localPlayerName();
}

}  // namespace game::QVPlatformAccout
