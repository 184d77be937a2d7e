#pragma once

struct lua_State;

namespace game {

// The minimap's script-facing members ("MiniMap" with its class-wide `instance`) and the script helper's
// "LuaHelper.MiniMapcentertPointPosition3D" and "LuaHelper.AreaViewHelperUpdatePlayerView".
void bindMinimapClasses(lua_State* L);

}  // namespace game
