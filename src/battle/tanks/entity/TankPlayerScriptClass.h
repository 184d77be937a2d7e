#pragma once

struct lua_State;

namespace game {

// The script-facing members of the player's tank ("TankPlayer", inheriting Avatar's).
void bindTankPlayerClass(lua_State* L);

}  // namespace game
