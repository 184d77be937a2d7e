/*
 * Publishes SettingUtil to Lua as a class table of functions, key constants and readable, writable
 * fields. Small templates turn a C++ function or static variable into the plain function pointer
 * Lua wants, and the handwritten wrappers serve the calls that take a number, an id or a table.
 * Arguments are read from stack slot 1 upward, and the returned integer tells Lua how many results
 * were pushed. Nothing is kept here: reads and writes go straight to SettingUtil's statics, so
 * scripts and C++ see the same values at once.
 */
#include "startup/SettingScriptClasses.h"

#include <lua.hpp>

#include <type_traits>

#include "base/Errors.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "startup/SettingUtil.h"

namespace game {
namespace {

using namespace luaarg;
using S = SettingUtil;

// The target is a template argument, so each operation gets its own function with the
// lua_CFunction signature and needs no upvalue or lookup at call time.
template <void (*F)()>
int run(lua_State*) {
    F();
    return 0;
}
template <bool (*F)()>
int askFlag(lua_State* L) {
    lua_pushboolean(L, F());
    return 1;
}
template <void (*F)(bool)>
int setFlag(lua_State* L) {
    F(boolean(L, 1));
    return 0;
}
template <std::string (*F)()>
int askText(lua_State* L) {
    pushText(L, F());
    return 1;
}
template <void (*F)(const std::string&)>
int setText(lua_State* L) {
    F(text(L, 1));
    return 0;
}
template <float (*F)()>
int askNumber(lua_State* L) {
    lua_pushnumber(L, F());
    return 1;
}

// The tuning fields, as scripts read and write them on the class table.
template <auto* Field>
int readField(lua_State* L) {
    using T = std::remove_pointer_t<decltype(Field)>;
    // The bool test must come first because is_integral_v is also true for bool. Without it a
    // false flag would reach Lua as the number 0, which Lua treats as true in a condition.
    if constexpr (std::is_same_v<T, bool>)
        lua_pushboolean(L, *Field);
    else if constexpr (std::is_integral_v<T>)
        lua_pushinteger(L, *Field);
    else
        lua_pushnumber(L, *Field);
    return 1;
}
template <auto* Field>
int writeField(lua_State* L) {
    using T = std::remove_pointer_t<decltype(Field)>;
    // Same order as in readField, so that a flag is read as a boolean and not as a number.
    // Floating fields narrow from Lua's double: a script that writes 0.2 reads back about
    // 0.200000003, so scripts should not compare such a field for exact equality.
    if constexpr (std::is_same_v<T, bool>)
        *Field = boolean(L, 1);
    else if constexpr (std::is_integral_v<T>)
        *Field = int32(L, 1);
    else
        *Field = static_cast<T>(number(L, 1));
    return 0;
}
// Builds a new table on each read. A script that changes an entry of the result changes only that
// copy; to change the settings it must assign a whole table to the field, which runs
// writeRoomConfig.
int readRoomConfig(lua_State* L) {
    lua_createtable(L, 0, static_cast<int>(S::roomConfig.size()));
    for (const auto& [key, value] : S::roomConfig) {
        // The value goes on top of the table, which puts the table at -2; lua_setfield then pops
        // the value, so the table is on top again for the next entry.
        lua_pushnumber(L, value);
        lua_setfield(L, -2, key.c_str());
    }
    return 1;
}
// Replaces the whole map and merges nothing: with {a=1, b=2} held, assigning {b=3} leaves b alone,
// and getRoomConfig then answers 0 for a.
int writeRoomConfig(lua_State* L) {
    if (!lua_istable(L, 1)) throw ArgumentError("argument #1: a table of numbers expected");
    // The entries are gathered apart from the live map, so a value that makes number() throw
    // halfway leaves S::roomConfig as it was.
    std::map<std::string, float, std::less<>> given;
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        // The type check comes before lua_tostring because that call converts a number key in
        // place, which would confuse the next lua_next. Entries with other keys are skipped: {5,
        // a=2} yields just a=2.
        if (lua_type(L, -2) == LUA_TSTRING) given[lua_tostring(L, -2)] = static_cast<float>(number(L, -1));
        // Pops the value and leaves the key, from which lua_next finds the following entry.
        lua_pop(L, 1);
    }
    S::roomConfig = std::move(given);
    return 0;
}

int login(lua_State* L) {
    S::Login(text(L, 1));
    return 0;
}
int setDefaultOperate(lua_State* L) {
    S::setDefaultOperate(int32(L, 1));
    return 0;
}
int lockDefaultAngle(lua_State* L) {
    // A lock count below 2 picks the single-lock angle, and 2 or more the multi-lock angle.
    lua_pushnumber(L, S::getLockDefaultAngle(int32(L, 1)));
    return 1;
}
int roomConfig(lua_State* L) {
    // A key the map lacks gives 0, so a script cannot tell a missing entry from a stored 0 by this
    // call.
    lua_pushnumber(L, S::getRoomConfig(text(L, 1)));
    return 1;
}
int autoLoginType(lua_State* L) {
    lua_pushinteger(L, static_cast<int>(S::autoLoginType()));
    return 1;
}
// Checks the number before the cast. autoLoginTypeName maps a value it does not know to ALT_NONE,
// so an unchecked wrong number would quietly overwrite the stored login type with that name
// instead of telling the script.
int setAutoLoginType(lua_State* L) {
    const int type = int32(L, 1);
    if (type < int(AutoLoginType::ALT_NONE) || type > int(AutoLoginType::ALT_INTERNAL_PLATFORM))
        throw ArgumentError("argument #1: no login type " + std::to_string(type));
    S::setAutoLoginType(static_cast<AutoLoginType>(type));
    return 0;
}
int isSharedFB(lua_State* L) {
    // Read with integer() and not int32(), as user ids are 64-bit in SettingUtil.
    lua_pushboolean(L, S::isSharedFB(integer(L, 1)));
    return 1;
}
int setShareFBStatus(lua_State* L) {
    S::setShareFBStatus(integer(L, 1), boolean(L, 2));
    return 0;
}

}  // namespace

