/*
 * Finds the running battle frame through the game manager, or null without a manager or frames.
 */
#include "startup/StartupBattleHudHost.h"

#include "battle/flow/BattleGameFrame.h"
#include "startup/GameManager.h"

namespace game {

BattleGameFrame* StartupBattleHudHost::battleFrame() {
    GameManager* manager = GameManager::instance;
    GameFrameManager* frames = manager ? manager->gmmGetGameFrameMgr() : nullptr;
    // Also null while the current frame is of another type.
    return frames ? dynamic_cast<BattleGameFrame*>(frames->gfmGetCurFrame()) : nullptr;
}

}  // namespace game
