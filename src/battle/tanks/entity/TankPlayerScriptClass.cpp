/*
 * Exposes the player's tank to Lua as the class TankPlayer, on top of what TankAvatar already
 * offers there. Methods with plain signatures go through the shared call templates, while those
 * that take a transform, a table, a point or a pair of flags have a small adapter here. An adapter
 * reads the tank from stack slot 1 and its arguments from slot 2 on, then returns the number of
 * results it pushed. Fields are bound by member pointer, so scripts work on the same state as the
 * driving code.
 */
#include "battle/tanks/entity/TankPlayerScriptClass.h"

#include <lua.hpp>

#include <any>

#include "battle/tanks/ScriptMembers.h"
#include "battle/tanks/entity/TankAvatarScriptClass.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;
using namespace scriptmembers;

// Adapts a method with two flags, given as a template argument so that one body can serve several
// methods. For setPhysicsState(true, false) called on a tank, slot 2 gives bChassis = true and
// slot 3 gives bTurret = false.
template <auto F>
int callBoolPair(lua_State* L) {
    (object<ClassOf<F>>(L).*F)(boolean(L, 2), boolean(L, 3));
    return 0;
}

int waitChangeView(lua_State* L) {
    auto& tank = object<TankPlayer>(L);
    // Nil is a valid target and reaches the routine as a null pointer.
    engine::Transform* target = isNil(L, 2) ? nullptr : LuaObjects::transformOf(LuaObjects::to(L, 2));
    // The previous wait is stopped before its handle is overwritten; otherwise two view changes
    // could run at once and the older one could no longer be stopped through this field.
    tank.StopCoroutine(tank.waitViewHandle);
    tank.waitViewHandle = tank.StartCoroutine(tank.WaitChangeView(target, boolean(L, 3)));
    return 0;
}

// The move info as a table {x, y, z, chassisAngle, turretAngle}.
int avtSyncMovement(lua_State* L) {
    auto& tank = object<TankPlayer>(L);
    // An omitted third argument counts as false, so a script has to pass true to ask for a reset.
    const bool reset = lua_isnoneornil(L, 3) ? false : boolean(L, 3);
    // Anything but a table ends the call quietly, with no Lua error and no movement.
    if (!lua_istable(L, 2)) return 0;
    tank.avtSyncMovement(std::any(scriptMovePoint(L, 2)), reset);
    return 0;
}

int tnkCanMove(lua_State* L) {
    // The flag picks backward or forward probing, and the step is read in the tank's own axes, not
    // the world's.
    lua_pushboolean(L, object<TankPlayer>(L).tnkCanMove(boolean(L, 2), point(L, 3)));
    return 1;
}

}  // namespace

void bindTankPlayerClass(lua_State* L) {
    LuaBinder b(L);
    // The quoted names are what scripts use and are independent of the C++ members: renaming a
    // member leaves scripts working, while changing a string breaks them.
    b.beginClass("TankPlayer", "TankPlayer")
        .inherits("TankAvatar")
        .function("WaitChangeView", waitChangeView)
        .function("avtSyncMovement", avtSyncMovement)
        .function("fsBulletReloadCallback", call<&TankPlayer::fsBulletReloadCallback>)
        .function("fsFireFinishedCallback", call<&TankPlayer::fsFireFinishedCallback>)
        .function("move2", call<&TankPlayer::move2>)
        .function("move22", call<&TankPlayer::move22>)
        .function("move3", call<&TankPlayer::move3>)
        .function("setPhysicsState", callBoolPair<&TankPlayer::setPhysicsState>)
        .function("tnkCanMove", tnkCanMove)
        .function("tnkPlyFireStart", call<&TankPlayer::tnkPlyFireStart>)
        .property("bulletLoadTime", get<&TankPlayer::bulletLoadTime>, set<&TankPlayer::bulletLoadTime>)
        .property("bulletTickId", get<&TankPlayer::bulletTickId>, set<&TankPlayer::bulletTickId>)
        .property("cRotateLerpTime", get<&TankPlayer::cRotateLerpTime>, set<&TankPlayer::cRotateLerpTime>)
        .property("chassisDir", get<&TankPlayer::chassisDir>, set<&TankPlayer::chassisDir>)
        .property("debugBullet", get<&TankPlayer::debugBullet>, set<&TankPlayer::debugBullet>)
        .property("debugBulletObj", get<&TankPlayer::debugBulletObj>, set<&TankPlayer::debugBulletObj>)
        .property("diffFireTime", get<&TankPlayer::diffFireTime>, set<&TankPlayer::diffFireTime>)
        .property("hAccTime", get<&TankPlayer::hAccTime>, set<&TankPlayer::hAccTime>)
        .property("hDir", get<&TankPlayer::hDir>, set<&TankPlayer::hDir>)
        .property("hReachTime", get<&TankPlayer::hReachTime>, set<&TankPlayer::hReachTime>)
        .property("lastFireTime", get<&TankPlayer::lastFireTime>, set<&TankPlayer::lastFireTime>)
        .property("lastH", get<&TankPlayer::lastH>, set<&TankPlayer::lastH>)
        .property("lastSpeed_", get<&TankPlayer::lastSpeed_>, set<&TankPlayer::lastSpeed_>)
        .property("lastV", get<&TankPlayer::lastV>, set<&TankPlayer::lastV>)
        .property("rotateOne", get<&TankPlayer::rotateOne>, set<&TankPlayer::rotateOne>)
        .property("speedAdapterRotateAngle", get<&TankPlayer::speedAdapterRotateAngle>,
                  set<&TankPlayer::speedAdapterRotateAngle>)
        .property("speedTest", get<&TankPlayer::speedTest>, set<&TankPlayer::speedTest>)
        .property("testTank", get<&TankPlayer::testTank>, set<&TankPlayer::testTank>)
        .property("useBack", get<&TankPlayer::useBack>, set<&TankPlayer::useBack>)
        .property("wayPointSendRate", get<&TankPlayer::wayPointSendRate>, set<&TankPlayer::wayPointSendRate>);
    b.endClass();
}

}  // namespace game
