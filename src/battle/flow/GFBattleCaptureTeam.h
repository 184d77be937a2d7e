#pragma once
#include "battle/flow/BattleGameFrame.h"

namespace game {

class GFBattleCaptureTeam : public BattleGameFrame {};

}  // namespace game
