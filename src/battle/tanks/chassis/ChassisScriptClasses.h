#pragma once

struct lua_State;

namespace game {

// The script-facing members of "ChassisController" (with "CarController" and "MachineChassisController"
// inheriting them) and "TurretController".
void bindChassisClasses(lua_State* L);

}  // namespace game
