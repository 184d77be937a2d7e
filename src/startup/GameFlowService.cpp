/*
 * Passes game flow calls on to the game manager and the start-up object, testing their static
 * pointers where it reads through them.
 */
#include "startup/GameFlowService.h"

#include "startup/GameFrameManager.h"
#include "startup/GameManager.h"
#include "startup/InitGame.h"

namespace game {

std::string GameFlowService::currentFrameName() {
    // Both the manager and its frame registry may be missing; either case gives an empty name, the
    // same answer as before the first frame is loaded.
    auto* frames = GameManager::instance ? GameManager::instance->gmmGetGameFrameMgr() : nullptr;
    return frames ? frames->gfmGetCurFrameKey() : std::string();
}

void GameFlowService::restartGame() {
    GameManager::gmmRestartGame();
}

void GameFlowService::externalStorageSuccess() {
    if (InitGame::curInitGame) InitGame::curInitGame->ExternalStorageSuccess();
}

}  // namespace game
