#pragma once

struct lua_State;

namespace game {

// The window manager's and the UI root's members that scripts call: the class tables "UIManager" and
// "UIRoot", and the window enumerations' conversions. A listed member that needs what scripts cannot
// hand over raises a script error naming it.
void bindWindowManagerClasses(lua_State* L);

}  // namespace game
