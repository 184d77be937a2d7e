/*
 * Exposes the weapon component to Lua as the class `FireControlEx`. `bindWeaponClasses` registers
 * constants, functions and properties; simple members go through the `call`, `get` and `set`
 * templates, and the functions here handle tables, nil arguments, lists and overloads. The
 * weapon's numbers cross the border as a plain table: `pushData` writes one and `readData` reads
 * one, both driven by the field list in `eachField`. Such a table is a copy, so a script changes
 * the weapon only by passing it back.
 */
#include "battle/tanks/weapons/WeaponScriptClasses.h"

#include <lua.hpp>

#include <string>

#include "battle/tanks/ScriptMembers.h"
#include "battle/tanks/entity/EntityScriptClasses.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/Animator.h"

namespace game {
namespace {

using namespace luaarg;
using namespace scriptmembers;
using Data = FireControlEx::FireBaseData;

// The record's fields by the names scripts use.
template <class F>
void eachField(F&& visit) {
    // Reading and writing share this list, so a field added to the record reaches scripts only
    // once it is named here. The names are the table keys scripts use, and renaming one makes
    // `readData` miss the old key and keep the default.
    visit("speed", &Data::speed);
    visit("onceBullet", &Data::onceBullet);
    visit("leftBulletCount", &Data::leftBulletCount);
    visit("clipCount", &Data::clipCount);
    visit("hit", &Data::hit);
    visit("maxBulletCount", &Data::maxBulletCount);
    visit("reloadTime", &Data::reloadTime);
    visit("fillTime", &Data::fillTime);
    visit("bulletIntervalTime", &Data::bulletIntervalTime);
    visit("bulletMaxDistance", &Data::bulletMaxDistance);
    visit("attackradius", &Data::attackradius);
    visit("attackangle", &Data::attackangle);
    visit("bulletAutoDestroyTime", &Data::bulletAutoDestroyTime);
    visit("ownerEntityId", &Data::ownerEntityId);
    visit("equipno", &Data::equipno);
    visit("equiplv", &Data::equiplv);
    visit("turretdrop", &Data::turretdrop);
}

void pushData(lua_State* L, const Data& data) {
    // Room for the 17 named fields visited above. The number is only a size hint: a wrong one
    // costs a reallocation, not a field.
    lua_createtable(L, 0, 17);
    eachField([&](const char* name, auto member) {
        // The lambda is generic because the member pointers differ in type: float, int, 64-bit
        // integer and string. `if constexpr` then compiles only the branch that fits each type.
        const auto& value = data.*member;
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::string>)
            pushText(L, value);
        else
            pushValue(L, value);
        // Pops the value just pushed and stores it in the table below it, so the table is on top
        // again for the next field and for the caller.
        lua_setfield(L, -2, name);
    });
}

// A table of fields; a field it lacks keeps its default, one of the wrong kind raises an error.
Data readData(lua_State* L, int index) {
    if (!lua_istable(L, index))
        throw ArgumentError("argument #" + std::to_string(index) + ": a fire data table expected");
    // Each field read pushes a value, which would shift what a negative index refers to; an
    // absolute index stays on the table.
    index = lua_absindex(L, index);
    Data data;
    eachField([&](const char* name, auto member) {
        lua_getfield(L, index, name);
        const int top = lua_gettop(L);
        // An absent key reads as nil and leaves the default in place. A table with only `speed =
        // 5` therefore gives a record with speed 5, `onceBullet` 0 and an empty `equipno`.
        if (!lua_isnil(L, top)) {
            auto& slot = data.*member;
            using V = std::decay_t<decltype(slot)>;
            if constexpr (std::is_same_v<V, std::string>)
                slot = text(L, top);
            else
                readValue(L, top, slot);
        }
        // Runs for nil as well, so the stack is level again before the next field.
        lua_pop(L, 1);
    });
    return data;
}

int newFireBaseData(lua_State* L) {
    // Gives scripts a table with every field at its default, ready to be filled in and passed to
    // `Init`.
    pushData(L, Data{});
    return 1;
}
int getFireData(lua_State* L) {
    // The table is a copy: `w.m_fireData.speed = 5` changes that table and not the weapon. A
    // script has to read the table, edit it and assign it back.
    pushData(L, object<FireControlEx>(L).m_fireData);
    return 1;
}
int setFireData(lua_State* L) {
    // Replaces the whole record, so a key missing from the table goes back to its default and does
    // not keep the weapon's current value. Assigning `{speed = 5}` sets `leftBulletCount` to 0.
    // Unlike `Init`, this stores the numbers and does nothing more.
    object<FireControlEx>(L).m_fireData = readData(L, 2);
    return 0;
}
int init(lua_State* L) {
    auto& self = object<FireControlEx>(L);
    // Both arguments are read before the call, so a bad table raises its error while the weapon is
    // still unchanged.
    self.Init(readData(L, 2), boolean(L, 3));
    return 0;
}
int resetBulletCount(lua_State* L) {
    object<FireControlEx>(L).resetBulletCount(text(L, 2), int32(L, 3), boolean(L, 4));
    return 0;
}
int fire(lua_State* L) {
    // Written by hand because `fire` also has an overload that plays a volley, so its bare name
    // would be ambiguous for the `call` template. Scripts get the version without arguments and
    // its result.
    lua_pushboolean(L, object<FireControlEx>(L).fire());
    return 1;
}
int getLocks(lua_State* L) {
    // The locks arrive as a list made at the time of the call; a script must ask again to see
    // later ones.
    pushLocks(L, object<FireControlEx>(L).getLocks());
    return 1;
}
int getUILocks(lua_State* L) {
    pushLocks(L, object<FireControlEx>(L).getUILocks());
    return 1;
}
int lockActive(lua_State* L) {
    // Nil is accepted and passed on as a null lock root.
    object<FireControlEx>(L).lockActive(isNil(L, 2) ? nullptr : LuaObjects::transformOf(LuaObjects::to(L, 2)),
                                        boolean(L, 3));
    return 0;
}
int fireLockDistance(lua_State* L) {
    // Nil becomes a null target here too.
    lua_pushnumber(L, object<FireControlEx>(L).fireLockDistance(
                          isNil(L, 2) ? nullptr : LuaObjects::transformOf(LuaObjects::to(L, 2))));
    return 1;
}
int getLockTransPoint(lua_State* L) {
    LuaObjects::push(L, object<FireControlEx>(L).getLockTransPoint());
    return 1;
}
int firePoints(lua_State* L) {
    const auto& points = object<FireControlEx>(L).firePoints;
    lua_createtable(L, static_cast<int>(points.size()), 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        LuaObjects::push(L, points[i].get());
        // Lua arrays start at 1, so fire point 0 is stored under key 1. The table is built anew on
        // each read, and changing it leaves the weapon's own list alone.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}
// Whether the weapon runs a lock search.
int hasLockHandle(lua_State* L) {
    lua_pushboolean(L, object<FireControlEx>(L).lockHandle != nullptr);
    return 1;
}

}  // namespace

void bindWeaponClasses(lua_State* L) {
    using W = FireControlEx;
    LuaBinder b(L);
    // A property given only a getter is read-only for scripts; this covers run state such as
    // `curReadyBulletCount`, `waitLoadBulletTime` and `m_isInit`, while `m_autoFire` and
    // `canFireControl` can also be set. `FireBaseData` is registered as a function that returns a
    // table of defaults, and `lockHandle` reads as a boolean, not as an object.
    b.beginClass("FireControlEx", "FireControlEx")
        .constant("FCT_SIMPLE", W::FCT_SIMPLE)
        .constant("FCT_FILL", W::FCT_FILL)
        .constant("FCT_PREPARE", W::FCT_PREPARE)
        .function("FireBaseData", newFireBaseData)
        .function("Init", init)
        .function("fireRequest", call<&W::fireRequest>)
        .function("fireStopRequest", call<&W::fireStopRequest>)
        .function("fire", fire)
        .function("firePrepareRequire", call<&W::firePrepareRequire>)
        .function("clientFirePrepare", call<&W::clientFirePrepare>)
        .function("canReload", call<&W::canReload>)
        .function("fireReloadRequest", call<&W::fireReloadRequest>)
        .function("loadBulletNow", call<&W::loadBulletNow>)
        .function("resetBulletCount", resetBulletCount)
        .function("getReloeadProgress", call<&W::getReloeadProgress>)
        .function("getCurLeftBulletPercent", call<&W::getCurLeftBulletPercent>)
        .function("getCurLeftBullet", call<&W::getCurLeftBullet>)
        .function("getLastShootReady", call<&W::getLastShootReady>)
        .function("getFireMaxDistance", call<&W::getFireMaxDistance>)
        .function("onDead", call<&W::onDead>)
        .function("onReborn", call<&W::onReborn>)
        .function("onFini", call<&W::onFini>)
        .function("lockActive", lockActive)
        .function("lockDisable", call<&W::lockDisable>)
        .function("getLocks", getLocks)
        .function("getUILocks", getUILocks)
        .function("getLockTransPoint", getLockTransPoint)
        .function("fireLockDistance", fireLockDistance)
        .function("fireLockUpdate", call<&W::fireLockUpdate>)
        .function("showFireParticle", call<&W::showFireParticle>)
        .function("hideFireParticle", call<&W::hideFireParticle>)
        .property("m_fireData", getFireData, setFireData)
        .property("fireControlType", get<&W::fireControlType>, set<&W::fireControlType>)
        .property("checkLoadBulletBeforeFire", get<&W::checkLoadBulletBeforeFire>,
                  set<&W::checkLoadBulletBeforeFire>)
        .property("allowAutoFire", get<&W::allowAutoFire>, set<&W::allowAutoFire>)
        .property("animator", get<&W::animator>, set<&W::animator>)
        .property("lockerRaySrc", get<&W::lockerRaySrc>, set<&W::lockerRaySrc>)
        .property("checkLeftBullet", get<&W::checkLeftBullet>, set<&W::checkLeftBullet>)
        .property("isGuidance", get<&W::isGuidance>, set<&W::isGuidance>)
        .property("isTargetPosRange", get<&W::isTargetPosRange>, set<&W::isTargetPosRange>)
        .property("lockOffset", get<&W::lockOffset>, set<&W::lockOffset>)
        .property("autoFillBullet", get<&W::autoFillBullet>, set<&W::autoFillBullet>)
        .property("bulletDelayTime", get<&W::bulletDelayTime>, set<&W::bulletDelayTime>)
        .property("bulletDelayFireCount", get<&W::bulletDelayFireCount>, set<&W::bulletDelayFireCount>)
        .property("maxLockCount", get<&W::maxLockCount>, set<&W::maxLockCount>)
        .property("hitRadius", get<&W::hitRadius>, set<&W::hitRadius>)
        .property("m_autoFire", get<&W::m_autoFire>, set<&W::m_autoFire>)
        .property("canFireControl", get<&W::canFireControl>, set<&W::canFireControl>)
        .property("curReadyBulletCount", get<&W::curReadyBulletCount>)
        .property("curFirePointIdx", get<&W::curFirePointIdx>)
        .property("m_isInit", get<&W::m_isInit>)
        .property("m_lastFireTime", get<&W::m_lastFireTime>)
        .property("m_nextLimitFireTime", get<&W::m_nextLimitFireTime>)
        .property("waitLoadBulletTime", get<&W::waitLoadBulletTime>)
        .property("fillFirePower", get<&W::fillFirePower>)
        .property("prepareFireTime", get<&W::prepareFireTime>)
        .property("firePoints", firePoints)
        .property("lockHandle", hasLockHandle);
    b.endClass();
}

}  // namespace game
