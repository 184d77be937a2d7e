#pragma once
#include "ui/LoadingHost.h"

namespace game {

// The game manager's frames for the loading panel; none while the game manager does not exist.
class StartupLoadingHost final : public LoadingHost {
public:
    IGameFrame* currentFrame() override;
    void loadFrame(const std::string& frameName) override;
};

}  // namespace game
