#pragma once
#include <vector>

struct lua_State;

namespace game {

class LuaBinder;
struct LockData;

// The script-facing members of the entity classes: "Entity", "Avatar" (which inherits Entity's) and
// "EntityManager". The entity kinds built on them bind their own class and inherit one of these.
void bindEntityClasses(lua_State* L);
// A lock record as scripts read it: a table of its fields.
void pushLock(lua_State* L, const LockData& lock);
// A list of lock records: an array of such tables.
void pushLocks(lua_State* L, const std::vector<LockData>& locks);

}  // namespace game
