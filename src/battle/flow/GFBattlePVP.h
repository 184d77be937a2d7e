#pragma once
#include "battle/flow/BattleGameFrame.h"

namespace game {

// A battle frame: the common battle load, the battle scene with its debug line, the battle preload.
class GFBattlePVP : public BattleGameFrame {
public:
    void gfLoad() override { battleLoad(); }
};

}  // namespace game
