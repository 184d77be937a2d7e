#pragma once
#include <string>
#include <vector>

namespace game {

// What the interface's tank model reads of the room and inventory services above the UI layer.
class UiTankSource {
public:
    static constexpr const char* kServiceName = "tank model source";
    virtual ~UiTankSource() = default;
    // The battle type of the current room's room number; empty without one.
    virtual std::string currentRoomBattleType() = 0;
    // The equipment numbers of the player's current tank: chassis, turret, paint, temporary equipment
    // left out; a slot without a piece reads empty, and there are none without equipment.
    virtual std::vector<std::string> currentTankEquips() = 0;
};

}  // namespace game
