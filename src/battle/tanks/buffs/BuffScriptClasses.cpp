/*
 * Gives scripts the BuffData record and the BuffGroup component. A record lives as a full userdata
 * holding a C++ copy, and its metatable serves field access and cleanup; the group's functions
 * unpack their arguments and call the component directly. pushBuffData and toBuffData are the way
 * in and out for records, and both rely on the metatable that bindBuffClasses registers, so
 * binding has to come first.
 */
#include "battle/tanks/buffs/BuffScriptClasses.h"

#include <lua.hpp>

#include <new>
#include <string>
#include <string_view>

#include "base/Errors.h"
#include "battle/tanks/buffs/BuffGroup.h"
#include "engine/GameObject.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;

// Registry key of the metatable. Creating, tagging and checking a record all use this one name,
// which is how a BuffData is told from other userdata.
constexpr const char* kBuffDataMeta = "game.BuffData";

// The record's fields by name, each read and written as its own kind.
bool pushField(lua_State* L, const BuffData& b, std::string_view key) {
    if (key == "tankid") return lua_pushinteger(L, b.tankid), true;
    if (key == "endtime") return lua_pushinteger(L, b.endtime), true;
    if (key == "cdtime") return lua_pushinteger(L, b.cdtime), true;
    // The text fields share one path: the key selects a pointer to the string, and an unknown key
    // leaves it null.
    const std::string* text = key == "buffid"       ? &b.buffid
                              : key == "extraid"    ? &b.extraid
                              : key == "itemno"     ? &b.itemno
                              : key == "sourceType" ? &b.sourceType
                              : key == "sourceNo"   ? &b.sourceNo
                                                    : nullptr;
    // Nothing has been pushed at this point, so the caller can push nil as the single result.
    if (!text) return false;
    pushText(L, *text);
    return true;
}

int buffIndex(lua_State* L) {
    const BuffData& b = toBuffData(L, 1);
    // The type test comes first because lua_tostring gives null for a table or boolean key, and a
    // string_view cannot be built from null.
    if (lua_type(L, 2) != LUA_TSTRING || !pushField(L, b, lua_tostring(L, 2))) lua_pushnil(L);
    return 1;
}

// Unlike reading, where an unknown name gives nil, writing one throws, so a misspelt field in a
// script shows up at once.
int buffNewIndex(lua_State* L) {
    BuffData& b = toBuffData(L, 1);
    const std::string key = text(L, 2);
    if (key == "tankid")
        b.tankid = integer(L, 3);
    else if (key == "endtime")
        b.endtime = integer(L, 3);
    else if (key == "cdtime")
        b.cdtime = integer(L, 3);
    else if (key == "buffid")
        b.buffid = text(L, 3);
    else if (key == "extraid")
        b.extraid = text(L, 3);
    else if (key == "itemno")
        b.itemno = text(L, 3);
    else if (key == "sourceType")
        b.sourceType = text(L, 3);
    else if (key == "sourceNo")
        b.sourceNo = text(L, 3);
    else
        throw ArgumentError("BuffData has no field '" + key + "'");
    return 0;
}

// Lua frees only the raw block, so the destructor must be run by hand to release the record's
// strings.
int buffGc(lua_State* L) {
    static_cast<BuffData*>(luaL_checkudata(L, 1, kBuffDataMeta))->~BuffData();
    return 0;
}

std::string optionalText(lua_State* L, int index) {
    return isNil(L, index) ? std::string() : text(L, index);
}

// Missing or nil arguments become 0 for the first, third and fourth, and empty text for the rest.
// New(7, "abc") passes on 7, "abc", 0, 0 and four empty strings.
int buffNew(lua_State* L) {
    pushBuffData(L, BuffData(isNil(L, 1) ? 0 : integer(L, 1), optionalText(L, 2),
                             isNil(L, 3) ? 0 : integer(L, 3), isNil(L, 4) ? 0 : integer(L, 4),
                             optionalText(L, 5), optionalText(L, 6), optionalText(L, 7), optionalText(L, 8)));
    return 1;
}

