#pragma once
#include <cstdint>
#include <string>

#include "battle/flow/FrameHost.h"

namespace engine {
class Component;
}

namespace game::protocol {
class MoveReportFilter;
}

namespace game {
class TankAvatar;
class TankPlayerNet;
}  // namespace game

namespace game::ai_tank {

class PoseReading;

// The clocks the computer tanks read: the real-time clock (seconds since start-up, unscaled) and the
// game clock (scaled, the fixed step's inside one).
double realNow();
double gameNow();
FrameHost::AITuning tuning();
bool qualityLow();
// The game-data switch "ai.enable".
bool aiEnableSwitch();
std::int32_t localPlayerLevel();
// The component's object path from the scene root, for level-data warnings.
std::string objectPath(const engine::Component& component);
// The driven tank's movement report: the pose (position, chassis yaw, turret and gun angles) through the
// gate, `moved` kept set until a report goes out. Nothing without a transform or turret. `pose` keeps
// the last pose read for this tank.
void reportMove(TankAvatar& tank, protocol::MoveReportFilter& gate, TankPlayerNet* net, PoseReading& pose);

}  // namespace game::ai_tank
