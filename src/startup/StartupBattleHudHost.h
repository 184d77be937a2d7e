#pragma once
#include "screens/battle_hud/BattleHudHost.h"

namespace game {

// The battle screen's widgets' view of the game frames: the game manager's current frame.
class StartupBattleHudHost final : public BattleHudHost {
public:
    BattleGameFrame* battleFrame() override;
};

}  // namespace game
