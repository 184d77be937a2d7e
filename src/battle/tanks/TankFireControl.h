#pragma once
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The tanks' weapons as the room service reaches them: the fire control of the tank registered under
// the id. Calls for an id without a tank, or for a tank without a weapon, change nothing.
class TankFireControl final : public RoomFireControl {
public:
    void clientFirePrepare(std::int64_t id) override;
    void resetBulletCount(std::int64_t id, const std::string& equipno, std::int32_t bullets,
                          std::optional<float> turretdrop) override;
};

}  // namespace game
