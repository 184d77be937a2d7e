#pragma once

struct lua_State;

namespace game {

// The computer tanks' script-facing members: "LuaTankAvatar" (what the tank's script may call and set,
// besides the tank avatar's own class that it inherits), "PathNode" (the waypoint lists) and
// "NavMeshAgent" (the agent the script steers).
void bindAIClasses(lua_State* L);

}  // namespace game
