#pragma once

struct lua_State;

namespace game {

// The core's classes that scripts use: the game events enumeration, the pooled objects' base and the
// client configuration's constants.
void bindCoreClasses(lua_State* L);

}  // namespace game
