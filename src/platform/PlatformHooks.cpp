/*
 * Returns the static hooks to their unset state, so that the helpers use their fallbacks again; a
 * hook added to PlatformHooks needs its line here.
 */
#include "platform/PlatformHooks.h"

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
    shippedText = nullptr;
    activityStartTimes = nullptr;
    activityFinishTimes = nullptr;
    adProvider = nullptr;
    adsAllowed = nullptr;
}

}  // namespace game
