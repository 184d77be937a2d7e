/*
 * Empties the shared static hooks, so that each counts as unset until it is assigned again.
 */
#include "core/GameManagerHooks.h"

namespace game {

// The list is kept by hand: a hook added to the struct needs a line here, or its callable and
// captures carry over into the next test.
void GameManagerHooks::reset() {
    clearUserOfflineSend = nullptr;
    isLogicServerConnect = nullptr;
    closeLogicServerConnection = nullptr;
    initOfflineModules = nullptr;
    finiOfflineModules = nullptr;
    localRoomUpdate = nullptr;
    accountLogout = nullptr;
    accountRelease = nullptr;
    releaseEntities = nullptr;
    releaseAtlas = nullptr;
    unloadAllBundles = nullptr;
    unloadUnusedAssets = nullptr;
    registerScriptManagers = nullptr;
    luaGC = nullptr;
    luaClose = nullptr;
    closeLoading = nullptr;
    closeCurrentPanel = nullptr;
    closeNetWindow = nullptr;
    showReconnectWindow = nullptr;
    showPanel = nullptr;
    stopBackgroundAudio = nullptr;
    stopCameraPatrol = nullptr;
}

}  // namespace game
