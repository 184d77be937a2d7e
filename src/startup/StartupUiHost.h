#pragma once
#include "ui/UiHost.h"

namespace game {

// The window manager's calls into the frames, the scripts and the game manager of the running game.
class StartupUiHost final : public UiHost {
public:
    std::string currentFrameKey() override;
    bool noviceTaskRunning() override;
    void clearLuaWindow(const std::string& name) override;
    void quitApplication() override;
    void restartGame() override;
};

}  // namespace game
