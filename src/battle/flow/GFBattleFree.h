/*
 * Adds nothing to BattleGameFrame: a distinct type with the common behaviour.
 */
#pragma once
#include "battle/flow/BattleGameFrame.h"

namespace game {

class GFBattleFree : public BattleGameFrame {};

}  // namespace game
