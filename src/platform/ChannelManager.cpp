/*
 * Copies the active bridge's login data into the caller's four strings.
 */
#include "platform/ChannelManager.h"

#include "platform/BaseSDKGameObject.h"
#include "platform/SDKLoader.h"

namespace game {

bool ChannelManager::requestLoginData(std::string& uName, std::string& loginPt, std::string& accesstoken,
                                      std::string& email) {
    // Cleared before the checks, so a false return never leaves old values behind.
    uName.clear();
    loginPt.clear();
    accesstoken.clear();
    email.clear();
    const auto& bridge = SDKLoader::instance().curActive;
    if (!bridge) return false;
    const auto data = bridge->curLoginData();
    // Only the token decides; the other three may be empty on success.
    if (data.loginToken.empty()) return false;
    loginPt = data.loginPtName;
    uName = data.userId;
    accesstoken = data.loginToken;
    email = data.email;
    return true;
}

}  // namespace game
