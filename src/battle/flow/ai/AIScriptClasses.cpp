/*
 * Exposes the computer tank, the waypoint lists and the navigation agent to Lua. bindAIClasses
 * registers three script classes, mostly through the generic call, get and set templates. The
 * small functions above it cover the cases those templates do not fit: optional arguments, lists
 * of points and a setter that may refuse its value. Each of them reads its arguments from the Lua
 * stack, with the object itself first, and returns the number of results it pushed.
 */
#include "battle/flow/ai/AIScriptClasses.h"

#include <lua.hpp>

#include <vector>

#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/ai/LuaTankAvatar.h"
#include "battle/tanks/ScriptMembers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;
using namespace scriptmembers;

// Gives null both for nil and for an object that is not an Avatar, so canSeeTarget gets a null
// avatar in either case.
Avatar* avatarArg(lua_State* L, int index) {
    return isNil(L, index) ? nullptr : dynamic_cast<Avatar*>(LuaObjects::to(L, index));
}

int luaActiveAI(lua_State* L) {
    // A script may leave the argument out or pass nil; both mean false, so the navigation agent
    // starts disabled.
    object<LuaTankAvatar>(L).activeAI(lua_isnoneornil(L, 2) ? false : boolean(L, 2));
    return 0;
}
int luaCanSeeTarget(lua_State* L) {
    auto& tank = object<LuaTankAvatar>(L);
    // The third argument is optional, and without it canSeeTarget receives a null transform.
    engine::Transform* at = isNil(L, 3) ? nullptr : LuaObjects::transformOf(LuaObjects::to(L, 3));
    lua_pushboolean(L, tank.canSeeTarget(avatarArg(L, 2), at));
    return 1;
}
// A refused angle keeps the old one (the setter logs it); the script is not stopped for it.
int setRotateAngle(lua_State* L) {
    object<LuaTankAvatar>(L).setSpeedAdapterRotateAngle(static_cast<float>(number(L, 2)));
    return 0;
}

// Leaves one new table on the stack, sized in advance for all the points. An empty list gives an
// empty table, not nil.
void pushPoints(lua_State* L, const std::vector<glm::vec3>& points) {
    lua_createtable(L, static_cast<int>(points.size()), 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        pushPoint(L, points[i]);
        // Lua lists start at 1, so points[0] goes to key 1. The point is on top of the stack and
        // the table below it at -2; storing pops the point, which puts the table back on top for
        // the next round.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}
// The path nodes of one kind (ground or flying) and their count.
template <auto Nodes>
int nodesOf(lua_State* L) {
    // The list function is a template argument, so each one gets its own plain C function, the
    // only form Lua can register without extra state.
    pushPoints(L, Nodes());
    return 1;
}
template <auto Count>
int countOf(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(Count()));
    return 1;
}

int agentSetDestination(lua_State* L) {
    // The script gets back the agent's own answer to the request, as a boolean.
    lua_pushboolean(L, object<engine::NavMeshAgent>(L).SetDestination(point(L, 2)));
    return 1;
}

}  // namespace

void bindAIClasses(lua_State* L) {
    using A = LuaTankAvatar;
    using N = engine::NavMeshAgent;
    LuaBinder b(L);
    // The speedAdapterRotateAngle property reads through a method and writes through
    // setRotateAngle, because its setter checks the value. The others named get and set go
    // straight to the fields.
    b.beginClass("LuaTankAvatar", "LuaTankAvatar")
        .inherits("TankAvatar")
        .function("activeAI", luaActiveAI)
        .function("disableAI", call<&A::disableAI>)
        .function("canSeeTarget", luaCanSeeTarget)
        .function("tnkBasePhysicsState", callBool<&A::tnkBasePhysicsState>)
        .property("focusStop", get<&A::focusStop>, set<&A::focusStop>)
        .property("lastSeeTarget", get<&A::lastSeeTarget>, set<&A::lastSeeTarget>)
        .property("mNavAgent", get<&A::mNavAgent>, set<&A::mNavAgent>)
        .property("obstacle", get<&A::obstacle>, set<&A::obstacle>)
        .property("showSeeTrack", get<&A::showSeeTrack>, set<&A::showSeeTrack>)
        .property("speedAdapterRotateAngle", call<&A::speedAdapterRotateAngle>, setRotateAngle)
        .property("speedAdapterScale", get<&A::speedAdapterScale>, set<&A::speedAdapterScale>);
    b.beginClass("PathNode", "PathNode")
        .function("GetAllNodes", nodesOf<&PathNode::GetAllNodes>)
        .function("GetNodeCount", countOf<&PathNode::GetNodeCount>)
        .function("GetAllFlyNodes", nodesOf<&PathNode::GetAllFlyNodes>)
        .function("GetFlyNodeCount", countOf<&PathNode::GetFlyNodeCount>)
        .property("isFlyPoint", get<&PathNode::isFlyPoint>, set<&PathNode::isFlyPoint>);
    // The agent's properties are given a getter only; a script steers through SetDestination, Stop
    // and Resume.
    b.beginClass("NavMeshAgent", "NavMeshAgent")
        .function("SetDestination", agentSetDestination)
        .function("Stop", call<&N::Stop>)
        .function("Resume", call<&N::Resume>)
        .property("destination", call<&N::destination>)
        .property("velocity", call<&N::velocity>)
        .property("remainingDistance", call<&N::remainingDistance>)
        .property("isStopped", call<&N::isStopped>)
        .property("hasPath", call<&N::hasPath>);
    b.endClass();
}

}  // namespace game
