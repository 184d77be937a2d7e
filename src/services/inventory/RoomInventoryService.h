#pragma once
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The room service's view of the current player's items and equipment; with no player holding module
// services there are no fight items and no equipment.
class RoomInventoryService final : public RoomInventory {
public:
    void itmBattleEnter() override;
    void itmBattleOutLeave() override;
    std::vector<std::string> itmGetFightItemForServer() override;
    // The numbers of the battle tank's chassis, turret and paint, temporary equipment left out; a slot
    // without a piece reads empty.
    std::vector<std::string> eqcGetCurTankEquips() override;
};

}  // namespace game
