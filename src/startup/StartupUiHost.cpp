/*
 * Answers the window manager by asking the game manager, the scripts or the engine at each call,
 * and keeps no copy of an answer.
 */
#include "startup/StartupUiHost.h"

#include "core/ScriptBridge.h"
#include "engine/Application.h"
#include "startup/GameManager.h"

namespace game {

// An empty key covers both a missing game manager and a missing frame manager.
std::string StartupUiHost::currentFrameKey() {
    auto* manager = GameManager::instance;
    auto* frames = manager ? manager->gmmGetGameFrameMgr() : nullptr;
    return frames ? frames->gfmGetCurFrameKey() : std::string();
}

bool StartupUiHost::noviceTaskRunning() {
    return ScriptBridge::callBool("SysNoviceTask.gettaskstate", {}, false);
}

void StartupUiHost::clearLuaWindow(const std::string& name) {
    ScriptBridge::call("LuaUIManager.ClearLuaWindow", {name});
}

void StartupUiHost::quitApplication() {
    engine::Application::Quit();
}

void StartupUiHost::restartGame() {
    GameManager::gmmRestartGame();
}

}  // namespace game
