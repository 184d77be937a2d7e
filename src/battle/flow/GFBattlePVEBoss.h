#pragma once
#include "battle/flow/IdleGameFrame.h"

namespace game {

class GFBattlePVEBoss : public IdleGameFrame {};

}  // namespace game
