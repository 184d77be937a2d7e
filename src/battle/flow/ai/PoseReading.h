#pragma once
#include <array>
#include <cstdint>

#include "protocol/room/MoveReportFilter.h"

namespace engine {
class Transform;
}

namespace game {

class TurretController;

namespace ai_tank {

// The pose a driven tank's move report last read (position, chassis yaw, turret and gun angles), kept
// with the transforms it came from and their change counts: while none of them moved, the pose is the
// same and is not worked out again. One reading serves one report gate.
class PoseReading {
public:
    const protocol::TankPose& read(const engine::Transform& tank, TurretController& turret);

    // The pose read is within the gate's tolerance of the last report: found so, or reported itself.
    // Cleared whenever the pose is worked out anew.
    bool matchesReport = false;

private:
    struct Source {
        const engine::Transform* at = nullptr;
        std::uint64_t count = 0;
    };
    std::array<Source, 3> sources_{};  // the tank, the turret, the gun
    bool read_ = false;
    protocol::TankPose pose_;
};

}  // namespace ai_tank
}  // namespace game