// The strings are the names scripts use, so renaming one breaks the scripts that call it, while
// the C++ side can be renamed freely. Constants hand over the text of the key, which may differ
// from its name: PPF_LAST_ACCID reads as "PPF_SET_LAST_ACCID". A value that a script assigns to a
// lock or AI field lasts until SettingUtil::Login or reloadBattleAIInfo fetches that field again.
void SettingScriptClasses::bindClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("SettingUtil", "SettingUtil")
        .function("Init", run<&S::Init>)
        .function("QualityInit", run<&S::QualityInit>)
        .function("Login", login)
        .function("Fini", run<&S::Fini>)
        .function("reloadBattleAIInfo", run<&S::reloadBattleAIInfo>)
        .function("AgreeChat", run<&S::AgreeChat>)
        .function("setDefaultOperate", setDefaultOperate)
        .function("GetQualityLow", askFlag<&S::GetQualityLow>)
        .function("SetQualityLow", setFlag<&S::SetQualityLow>)
        .function("isQAIncreas", askFlag<&S::isQAIncreas>)
        .function("SetQAIncreas", setFlag<&S::SetQAIncreas>)
        .function("isSimpleOperate", askFlag<&S::isSimpleOperate>)
        .function("setSimpleOperate", setFlag<&S::setSimpleOperate>)
        .function("isScopeLeftHand", askFlag<&S::isScopeLeftHand>)
        .function("setScopeLeftHand", setFlag<&S::setScopeLeftHand>)
        .function("isReverseInversion", askFlag<&S::isReverseInversion>)
        .function("setReverseInversion", setFlag<&S::setReverseInversion>)
        .function("ReSetControlAutoLock", setFlag<&S::ReSetControlAutoLock>)
        .function("isControlAutoLock", askFlag<&S::isControlAutoLock>)
        .function("getLockRectValue", askNumber<&S::getLockRectValue>)
        .function("getMultiLockRectValue", askNumber<&S::getMultiLockRectValue>)
        .function("getLockDefaultAngle", lockDefaultAngle)
        .function("getRoomConfig", roomConfig)
        .function("curShowSWeaponShopno", askText<&S::curShowSWeaponShopno>)
        .function("setCurShowSWeaponShopno", setText<&S::setCurShowSWeaponShopno>)
        .function("guestAccountId", askText<&S::guestAccountId>)
        .function("setGuestAccountId", setText<&S::setGuestAccountId>)
        .function("lastShareUserId", askText<&S::lastShareUserId>)
        .function("setLastShareUserId", setText<&S::setLastShareUserId>)
        .function("lastGameVersion", askText<&S::lastGameVersion>)
        .function("setLastGameVersion", setText<&S::setLastGameVersion>)
        .function("autoLoginType", autoLoginType)
        .function("setAutoLoginType", setAutoLoginType)
        .function("isSharedFB", isSharedFB)
        .function("setShareFBStatus", setShareFBStatus)
        .constant("PPF_SET_QUALITY_LOW", S::PPF_SET_QUALITY_LOW)
        .constant("PPF_SET_QUALITY_INCREAS", S::PPF_SET_QUALITY_INCREAS)
        .constant("PPF_LAST_ACCID", S::PPF_LAST_ACCID)
        .constant("PPF_KEY_DAZ_OPERATE", S::PPF_KEY_DAZ_OPERATE)
        .constant("PPF_KEY_REVERSE_INVERSION", S::PPF_KEY_REVERSE_INVERSION)
        .constant("PPF_SET_SCOPE_LEFT_HAND", S::PPF_SET_SCOPE_LEFT_HAND)
        .constant("PPF_SET_USE_LOCK_FIGHT", S::PPF_SET_USE_LOCK_FIGHT)
        .constant("PPF_KEY_SHOW_SWEAPON", S::PPF_KEY_SHOW_SWEAPON)
        .constant("PPF_KEY_GUEST_ACCID", S::PPF_KEY_GUEST_ACCID)
        .constant("PPF_KEY_AUTO_LOGIN", S::PPF_KEY_AUTO_LOGIN)
        .constant("PPF_SET_LAST_SHARE_USER", S::PPF_SET_LAST_SHARE_USER)
        .constant("PPF_SET_LAST_GAME_VERSION", S::PPF_SET_LAST_GAME_VERSION)
        .constant("PPF_READ_GM_NOTICE", S::PPF_READ_GM_NOTICE)
        .constant("PPF_CHAT_RULE", S::PPF_CHAT_RULE)
        .staticField("IsAgree", readField<&S::IsAgree>, writeField<&S::IsAgree>)
        .staticField("isControl1AutoLock", readField<&S::isControl1AutoLock>,
                     writeField<&S::isControl1AutoLock>)
        .staticField("isControl2AutoLock", readField<&S::isControl2AutoLock>,
                     writeField<&S::isControl2AutoLock>)
        .staticField("isControlAutoLockCs", readField<&S::isControlAutoLockCs>,
                     writeField<&S::isControlAutoLockCs>)
        .staticField("lockRectValue", readField<&S::lockRectValue>, writeField<&S::lockRectValue>)
        .staticField("multiLockRectValue", readField<&S::multiLockRectValue>,
                     writeField<&S::multiLockRectValue>)
        .staticField("lockDefaultAngle", readField<&S::lockDefaultAngle>, writeField<&S::lockDefaultAngle>)
        .staticField("multiLockDefaultAngle", readField<&S::multiLockDefaultAngle>,
                     writeField<&S::multiLockDefaultAngle>)
        .staticField("aiNavAgentRadius", readField<&S::aiNavAgentRadius>, writeField<&S::aiNavAgentRadius>)
        .staticField("isCloseBattleParticle", readField<&S::isCloseBattleParticle>,
                     writeField<&S::isCloseBattleParticle>)
        .staticField("aiLockTargetToSafeTime", readField<&S::aiLockTargetToSafeTime>,
                     writeField<&S::aiLockTargetToSafeTime>)
        .staticField("aiKeepTargetPlayerSafeTime", readField<&S::aiKeepTargetPlayerSafeTime>,
                     writeField<&S::aiKeepTargetPlayerSafeTime>)
        .staticField("aiClearHateListLv", readField<&S::aiClearHateListLv>, writeField<&S::aiClearHateListLv>)
        .staticField("default_simple_operate", readField<&S::default_simple_operate>,
                     writeField<&S::default_simple_operate>)
        .staticField("roomConfig", readRoomConfig, writeRoomConfig);
    b.endClass();
}

}  // namespace game
