#pragma once
#include "battle/flow/BattleGameFrame.h"

namespace game {

class GFBattlePVP : public BattleGameFrame {};

}  // namespace game
