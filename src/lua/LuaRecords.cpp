#include "lua/LuaRecords.h"

#include <lua.hpp>
#include <string>

#include "base/Errors.h"
#include "lua/LuaBinder.h"

namespace game::luarecord {
namespace {

using luaarg::pushText;

std::string metaName(std::string_view path) {
    return "game.record." + std::string(path);
}

// Pushes the record class's metatable; a class never bound is an error of the caller.
void pushMeta(lua_State* L, std::string_view path) {
    if (luaL_getmetatable(L, metaName(path).c_str()) != LUA_TTABLE)
        throw ScriptError(std::string(path) + " is not a bound record");
}

// Whether the key on the stack at `key` names a field of the record class whose metatable is at `meta`.
bool isField(lua_State* L, int meta, int key) {
    lua_getfield(L, meta, "__fields");
    lua_pushvalue(L, key);
    const bool known = lua_rawget(L, -2) != LUA_TNIL;
    lua_pop(L, 2);
    return known;
}

[[noreturn]] void noMember(lua_State* L, const std::string& path, int key) {
    const std::string member = lua_type(L, key) == LUA_TSTRING ? lua_tostring(L, key) : "?";
    throw ScriptError(path + "." + member + " is not a field of the record");
}
[[noreturn]] void noMember(lua_State* L, int key) {
    noMember(L, luaarg::text(L, lua_upvalueindex(2)), key);
}

// `__index` (upvalue 2: the class path): a field that holds nil reads as nil, any other name fails.
int recordIndex(lua_State* L) {
    lua_getmetatable(L, 1);
    if (!isField(L, lua_gettop(L), 2)) noMember(L, 2);
    lua_pushnil(L);
    return 1;
}

// `__newindex`: only the record's fields can be written.
int recordNewIndex(lua_State* L) {
    lua_getmetatable(L, 1);
    if (!isField(L, lua_gettop(L), 2)) noMember(L, 2);
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
}

// `New([values])` (upvalue 2: the class path): the defaults, then the given values through the checks.
int recordNew(lua_State* L) {
    const std::string path = luaarg::text(L, lua_upvalueindex(2));
    if (!lua_isnoneornil(L, 1) && !lua_istable(L, 1))
        throw ArgumentError("argument #1: a table of " + path + " fields expected");
    lua_newtable(L);
    const int record = lua_gettop(L);
    pushMeta(L, path);
    lua_getfield(L, -1, "__defaults");
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, record);
    }
    lua_pop(L, 1);
    lua_setmetatable(L, record);
    if (lua_istable(L, 1)) {
        pushMeta(L, path);
        const int meta = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, 1) != 0) {
            if (!isField(L, meta, lua_gettop(L) - 1)) noMember(L, path, lua_gettop(L) - 1);
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, record);
        }
    }
    lua_settop(L, record);
    return 1;
}

// Raw writes: the names are the class's own.
void setFields(lua_State* L, const Fields& values) {
    for (const auto& [name, value] : values) {
        lua_pushstring(L, name);
        luavalue::push(L, value);
        lua_rawset(L, -3);
    }
}

}  // namespace

void bind(lua_State* L, std::string_view path, const Fields& defaults) {
    luaL_newmetatable(L, metaName(path).c_str());
    lua_createtable(L, 0, static_cast<int>(defaults.size()));
    for (const auto& [name, value] : defaults) {
        lua_pushboolean(L, true);
        lua_setfield(L, -2, name);
    }
    lua_setfield(L, -2, "__fields");
    lua_newtable(L);
    setFields(L, defaults);
    lua_setfield(L, -2, "__defaults");
    pushText(L, path);
    LuaBinder::pushFunction(L, recordIndex, 1);
    lua_setfield(L, -2, "__index");
    pushText(L, path);
    LuaBinder::pushFunction(L, recordNewIndex, 1);
    lua_setfield(L, -2, "__newindex");
    lua_pop(L, 1);

    LuaBinder::pushPath(L, path);
    pushText(L, path);
    LuaBinder::pushFunction(L, recordNew, 1);
    lua_setfield(L, -2, "New");
    lua_pop(L, 1);
}

void push(lua_State* L, std::string_view path, const Fields& values) {
    lua_newtable(L);
    pushMeta(L, path);
    lua_setmetatable(L, -2);
    setFields(L, values);
}

}  // namespace game::luarecord
