#pragma once
#include "ui/UiTankSource.h"

namespace game {

// The interface's tank model's view of the current room's number and the player's current tank.
class UiTankService final : public UiTankSource {
public:
    std::string currentRoomBattleType() override;
    std::vector<std::string> currentTankEquips() override;
};

}  // namespace game
