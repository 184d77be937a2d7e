#pragma once

struct lua_State;

namespace game {

// The computer tanks' script-facing members: "TankAvatar" (the tank avatar's weapon, controllers, team
// and enemy test), "LuaTankAvatar" (what the tank's script may call and set), "PathNode" (the waypoint
// lists) and "NavMeshAgent" (the agent the script steers).
void bindAIClasses(lua_State* L);

}  // namespace game
