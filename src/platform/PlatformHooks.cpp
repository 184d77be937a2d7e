#include "platform/PlatformHooks.h"

#include "engine/Debug.h"

namespace game {

void PlatformHooks::reset() {
    currentFrameName = nullptr;
    restartGame = nullptr;
    uiLanguage = nullptr;
    localize = nullptr;
    loggedInUser = nullptr;
    pingRange = nullptr;
    fpsRange = nullptr;
    platformInviteRequest = nullptr;
    platformFriendIdsRequest = nullptr;
    externalStorageSuccess = nullptr;
    getPreference = nullptr;
    setPreference = nullptr;
    shippedText = nullptr;
    activityStartTimes = nullptr;
    activityFinishTimes = nullptr;
    adProvider = nullptr;
    adsAllowed = nullptr;
}

void PlatformHooks::storePreference(const std::string& key, const std::string& value) {
    if (!setPreference) {
        engine::Debug::LogWarning("no preference store: " + key + " not kept");
        return;
    }
    setPreference(key, value);
}

}  // namespace game
