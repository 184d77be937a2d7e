#pragma once

struct lua_State;

namespace game {

// Registers the script-facing classes in a state: the bridge's classes under "Ostrevel" (Util's
// script utilities, LuaHelper, LuaConst), Protocal, and the protocol records.
class LuaBindings {
public:
    static void bindAll(lua_State* L);

private:
    // The managers scripts fetch by name (LuaBindingsManagers.cpp).
    static void bindManagers(lua_State* L);
    // The script windows and parts, and the window enumerations (LuaBindingsWindows.cpp).
    static void bindWindows(lua_State* L);
    // The rest of LuaHelper: asset loads, pooled objects, requests, room and data state
    // (LuaBindingsHelper.cpp).
    static void bindHelper(lua_State* L);
    // The game-data tables and rows scripts make, and the flat protocol requests (LuaBindingsData.cpp).
    static void bindData(lua_State* L);
};

}  // namespace game
