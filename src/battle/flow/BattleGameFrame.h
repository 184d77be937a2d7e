#pragma once
#include "battle/flow/IdleGameFrame.h"

namespace game {

// The common behaviour of the battle frames.
class BattleGameFrame : public IdleGameFrame {
public:
    bool isSuperFlyMode = false;
};

}  // namespace game
