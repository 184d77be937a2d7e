/*
 * A separate frame type that takes all its behaviour from BattleGameFrame.
 */
#pragma once
#include "battle/flow/BattleGameFrame.h"

namespace game {

class GFBattleTeamFree : public BattleGameFrame {};

}  // namespace game
