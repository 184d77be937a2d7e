#pragma once
#include <functional>
#include <map>
#include <string>

namespace game {

// Calls of the start-up chain, the game manager, the frames and the level switch into subsystems that
// their owners wire up at start-up. Each hook names the operation it stands for; an unset hook means
// that subsystem is not there, with the fallback written beside it.
struct GameManagerHooks {
    using Params = std::map<std::string, std::string>;

    // GameNet: clear `userOfflineSend`. Unset: there is no network service.
    static inline std::function<void()> clearUserOfflineSend;
    // GameNet::isLogicServerConnect. Unset: not connected.
    static inline std::function<bool()> isLogicServerConnect;
    // GameNet::CloseLogicServerConnection. Unset: there is no network service.
    static inline std::function<void()> closeLogicServerConnection;
    // OfflinePackage::onInitModules / onFiniModules. Unset: no offline modules.
    static inline std::function<void()> initOfflineModules;
    static inline std::function<void()> finiOfflineModules;
    // GameRoom::onUpdate of the local-room holder's instance. Unset: no local room.
    static inline std::function<void()> localRoomUpdate;
    // Account::accLogout and Account::Release. Unset: no account.
    static inline std::function<void()> accountLogout;
    static inline std::function<void()> accountRelease;
    // EntityManager::release. Unset: no battle entities.
    static inline std::function<void()> releaseEntities;
    // AtlasManager::atlRelease. Unset: no runtime atlas.
    static inline std::function<void()> releaseAtlas;
    // The resource manager's release of every asset bundle, and the engine's unloading of unused assets.
    // Unset: nothing is loaded.
    static inline std::function<void()> unloadAllBundles;
    static inline std::function<void()> unloadUnusedAssets;
    // Registers the Lua manager ("LuaManager") and the panel manager ("PanelManager") in the script
    // framework's manager registry. Unset: there is no script framework.
    static inline std::function<void()> registerScriptManagers;
    // LuaManager::LuaGC and LuaManager::Close. Unset: the registry holds no Lua manager.
    static inline std::function<void()> luaGC;
    static inline std::function<void()> luaClose;
    // UIManager: close the loading screen (animated or not), close the current panel, close the network
    // window (animated or not), show the reconnect window with a connect state and its confirm action,
    // show a panel (name, top and bottom main-UI flags). Unset: there is no UI.
    static inline std::function<void(bool animated)> closeLoading;
    static inline std::function<void()> closeCurrentPanel;
    static inline std::function<void(bool animated)> closeNetWindow;
    static inline std::function<void(int state, std::function<void()> confirm)> showReconnectWindow;
    static inline std::function<void(const std::string& name, bool topMainUI, bool bottomMainUI)> showPanel;
    // AudioManager::admStop(AUDIO_BACKGROUND). Unset: no audio.
    static inline std::function<void()> stopBackgroundAudio;
    // The camera patrol's stop. Unset: no camera patrol.
    static inline std::function<void()> stopCameraPatrol;

    // Unsets every hook (tests).
    static void reset();
};

}  // namespace game