int groupBufClean(lua_State* L) {
    object<BuffGroup>(L).bufClean();
    return 0;
}
// The handler takes its record by value, so the script's own BuffData stays unchanged. A missing
// flag counts as false.
int groupMsgBuffAdd(lua_State* L) {
    object<BuffGroup>(L).msgBuffAdd(toBuffData(L, 2), !isNil(L, 3) && boolean(L, 3));
    return 0;
}
int groupMsgBuffRemove(lua_State* L) {
    object<BuffGroup>(L).msgBuffRemove(integer(L, 2), text(L, 3));
    return 0;
}
int groupMsgTankLeave(lua_State* L) {
    object<BuffGroup>(L).msgTankLeave(integer(L, 2));
    return 0;
}
int groupGetPrefab(lua_State* L) {
    LuaObjects::push(L, object<BuffGroup>(L).buffSlotPrefab.get());
    return 1;
}
int groupSetPrefab(lua_State* L) {
    auto& group = object<BuffGroup>(L);
    auto* prefab = dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 2));
    // The cast gives null both for nil and for an object of another class; nil clears the prefab,
    // the other is an error.
    if (!prefab && !isNil(L, 2)) throw ArgumentError("argument #2: a game object expected");
    group.buffSlotPrefab = prefab;
    return 0;
}
int groupGetTank(lua_State* L) {
    lua_pushinteger(L, object<BuffGroup>(L).receiveTrankId);
    return 1;
}
// Only the id changes. Icons already in the row stay there until bufClean or a matching removal.
int groupSetTank(lua_State* L) {
    object<BuffGroup>(L).receiveTrankId = integer(L, 2);
    return 0;
}

void bindBuffData(lua_State* L) {
    // The metatable is left on the stack whether it was just created or already existed, so the
    // pop below runs in both cases and the fields are set once.
    if (luaL_newmetatable(L, kBuffDataMeta)) {
        LuaBinder::pushFunction(L, buffIndex);
        lua_setfield(L, -2, "__index");
        LuaBinder::pushFunction(L, buffNewIndex);
        lua_setfield(L, -2, "__newindex");
        // The two handlers above can throw ArgumentError and go in through LuaBinder; buffGc
        // throws no C++ exception and is set as a plain C function.
        lua_pushcfunction(L, buffGc);
        lua_setfield(L, -2, "__gc");
    }
    lua_pop(L, 1);
    LuaBinder b(L);
    b.beginClass("BuffData", "BuffData").function("New", buffNew);
}

}  // namespace

// Scripts get a copy, so their changes do not reach the caller's record. The metatable is attached
// after construction, so __gc cannot run on memory that holds no BuffData yet.
void pushBuffData(lua_State* L, const BuffData& buff) {
    void* memory = lua_newuserdatauv(L, sizeof(BuffData), 0);
    new (memory) BuffData(buff);
    luaL_setmetatable(L, kBuffDataMeta);
}

// The reference points into memory owned by Lua and is valid only while the userdata is alive.
// luaL_testudata returns null on a mismatch, which lets this throw a C++ error in place of a Lua
// one.
BuffData& toBuffData(lua_State* L, int index) {
    auto* buff = static_cast<BuffData*>(luaL_testudata(L, index, kBuffDataMeta));
    if (!buff) throw ArgumentError("argument #" + std::to_string(index) + ": a BuffData expected");
    return *buff;
}

void bindBuffClasses(lua_State* L) {
    bindBuffData(L);
    LuaBinder b(L);
    b.beginClass("BuffGroup", "BuffGroup")
        .function("bufClean", groupBufClean)
        .function("msgBuffAdd", groupMsgBuffAdd)
        .function("msgBuffRemove", groupMsgBuffRemove)
        .function("msgTankLeave", groupMsgTankLeave)
        .property("buffSlotPrefab", groupGetPrefab, groupSetPrefab)
        .property("receiveTrankId", groupGetTank, groupSetTank);
}

}  // namespace game
