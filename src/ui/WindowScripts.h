#pragma once

struct lua_State;

namespace game {

// The window base class for scripts: the table "Window", whose operations, fields and constants every
// window reaches as its methods and fields, whatever its own type.
void bindWindowClass(lua_State* L);

}  // namespace game
