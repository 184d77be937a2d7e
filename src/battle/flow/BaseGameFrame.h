#pragma once
#include "core/IGameFrame.h"

namespace game {

// The abstract base of the battle frames.
class BaseGameFrame : public IGameFrame {};

}  // namespace game
