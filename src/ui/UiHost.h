#pragma once
#include <string>

namespace game {

// What the window manager asks of the layers above it: the game frame, the novice task and the
// application's life. Provided by the composition root; tests set a fake on UIManager::host.
class UiHost {
public:
    static constexpr const char* kServiceName = "ui host";
    virtual ~UiHost() = default;
    virtual std::string currentFrameKey() = 0;
    // "SysNoviceTask.gettaskstate": a novice task is running.
    virtual bool noviceTaskRunning() = 0;
    // "LuaUIManager.ClearLuaWindow" with the window's name.
    virtual void clearLuaWindow(const std::string& name) = 0;
    virtual void quitApplication() = 0;
    virtual void restartGame() = 0;
};

}  // namespace game
