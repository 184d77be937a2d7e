/*
 * Gives the loading panel access to the frames, looking up the manager anew on each call.
 */
#include "startup/StartupLoadingHost.h"

#include "startup/GameFrameManager.h"
#include "startup/GameManager.h"

namespace game {

namespace {

GameFrameManager* frames() {
    return GameManager::instance ? GameManager::instance->gmmGetGameFrameMgr() : nullptr;
}

}  // namespace

IGameFrame* StartupLoadingHost::currentFrame() {
    GameFrameManager* manager = frames();
    // Looks the frame up by the current key, so key and frame come from the same manager.
    return manager ? manager->gfmGetFrame(manager->gfmGetCurFrameKey()) : nullptr;
}

void StartupLoadingHost::loadFrame(const std::string& frameName) {
    if (GameFrameManager* manager = frames()) manager->gfmLoad(frameName);
}

}  // namespace game
