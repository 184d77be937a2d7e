#pragma once
#include "protocol/room/room_tank.h"

struct lua_State;

namespace game {

// The script-facing members of `TankAvatar` ("TankAvatar", inheriting Avatar's); the player's and the
// computer tanks' classes inherit it.
void bindTankAvatarClass(lua_State* L);
// A movement sample written by a script: {lastMoveTime, x, y, z, chassisAngle, turretAngle, gunAngle};
// a missing field reads 0.
protocol::RoomTank::RoomMovePoint scriptMovePoint(lua_State* L, int index);

}  // namespace game
