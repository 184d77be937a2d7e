#pragma once

struct lua_State;

namespace game {

// The script-facing members of the weapon: "FireControlEx", whose fire data scripts read and write as a
// table of `FireControlEx.FireBaseData` fields; `FireControlEx.FireBaseData()` makes one with defaults.
void bindWeaponClasses(lua_State* L);

}  // namespace game
