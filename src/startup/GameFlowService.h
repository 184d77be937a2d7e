#pragma once
#include "platform/GameFlow.h"

namespace game {

// The game flow of the running game manager and start-up object; answers as "nothing loaded" while
// they do not exist.
class GameFlowService final : public GameFlow {
public:
    std::string currentFrameName() override;
    void restartGame() override;
    void externalStorageSuccess() override;
};

}  // namespace game
