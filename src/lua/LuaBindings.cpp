/*
 * Exposes the C++ utility, helper and constant classes to Lua scripts. The wrapper functions read
 * their arguments from the Lua stack, call into C++ and push the result; the int they return tells
 * Lua how many values on top of the stack are results. A bad argument throws out of a reader, and
 * the guard LuaBinder puts around bound functions turns that into a Lua error, so the wrappers
 * handle no errors themselves. bindAll registers them under their script names and then hands the
 * same state to the binders of the other groups.
 */
#include "lua/LuaBindings.h"

#include <lua.hpp>

#include "core/ProperyCacheConfig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include "lua/LuaBinder.h"
#include "lua/LuaConst.h"
#include "lua/LuaHelper.h"
#include "lua/LuaObjects.h"
#include "lua/LuaProtocol.h"
#include "lua/Util.h"

namespace game {
namespace {

using namespace luaarg;

// Used where the conversion itself belongs to Util: the value goes on as a LuaValue, instead of
// being held to one type by readers such as number or integer.
LuaValue plain(lua_State* L, int index) {
    return luavalue::readPlain(L, index);
}

int utilInt(lua_State* L) {
    lua_pushinteger(L, Util::Int(plain(L, 1)));
    return 1;
}
int utilLong(lua_State* L) {
    lua_pushinteger(L, Util::Long(plain(L, 1)));
    return 1;
}
int utilFloat(lua_State* L) {
    // The two-place value as the script compares it (1.24, not the float's 1.2400000095).
    const float f = Util::Float(plain(L, 1));
    // Widening to double before rounding is what removes the float's error: 1.2400000095 * 100 is
    // 124.00000095, nearbyint gives 124, and 124 / 100 in double is the same value as a script's
    // literal 1.24. Dividing in float would bring the error back.
    lua_pushnumber(L, std::nearbyint(static_cast<double>(f) * 100.0) / 100.0);
    return 1;
}
int utilRandom(lua_State* L) {
    // lua_isinteger tests how Lua stores the number, not whether it is whole. Random(1, 10) takes
    // this branch and answers an integer, while Random(1.0, 10) or Random(1, 2.5) goes to the
    // float overload and answers a float.
    if (lua_isinteger(L, 1) && lua_isinteger(L, 2)) {
        lua_pushinteger(L, Util::Random(static_cast<int>(integer(L, 1)), static_cast<int>(integer(L, 2))));
    } else {
        // Anything that is not a pair of integers ends here, so a missing bound is reported by the
        // number reader's throw.
        lua_pushnumber(L, Util::Random(static_cast<float>(number(L, 1)), static_cast<float>(number(L, 2))));
    }
    return 1;
}
int utilUid(lua_State* L) {
    pushText(L, Util::Uid(text(L, 1)));
    return 1;
}
int utilGetTime(lua_State* L) {
    lua_pushinteger(L, Util::GetTime());
    return 1;
}
// Objects cross the border through LuaObjects in both directions: `to` finds the engine object
// behind argument 1, `push` gives the script its form of the result.
int utilChild(lua_State* L) {
    LuaObjects::push(L, Util::Child(LuaObjects::to(L, 1), text(L, 2)));
    return 1;
}
int utilPeer(lua_State* L) {
    LuaObjects::push(L, Util::Peer(LuaObjects::to(L, 1), text(L, 2)));
    return 1;
}
int utilClearChild(lua_State* L) {
    // ClearChild works on a transform, so the script's object is first resolved to its transform.
    // Nothing is pushed, hence the 0 below.
    Util::ClearChild(LuaObjects::transformOf(LuaObjects::to(L, 1)));
    return 0;
}
int utilMd5(lua_State* L) {
    pushText(L, Util::md5(text(L, 1)));
    return 1;
}
int utilMd5file(lua_State* L) {
    pushText(L, Util::md5file(text(L, 1)));
    return 1;
}
int utilGetFileText(lua_State* L) {
    // A result without content becomes nil. Content that is present but empty is still pushed as
    // text, and an empty string counts as true in Lua, so a script can tell the two cases apart
    // with a plain `if`.
    const auto content = Util::GetFileText(text(L, 1));
    if (content) {
        pushText(L, *content);
    } else {
        lua_pushnil(L);
    }
    return 1;
}
int utilDataPath(lua_State* L) {
    pushText(L, Util::DataPath());
    return 1;
}
int utilGetRelativePath(lua_State* L) {
    pushText(L, Util::GetRelativePath());
    return 1;
}
int utilAppContentPath(lua_State* L) {
    pushText(L, Util::AppContentPath());
    return 1;
}
int utilNetAvailable(lua_State* L) {
    lua_pushboolean(L, Util::NetAvailable());
    return 1;
}
int utilIsWifi(lua_State* L) {
    lua_pushboolean(L, Util::IsWifi());
    return 1;
}
int utilLog(lua_State* L) {
    Util::Log(text(L, 1));
    return 0;
}
int utilLogWarning(lua_State* L) {
    Util::LogWarning(text(L, 1));
    return 0;
}
int utilLogError(lua_State* L) {
    Util::LogError(text(L, 1));
    return 0;
}
int utilCheckRuntimeFile(lua_State* L) {
    // Answers a number, not a boolean. In Lua even 0 counts as true, so scripts have to compare
    // the result with a value.
    lua_pushinteger(L, Util::CheckRuntimeFile());
    return 1;
}
int utilCheckEnvironment(lua_State* L) {
    lua_pushboolean(L, Util::CheckEnvironment());
    return 1;
}
// Takes nothing from the script and answers nothing, so the state parameter stays unnamed.
int utilClearMemory(lua_State*) {
    Util::ClearMemory();
    return 0;
}

int helperBrocast(lua_State* L) {
    LuaHelper::LuaBrocast(text(L, 1));
    return 0;
}
int helperBrocastInt(lua_State* L) {
    LuaHelper::LuaBrocastInt(text(L, 1), static_cast<int>(integer(L, 2)));
    return 0;
}
int helperBrocastString(lua_State* L) {
    LuaHelper::LuaBrocastString(text(L, 1), text(L, 2));
    return 0;
}
int helperPlayUISound(lua_State* L) {
    LuaHelper::playUISound(text(L, 1));
    return 0;
}
int helperSendPopMsg(lua_State* L) {
    LuaHelper::SendPopMsg(text(L, 1));
    return 0;
}
int helperIsOpenCstoLua(lua_State* L) {
    lua_pushboolean(L, LuaHelper::IsOpenCstoLua(text(L, 1)));
    return 1;
}
int helperCountDown(lua_State* L) {
    // Argument 1 is required; argument 2 may be left out and then reaches the helper as an empty
    // optional.
    pushText(L, LuaHelper::GetCountDownTimeString(static_cast<int>(integer(L, 1)), optText(L, 2)));
    return 1;
}
int helperCountDownEx(lua_State* L) {
    // Here the optional text comes first, unlike in GetCountDownTimeString, so a script without
    // one must pass nil to keep the later positions: (nil, 90, "x", true, false, 0). Arguments 2
    // to 6 are read by the required readers, so leaving one out raises an error.
    pushText(L, LuaHelper::GetCountDownTimeStringEx(optText(L, 1), static_cast<int>(integer(L, 2)),
                                                    text(L, 3), boolean(L, 4), boolean(L, 5),
                                                    static_cast<int>(integer(L, 6))));
    return 1;
}
int helperCountDownMS(lua_State* L) {
    pushText(L, LuaHelper::hlpGetCountDownTimeStringMS(static_cast<int>(integer(L, 1)), boolean(L, 2)));
    return 1;
}
int helperLuaDebug(lua_State* L) {
    LuaHelper::LuaDebug(text(L, 1));
    return 0;
}
int helperLongToInt(lua_State* L) {
    // The first argument is read at Lua's full 64-bit integer width; just the second is narrowed
    // to int.
    lua_pushinteger(L, LuaHelper::longtoint(integer(L, 1), static_cast<int>(integer(L, 2))));
    return 1;
}
int helperLongToFloat(lua_State* L) {
    lua_pushnumber(L, LuaHelper::longtofloat(integer(L, 1), static_cast<int>(integer(L, 2))));
    return 1;
}
int helperGetCurSeverTime(lua_State* L) {
    lua_pushinteger(L, LuaHelper::GetCurSeverTime());
    return 1;
}
int helperGetCurTryEquipNo(lua_State* L) {
    // Goes through LuaValue rather than pushText, as the counterpart of the setter below, which
    // accepts nil.
    luavalue::push(L, LuaValue(LuaHelper::GetCurTryEquipNo()));
    return 1;
}
int helperSetCurTryEquipNo(lua_State* L) {
    // nil or no argument passes an empty optional, so a script can call the setter without a text.
    LuaHelper::SetCurTryEquipNo(optText(L, 1));
    return 0;
}
int helperGetCanShowSignIn(lua_State* L) {
    lua_pushboolean(L, LuaHelper::GetCanShowSignIn());
    return 1;
}
int helperSetCanShowSignIn(lua_State* L) {
    LuaHelper::SetCanShowSignIn(boolean(L, 1));
    return 0;
}
int helperGetLastRoomIsPk(lua_State* L) {
    lua_pushboolean(L, LuaHelper::GetLastRoomIsPk());
    return 1;
}
int helperGetPlayerVip(lua_State* L) {
    lua_pushinteger(L, LuaHelper::getPlayerVip());
    return 1;
}
int helperGetPlayerGuide(lua_State* L) {
    lua_pushinteger(L, LuaHelper::getPlayerGuide());
    return 1;
}
int helperGetSysNoviceTool(lua_State* L) {
    LuaObjects::push(L, LuaHelper::GetSysNoviceTool());
    return 1;
}
// Only classes bound into the state resolve; nothing else of the process is reachable by name.
int helperGetType(lua_State* L) {
    // The lookup goes by the name given as second argument of beginClass, not by the path:
    // GetType("Util") finds the table at "Ostrevel.Util". An unknown name answers nil instead of
    // raising an error.
    const std::string name = text(L, 1);
    LuaBinder::pushBoundClass(L, name);
    return 1;
}

int constGetLuaUIPath(lua_State* L) {
    pushText(L, LuaConst::GetLuaUIPath(text(L, 1), text(L, 2)));
    return 1;
}

}  // namespace

// The quoted names are what scripts call, so their spelling and mixed case ("md5", "playUISound",
// "longtoint") are part of the script interface and do not follow the C++ wrapper names. A new
// wrapper becomes reachable when it gets a line in one of these chains.
void LuaBindings::bindAll(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("Ostrevel.Util", "Util")
        .function("Int", utilInt)
        .function("Float", utilFloat)
        .function("Long", utilLong)
        .function("Random", utilRandom)
        .function("Uid", utilUid)
        .function("GetTime", utilGetTime)
        .function("Child", utilChild)
        .function("Peer", utilPeer)
        .function("ClearChild", utilClearChild)
        .function("md5", utilMd5)
        .function("md5file", utilMd5file)
        .function("ClearMemory", utilClearMemory)
        .function("GetFileText", utilGetFileText)
        .function("DataPath", utilDataPath)
        .function("GetRelativePath", utilGetRelativePath)
        .function("AppContentPath", utilAppContentPath)
        .function("NetAvailable", utilNetAvailable)
        .function("IsWifi", utilIsWifi)
        .function("Log", utilLog)
        .function("LogWarning", utilLogWarning)
        .function("LogError", utilLogError)
        .function("CheckRuntimeFile", utilCheckRuntimeFile)
        .function("CheckEnvironment", utilCheckEnvironment);
    b.beginClass("Ostrevel.LuaHelper", "LuaHelper")
        .function("LuaBrocast", helperBrocast)
        .function("LuaBrocastInt", helperBrocastInt)
        .function("LuaBrocastString", helperBrocastString)
        .function("playUISound", helperPlayUISound)
        .function("SendPopMsg", helperSendPopMsg)
        .function("IsOpenCstoLua", helperIsOpenCstoLua)
        .function("GetCountDownTimeString", helperCountDown)
        .function("GetCountDownTimeStringEx", helperCountDownEx)
        .function("hlpGetCountDownTimeStringMS", helperCountDownMS)
        .function("LuaDebug", helperLuaDebug)
        .function("longtoint", helperLongToInt)
        .function("longtofloat", helperLongToFloat)
        .function("GetType", helperGetType)
        .function("GetCurSeverTime", helperGetCurSeverTime)
        .function("GetCurTryEquipNo", helperGetCurTryEquipNo)
        .function("SetCurTryEquipNo", helperSetCurTryEquipNo)
        .function("GetCanShowSignIn", helperGetCanShowSignIn)
        .function("SetCanShowSignIn", helperSetCanShowSignIn)
        .function("GetLastRoomIsPk", helperGetLastRoomIsPk)
        .function("getPlayerVip", helperGetPlayerVip)
        .function("getPlayerGuide", helperGetPlayerGuide)
        .function("GetSysNoviceTool", helperGetSysNoviceTool);
    // The std::string temporaries give `constant` the null-terminated text it takes. They live
    // until the end of the whole chained statement, so the pointers hold during the calls;
    // splitting a c_str() off into a variable of its own would leave it dangling.
    b.beginClass("Ostrevel.LuaConst", "LuaConst")
        .constant("osDir", LuaConst::osDir.c_str())
        .constant("testLuaPrefabDir", std::string(LuaConst::testLuaPrefabDir).c_str())
        .constant("LuaPrefabPath", std::string(LuaConst::LuaPrefabPath).c_str())
        .constant("LuaUIPrefabDir", std::string(LuaConst::LuaUIPrefabDir).c_str())
        .constant("LuaUITextureDir", std::string(LuaConst::LuaUITextureDir).c_str())
        .constant("LuaUIPrefab_prefix", std::string(LuaConst::LuaUIPrefab_prefix).c_str())
        .function("GetLuaUIPath", constGetLuaUIPath);
    using PC = ProperyCacheConfig;
    // A path without a dot makes the table a global of its own, so scripts write
    // ProperyCacheConfig.PLAYER_IS_ALIVE without the "Ostrevel" prefix.
    b.beginClass("ProperyCacheConfig", "ProperyCacheConfig")
        .constant("PLAYER_BATTLE_POINT", std::string(PC::PLAYER_BATTLE_POINT).c_str())
        .constant("PLAYER_IS_ALIVE", std::string(PC::PLAYER_IS_ALIVE).c_str())
        .constant("BATTLE_PLAYER_HP_CUR", std::string(PC::BATTLE_PLAYER_HP_CUR).c_str())
        .constant("BATTLE_PLAYER_HP_MAX", std::string(PC::BATTLE_PLAYER_HP_MAX).c_str())
        .constant("BATTLE_PLAYER_IS_STEALTH", std::string(PC::BATTLE_PLAYER_IS_STEALTH).c_str());
    // Also a plain global, and scripts depend on the name exactly as spelled here.
    b.beginClass("Protocal", "Protocal")
        .constant("Connect", Protocal::Connect)
        .constant("Exception", Protocal::Exception)
        .constant("Disconnect", Protocal::Disconnect);
    // The binder's last class is ended before the calls below, which work on the same state
    // themselves.
    b.endClass();
    LuaProtocol::bind(L);
    LuaObjects::bind(L);
    bindManagers(L);
    bindWindows(L);
    // Adds to LuaHelper, whose first members are bound above. This works in a second step because
    // beginClass creates a table just where it is missing.
    bindHelper(L);
    bindData(L);
}

}  // namespace game
