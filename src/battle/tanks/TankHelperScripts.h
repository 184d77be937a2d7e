#pragma once

struct lua_State;

namespace game {

// The script helper's battle entries: `LuaHelper.GetPlayerTankAvatar`, `GetPlayerTankPlayer`, `getEntity`
// and `getNewTriggerId`.
void bindTankHelperEntries(lua_State* L);

}  // namespace game
