#pragma once
#include "battle/flow/IdleGameFrame.h"

namespace game {

class GFBattleTeamFlag : public IdleGameFrame {};

}  // namespace game
