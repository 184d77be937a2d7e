#pragma once
#include "battle/flow/BattleGameFrame.h"

namespace game {

class GFBattleCoin : public BattleGameFrame {};

}  // namespace game
