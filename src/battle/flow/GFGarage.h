#pragma once
#include "battle/flow/IdleGameFrame.h"

namespace game {

class GFGarage : public IdleGameFrame {};

}  // namespace game
