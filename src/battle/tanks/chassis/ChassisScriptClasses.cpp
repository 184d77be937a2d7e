/*
 * Makes the chassis and turret controllers usable from Lua. Each wrapper takes its object from the
 * call, reads further arguments from stack index 2 on, calls the C++ method and returns the number
 * of results it pushed. Members with simple signatures go through the shared call, get and set
 * templates, while those taking numbers, rotations or several arguments have a wrapper of their
 * own here. bindChassisClasses is the entry point and registers both groups through one binder.
 */
#include "battle/tanks/chassis/ChassisScriptClasses.h"

#include <lua.hpp>

#include <cstdint>

#include "battle/tanks/ScriptMembers.h"
#include "battle/tanks/chassis/CarController.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/chassis/MachineChassisController.h"
#include "battle/tanks/chassis/ParticleHolder.h"
#include "battle/tanks/entity/TurretController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;
using namespace scriptmembers;

// Reads a rotation from a table with the fields x, y, z and w. Fields that are absent or not
// numeric keep the identity's value, so an empty table gives no rotation and {y = 1, w = 0} gives
// half a turn about y. The result is not normalized, and anything but a table throws.
glm::quat quaternion(lua_State* L, int i) {
    if (!lua_istable(L, i)) throw ArgumentError("argument #" + std::to_string(i) + ": a rotation expected");
    float q[4] = {0, 0, 0, 1};
    const char* names[] = {"x", "y", "z", "w"};
    for (int k = 0; k < 4; ++k) {
        // Each lookup pushes one value, so the pop has to run whether or not the value was a
        // number. The index i must be a positive one: a negative index would point elsewhere after
        // a push.
        lua_getfield(L, i, names[k]);
        // lua_isnumber also accepts strings that convert to a number, so "0.5" works as a
        // component.
        if (lua_isnumber(L, -1)) q[k] = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    // This constructor takes w first, while the array holds it last.
    return glm::quat(q[3], q[0], q[1], q[2]);
}

// The script passes h, v, speed, turn rate, step time and the stop flag in that order. The method
// is virtual, so a CarController runs its own version through this same wrapper.
int trackAndWheelUpdate(lua_State* L) {
    object<ChassisController>(L).TrackAndWheelUpdate(
        static_cast<float>(number(L, 2)), static_cast<float>(number(L, 3)), static_cast<float>(number(L, 4)),
        static_cast<float>(number(L, 5)), static_cast<float>(number(L, 6)), boolean(L, 7));
    // Zero tells Lua that the call has no results; the wrappers that push a value return 1.
    return 0;
}
int getTurretScale(lua_State* L) {
    lua_pushnumber(L, object<ChassisController>(L).getTurretScale(int32(L, 2)));
    return 1;
}
// Any integer is passed on; one outside the known weight classes fires no trigger.
int playHitAnimation(lua_State* L) {
    object<ChassisController>(L).PlayHitAnimation(int32(L, 2));
    return 0;
}
int getTurretAngle(lua_State* L) {
    lua_pushnumber(L, object<TurretController>(L).getTurretAngle(boolean(L, 2), boolean(L, 3)));
    return 1;
}
int getBarrelAngle(lua_State* L) {
    lua_pushnumber(L, object<TurretController>(L).getBarrelAngle(boolean(L, 2)));
    return 1;
}
// The rotation is read before turretInit is entered, so a bad argument throws without starting the
// turret's setup.
int turretInit(lua_State* L) {
    object<TurretController>(L).turretInit(quaternion(L, 2));
    return 0;
}
// The script's object is first resolved to a transform, which is what the turret follows.
int turretSetFollow(lua_State* L) {
    object<TurretController>(L).turretSetFollow(LuaObjects::transformOf(LuaObjects::to(L, 2)));
    return 0;
}
int turretSetOperateType(lua_State* L) {
    object<TurretController>(L).turretSetOperateType(int32(L, 2));
    return 0;
}
// Takes three numbers and then a flag; the numbers are narrowed from Lua's double to float.
int turretSync(lua_State* L) {
    object<TurretController>(L).turretSync(static_cast<float>(number(L, 2)), static_cast<float>(number(L, 3)),
                                           static_cast<float>(number(L, 4)), boolean(L, 5));
    return 0;
}

// The paint material of the tank's renderer, for the paint setters of TankUtils.
template <class T>
int paintMaterial(lua_State* L) {
    pushMaterial(L, object<T>(L).PaintMaterial());
    return 1;
}

// The quoted names are what scripts use, unusual spellings such as TrackMarkHodler and ownderId
// included, so changing one breaks the scripts that use it. Properties with a getter alone, such
// as lastV, HitGround and FixedUpdateCounter, are state the controller keeps for itself, and
// scripts may only read them. WheelRadius and WheelPerimeter are set separately: writing the
// radius does not recompute the perimeter.
void bindChassis(LuaBinder& b) {
    using C = ChassisController;
    b.beginClass("ChassisController", "ChassisController")
        .function("TrackAndWheelUpdate", trackAndWheelUpdate)
        .function("PlayEngineSound", call<&C::PlayEngineSound>)
        .function("IsSelf", callBool<&C::IsSelf>)
        .function("getTurretScale", getTurretScale)
        .function("GetTurretBasePoint", call<&C::GetTurretBasePoint>)
        .function("SkidmarkShow", call<&C::SkidmarkShow>)
        .function("ChangeSkidmark", callBool<&C::ChangeSkidmark>)
        .function("FrontMoveParticleShow", call<&C::FrontMoveParticleShow>)
        .function("BehindMoveParticleShow", call<&C::BehindMoveParticleShow>)
        .function("ShowFrontMoveParticle", callBool<&C::ShowFrontMoveParticle>)
        .function("ShowBehindMoveParticle", callBool<&C::ShowBehindMoveParticle>)
        .function("ShowLvupParticle", callBool<&C::ShowLvupParticle>)
        .function("PlayFireHeavyWeaponAnimation", call<&C::PlayFireHeavyWeaponAnimation>)
        .function("PlayFireLightWeaponAnimation", call<&C::PlayFireLightWeaponAnimation>)
        .function("PlayFireAnimation", call<&C::PlayFireAnimation>)
        .function("PlayIdleAnimation", call<&C::PlayIdleAnimation>)
        .function("PlayHitAnimation", playHitAnimation)
        .function("IsGround", call<&C::IsGround>)
        .function("MaintainStableRotation", call<&C::MaintainStableRotation>)
        .function("onDead", call<&C::onDead>)
        .function("PaintMaterial", paintMaterial<C>)
        .property("EngineSound", get<&C::EngineSound>, set<&C::EngineSound>)
        .property("TurretBasePoint", get<&C::TurretBasePoint>, set<&C::TurretBasePoint>)
        .property("ChassisAnimator", get<&C::ChassisAnimator>, set<&C::ChassisAnimator>)
        .property("ChassisModel", get<&C::ChassisModel>, set<&C::ChassisModel>)
        .property("ChassisLength", get<&C::ChassisLength>, set<&C::ChassisLength>)
        .property("TrackMarkHodler", get<&C::TrackMarkHodler>, set<&C::TrackMarkHodler>)
        .property("WheelRadius", get<&C::WheelRadius>, set<&C::WheelRadius>)
        .property("WheelPerimeter", get<&C::WheelPerimeter>, set<&C::WheelPerimeter>)
        .property("ParticleFrontMovePoint", get<&C::ParticleFrontMovePoint>, set<&C::ParticleFrontMovePoint>)
        .property("ParticleBehindMovePoint", get<&C::ParticleBehindMovePoint>,
                  set<&C::ParticleBehindMovePoint>)
        .property("ParticleLvupPoint", get<&C::ParticleLvupPoint>, set<&C::ParticleLvupPoint>)
        .property("ownderId", get<&C::ownderId>, set<&C::ownderId>)
        .property("isChassisStop", get<&C::isChassisStop>)
        .property("lastV", get<&C::lastV>)
        .property("HitGround", get<&C::HitGround>)
        .property("FixedUpdateCounter", get<&C::FixedUpdateCounter>)
        .property("mTrans", get<&C::mTrans>);
    // Adds no members of its own: the overridden update is reached through the inherited entry.
    // The base is named by its registered string, which must match the one given above.
    b.beginClass("CarController", "CarController").inherits("ChassisController");
    b.beginClass("MachineChassisController", "MachineChassisController")
        .inherits("ChassisController")
        .property("speedMatch", get<&MachineChassisController::speedMatch>,
                  set<&MachineChassisController::speedMatch>)
        .property("animationState", get<&MachineChassisController::animationState>,
                  set<&MachineChassisController::animationState>);
}

// The turret's tuning values and references can be read and written, but mTrans has no setter.
// Methods that need number, rotation or object arguments, or more than one flag, use the wrappers
// above.
void bindTurret(LuaBinder& b) {
    using T = TurretController;
    b.beginClass("TurretController", "TurretController")
        .function("ShowFireWastegasParticle", callBool<&T::ShowFireWastegasParticle>)
        .function("fireReadyAnimation", call<&T::fireReadyAnimation>)
        .function("getBarrelAngle", getBarrelAngle)
        .function("getForward", call<&T::getForward>)
        .function("getTurretAngle", getTurretAngle)
        .function("getTurretQuaternion", call<&T::getTurretQuaternion>)
        .function("isBarrelAngleChange", call<&T::isBarrelAngleChange>)
        .function("isTurretAngleChange", call<&T::isTurretAngleChange>)
        .function("setValidControl", callBool<&T::setValidControl>)
        .function("turretGetFireForward", call<&T::turretGetFireForward>)
        .function("turretInit", turretInit)
        .function("turretSetFollow", turretSetFollow)
        .function("turretSetOperateType", turretSetOperateType)
        .function("turretSync", turretSync)
        .function("PaintMaterial", paintMaterial<T>)
        .property("ParticleFireWastegasPoint", get<&T::ParticleFireWastegasPoint>,
                  set<&T::ParticleFireWastegasPoint>)
        .property("acTime", get<&T::acTime>, set<&T::acTime>)
        .property("animator", get<&T::animator>, set<&T::animator>)
        .property("barrelTrans", get<&T::barrelTrans>, set<&T::barrelTrans>)
        .property("checkBarrel", get<&T::checkBarrel>, set<&T::checkBarrel>)
        .property("isLightWeapon", get<&T::isLightWeapon>, set<&T::isLightWeapon>)
        .property("isUpdate", get<&T::isUpdate>, set<&T::isUpdate>)
        .property("mTrans", get<&T::mTrans>)
        .property("rotateBackSpeed", get<&T::rotateBackSpeed>, set<&T::rotateBackSpeed>)
        .property("rotateFollow", get<&T::rotateFollow>, set<&T::rotateFollow>)
        .property("rotateSpeed", get<&T::rotateSpeed>, set<&T::rotateSpeed>)
        .property("speedScaler", get<&T::speedScaler>, set<&T::speedScaler>)
        .property("tankType", get<&T::tankType>, set<&T::tankType>)
        .property("target", get<&T::target>, set<&T::target>);
}

}  // namespace

void bindChassisClasses(lua_State* L) {
    // One binder serves both groups. The chassis base is registered before the classes that
    // inherit from it, and endClass comes once, after the last class.
    LuaBinder b(L);
    bindChassis(b);
    bindTurret(b);
    b.endClass();
}

}  // namespace game
