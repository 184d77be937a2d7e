#pragma once

struct lua_State;

namespace game {

class LuaBinder;

// The script-facing members of the entity classes: "Entity", "Avatar" (which inherits Entity's) and
// "EntityManager". The entity kinds built on them bind their own class and inherit one of these.
void bindEntityClasses(lua_State* L);

}  // namespace game
