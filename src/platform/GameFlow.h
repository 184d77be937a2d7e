#pragma once
#include <string>

namespace game {

// The start-up chain and the game manager as the platform bridges reach them.
class GameFlow {
public:
    static constexpr const char* kServiceName = "game flow";
    virtual ~GameFlow() = default;

    // GameFrameManager::gfmGetCurFrameKey; empty while no frame is loaded.
    virtual std::string currentFrameName() = 0;
    // GameManager::gmmRestartGame.
    virtual void restartGame() = 0;
    // InitGame::ExternalStorageSuccess of the start-up object, while it exists.
    virtual void externalStorageSuccess() = 0;
};

}  // namespace game
