/*
 * Exposes TankAvatar to Lua scripts. bindTankAvatarClass registers names, and the small adapters
 * above it read arguments from the Lua stack, call the tank and return the number of results
 * pushed. An adapter finds its tank with object<Tank>(L), and the script's own arguments start at
 * stack index 2. Lists and maps cross by copy: a getter builds a new table and a setter builds a
 * new container, so editing a returned table changes nothing on the tank until the script assigns
 * it back. Entries of the wrong kind are mostly skipped rather than refused.
 */
#include "battle/tanks/entity/TankAvatarScriptClass.h"

#include <lua.hpp>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/tanks/ScriptMembers.h"
#include "battle/tanks/buffs/BuffScriptClasses.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/GameObject.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {

using namespace luaarg;
using namespace scriptmembers;

namespace {
// A number field of the table at `index`; 0 when it is missing or no number.
double numberField(lua_State* L, int index, const char* name) {
    // The value is pushed, read and popped, so the stack is level again and the caller's index
    // stays right for the next field, even a negative one. lua_tonumber also converts numeric
    // strings, so "1.5" reads as 1.5.
    lua_getfield(L, index, name);
    const double v = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return v;
}
}  // namespace

protocol::RoomTank::RoomMovePoint scriptMovePoint(lua_State* L, int index) {
    protocol::RoomTank::RoomMovePoint move;
    const auto field = [&](const char* name) { return numberField(L, index, name); };
    // Every field passes through a double on its way here, so a time keeps its exact value up to
    // 2^53, far beyond any count of milliseconds in use.
    move.set_lastMoveTime(static_cast<std::int64_t>(field("lastMoveTime")));
    move.set_x(static_cast<float>(field("x")));
    move.set_y(static_cast<float>(field("y")));
    move.set_z(static_cast<float>(field("z")));
    move.set_chassisAngle(static_cast<float>(field("chassisAngle")));
    move.set_turretAngle(static_cast<float>(field("turretAngle")));
    move.set_gunAngle(static_cast<float>(field("gunAngle")));
    return move;
}

namespace {

using Tank = TankAvatar;

// The protocol record a script holds (as handed to it); null for anything else.
template <class R>
std::shared_ptr<R> recordArg(lua_State* L, int index) {
    const LuaValue given = value(L, index);
    // The script value holds the record under its base type Message, so two checks follow: that it
    // is a record at all, and that it is an R. The returned pointer shares ownership, so the
    // record lives on even if Lua drops its value.
    const auto* record = given.as<std::shared_ptr<protocol::Message>>();
    return record ? std::dynamic_pointer_cast<R>(*record) : nullptr;
}

// Each entry of the array at `index` as read by `read`; nothing when the value is no table.
template <class F>
void eachEntry(lua_State* L, int index, F read) {
    if (!lua_istable(L, index)) return;
    // The raw length ignores metamethods. For an array with holes Lua may report any border, so
    // scripts should pass lists without nil entries.
    const auto n = static_cast<int>(lua_rawlen(L, index));
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, i);
        // The callback gets the entry's absolute index, which stays valid while it pushes further
        // values. It must leave the stack as it found it, because the pop below removes whatever
        // is on top.
        read(lua_gettop(L));
        lua_pop(L, 1);
    }
}

// Entries that are not tables are dropped, so the tank may receive fewer points than the array
// has. A second argument that is no table gives an empty list, which is still passed on.
int addMovePoints(lua_State* L) {
    std::vector<std::shared_ptr<Tank::RoomMovePoint>> points;
    eachEntry(L, 2, [&](int at) {
        if (lua_istable(L, at))
            points.push_back(std::make_shared<Tank::RoomMovePoint>(scriptMovePoint(L, at)));
    });
    object<Tank>(L).addMovePoints(points, boolean(L, 3));
    return 0;
}

int iFireTarget(lua_State* L) {
    std::vector<std::shared_ptr<protocol::RoomBullet>> bullets;
    eachEntry(L, 2, [&](int at) {
        // Anything but a RoomBullet record comes back null and is left out, so the tank never
        // receives a null bullet in this list.
        if (auto bullet = recordArg<protocol::RoomBullet>(L, at)) bullets.push_back(std::move(bullet));
    });
    object<Tank>(L).iFireTarget(bullets, boolean(L, 3));
    return 0;
}

int onUpdateTank(lua_State* L) {
    // The tank is called even when the argument is no RoomTank record; it then receives null and
    // has to cope with that itself.
    object<Tank>(L).onUpdateTank(recordArg<protocol::RoomTank>(L, 2));
    return 0;
}

int attachModel(lua_State* L) {
    object<Tank>(L).attachModel(text(L, 2));
    return 0;
}

int isEnemy(lua_State* L) {
    // Nil is sorted out before the object lookup, and an object that is no Avatar becomes null
    // through the cast. In both cases the script gets false and the tank is not asked.
    const auto* other = isNil(L, 2) ? nullptr : dynamic_cast<Avatar*>(LuaObjects::to(L, 2));
    lua_pushboolean(L, other && object<Tank>(L).isEnemy(other));
    return 1;
}

int getHarmIndex(lua_State* L) {
    lua_pushinteger(L, object<Tank>(L).getHarmIndex(point(L, 2), point(L, 3)));
    return 1;
}

int resetCachePd(lua_State* L) {
    object<Tank>(L).resetCachePd(text(L, 2));
    return 0;
}

int tankSetParticleToModel(lua_State* L) {
    object<Tank>(L).tankSetParticleToModel(text(L, 2), text(L, 3), boolean(L, 4));
    return 0;
}

int tnkAddBuff(lua_State* L) {
    object<Tank>(L).tnkAddBuff(toBuffData(L, 2), boolean(L, 3));
    return 0;
}

// The member function is a template parameter, so each instance is a plain function without
// captured state, which is what Lua needs for a C function. It fits members taking an id and a
// text, such as tnkRemoveBuff and tnkTriggerBuff.
template <void (Tank::*F)(std::int64_t, std::string)>
int buffOfTank(lua_State* L) {
    (object<Tank>(L).*F)(integer(L, 2), text(L, 3));
    return 0;
}

int tnkGetBuffDatas(lua_State* L) {
    const auto buffs = object<Tank>(L).tnkGetBuffDatas();
    lua_createtable(L, static_cast<int>(buffs.size()), 0);
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        pushBuffData(L, buffs[i]);
        // Lua arrays start at 1, hence i + 1. The call pops the record just pushed, leaving the
        // list on top for the next round.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}

int tnkGetBuffs(lua_State* L) {
    pushTexts(L, object<Tank>(L).tnkGetBuffs());
    return 1;
}

int tnkGetPaintTex(lua_State* L) {
    pushText(L, object<Tank>(L).tnkGetPaintTex());
    return 1;
}

int tnkUpdateTankPD(lua_State* L) {
    lua_pushboolean(L, object<Tank>(L).tnkUpdateTankPD(text(L, 2), text(L, 3), text(L, 4), boolean(L, 5),
                                                       boolean(L, 6), boolean(L, 7), boolean(L, 8)));
    return 1;
}

int isMoved(lua_State* L) {
    lua_pushboolean(L, object<Tank>(L).isMoved(boolean(L, 2)));
    return 1;
}

int getTurretTransform(lua_State* L) {
    LuaObjects::push(L, object<Tank>(L).getTurretTransform());
    return 1;
}

// Registered below as a property with a getter alone, unlike the other properties there.
int teamId(lua_State* L) {
    lua_pushinteger(L, object<Tank>(L).teamId());
    return 1;
}

int getCurTankState(lua_State* L) {
    lua_pushinteger(L, object<Tank>(L).curTankState);
    return 1;
}
int setCurTankState(lua_State* L) {
    const auto state = integer(L, 2);
    // The range is checked on the full integer before the cast, so 3 or -1 raises an error and the
    // tank keeps its state. The state matters at once: the player's physics step drives and
    // reports only in TS_BATTLE.
    if (state < Tank::TS_BATTLE || state > Tank::TS_REBORN)
        throw ArgumentError("argument #2: a tank state 0 to 2 expected");
    object<Tank>(L).curTankState = static_cast<Tank::TankState>(state);
    return 0;
}

int getPaintTex(lua_State* L) {
    pushText(L, object<Tank>(L).paintTex_);
    return 1;
}
int setPaintTex(lua_State* L) {
    object<Tank>(L).paintTex_ = text(L, 2);
    return 0;
}

// The shared placement of the attached model, one vector each.
template <glm::vec3* V>
int getShared(lua_State* L) {
    // V is the address of a static vector, so the value belongs to all tanks together. The tank
    // the script names is not looked at here, and a write through setShared is seen by each of
    // them.
    pushPoint(L, *V);
    return 1;
}
template <glm::vec3* V>
int setShared(lua_State* L) {
    *V = point(L, 2);
    return 0;
}

// Buff records by buff id.
int getBuffMaps(lua_State* L) {
    const auto& buffs = object<Tank>(L).buffMaps;
    lua_createtable(L, 0, static_cast<int>(buffs.size()));
    for (const auto& [id, buff] : buffs) {
        pushBuffData(L, buff);
        lua_setfield(L, -2, id.c_str());
    }
    return 1;
}
// The new map is filled aside and moved in at the end, so an error while reading an entry leaves
// the old map in place. Assigning anything but a table empties the map.
int setBuffMaps(lua_State* L) {
    std::map<std::string, BuffData> buffs;
    if (lua_istable(L, 2)) {
        // lua_next takes the previous key from the stack, and nil asks for the first pair.
        lua_pushnil(L);
        while (lua_next(L, 2) != 0) {
            // The key type is tested before lua_tostring because that call turns a number key into
            // a string in place, which would confuse the next lua_next. Entries under number keys
            // are skipped.
            if (lua_type(L, -2) == LUA_TSTRING)
                buffs.insert_or_assign(lua_tostring(L, -2), toBuffData(L, -1));
            // Only the value is popped; the key has to stay for the next lua_next.
            lua_pop(L, 1);
        }
    }
    object<Tank>(L).buffMaps = std::move(buffs);
    return 0;
}

// Effect ids by buff id.
int getBuffParticles(lua_State* L) {
    const auto& particles = object<Tank>(L).buffParticles;
    lua_createtable(L, 0, static_cast<int>(particles.size()));
    for (const auto& [id, list] : particles) {
        // Each buff id gets its own inner array, which lua_setfield below pops and stores in the
        // outer table.
        lua_createtable(L, static_cast<int>(list.size()), 0);
        for (std::size_t i = 0; i < list.size(); ++i) {
            lua_pushinteger(L, list[i]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
        }
        lua_setfield(L, -2, id.c_str());
    }
    return 1;
}
int setBuffParticles(lua_State* L) {
    std::map<std::string, std::vector<std::uint32_t>> particles;
    if (lua_istable(L, 2)) {
        lua_pushnil(L);
        while (lua_next(L, 2) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING) {
                // The list is created before its value is looked at, so an id whose value is no
                // table ends up with an empty list rather than being left out.
                auto& list = particles[lua_tostring(L, -2)];
                eachEntry(L, lua_gettop(L), [&](int at) {
                    // Only numbers of Lua's integer kind pass: 7 is kept, while 7.0 and "7" are
                    // skipped.
                    if (lua_isinteger(L, at))
                        list.push_back(static_cast<std::uint32_t>(lua_tointeger(L, at)));
                });
            }
            lua_pop(L, 1);
        }
    }
    object<Tank>(L).buffParticles = std::move(particles);
    return 0;
}

// Leaves exactly one new table on the stack, which its callers return or store. The field names
// must match those in readMovePoint, so that a point read by a script can be written back
// unchanged.
void pushMovePoint(lua_State* L, const MovePointData& p) {
    lua_createtable(L, 0, 8);
    pushPoint(L, p.pos);
    lua_setfield(L, -2, "pos");
    pushPoint(L, p.offset);
    lua_setfield(L, -2, "offset");
    // All of these go out as floating-point numbers, lastMoveTime included, although the tank
    // keeps it as an integer.
    const std::pair<const char*, double> numbers[] = {{"turretAngleDiff", p.turretAngleDiff},
                                                      {"chassisAngleDiff", p.chassisAngleDiff},
                                                      {"lastMoveTime", static_cast<double>(p.lastMoveTime)},
                                                      {"chassisAngle", p.chassisAngle},
                                                      {"turretAngle", p.turretAngle},
                                                      {"gunAngle", p.gunAngle},
                                                      {"mTime", p.mTime}};
    for (const auto& [name, v] : numbers) {
        lua_pushnumber(L, v);
        lua_setfield(L, -2, name);
    }
}
// The counterpart of pushMovePoint. A missing number becomes 0, while a missing pos or offset
// keeps the default of MovePointData.
MovePointData readMovePoint(lua_State* L, int index) {
    MovePointData p;
    const auto field = [&](const char* name) { return numberField(L, index, name); };
    lua_getfield(L, index, "pos");
    // The type check comes first so that a missing vector counts as absent and is not handed to
    // point().
    if (lua_istable(L, -1)) p.pos = point(L, lua_gettop(L));
    lua_pop(L, 1);
    lua_getfield(L, index, "offset");
    if (lua_istable(L, -1)) p.offset = point(L, lua_gettop(L));
    lua_pop(L, 1);
    p.turretAngleDiff = static_cast<float>(field("turretAngleDiff"));
    p.chassisAngleDiff = static_cast<float>(field("chassisAngleDiff"));
    p.lastMoveTime = static_cast<std::int64_t>(field("lastMoveTime"));
    p.chassisAngle = static_cast<float>(field("chassisAngle"));
    p.turretAngle = static_cast<float>(field("turretAngle"));
    p.gunAngle = static_cast<float>(field("gunAngle"));
    p.mTime = field("mTime");
    return p;
}

int getCurMovePoint(lua_State* L) {
    // A tank may have no current point; the script then sees nil.
    const auto& current = object<Tank>(L).curMovePoint_;
    if (current)
        pushMovePoint(L, *current);
    else
        lua_pushnil(L);
    return 1;
}
int setCurMovePoint(lua_State* L) {
    auto& tank = object<Tank>(L);
    // A new point replaces the old one instead of being written into it, so code still holding the
    // old pointer sees no change. Nil, or any other value that is no table, clears the point.
    tank.curMovePoint_ = lua_istable(L, 2) ? std::make_shared<MovePointData>(readMovePoint(L, 2)) : nullptr;
    return 0;
}
int getMovePoints(lua_State* L) {
    const auto& points = object<Tank>(L).movePoints;
    lua_createtable(L, static_cast<int>(points.size()), 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        pushMovePoint(L, *points[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}
// Replaces the whole list in the order given. Entries that are no tables are dropped, and a value
// that is no table leaves the tank with no points.
int setMovePoints(lua_State* L) {
    std::vector<std::shared_ptr<MovePointData>> points;
    eachEntry(L, 2, [&](int at) {
        if (lua_istable(L, at)) points.push_back(std::make_shared<MovePointData>(readMovePoint(L, at)));
    });
    object<Tank>(L).movePoints = std::move(points);
    return 0;
}

// The hit-side block's corner offsets and its last check.
int getBombPointToBodyBlock(lua_State* L) {
    const auto& block = object<Tank>(L).bombPointToBodyBlock;
    lua_createtable(L, 0, 10);
    // The pairs point into the tank's block and are used only within this call. The script
    // receives copies of the vectors as they stand now.
    const std::pair<const char*, const glm::vec3*> points[] = {
        {"tankLTOffsetPoint", &block.tankLTOffsetPoint},
        {"tankRTOffsetPoint", &block.tankRTOffsetPoint},
        {"tankLBOffsetPoint", &block.tankLBOffsetPoint},
        {"tankRBOffsetPoint", &block.tankRBOffsetPoint},
        {"bulletPos", &block.bulletPos},
        {"BulletBombToRTDir", &block.BulletBombToRTDir},
        {"BulletBombToRBDir", &block.BulletBombToRBDir},
        {"BulletBombToLTDir", &block.BulletBombToLTDir},
        {"BulletBombToLBDir", &block.BulletBombToLBDir},
        {"bulletDir", &block.bulletDir}};
    for (const auto& [name, v] : points) {
        pushPoint(L, *v);
        lua_setfield(L, -2, name);
    }
    return 1;
}
// Writing takes the corner offsets; the last check's record is the block's own.
int setBombPointToBodyBlock(lua_State* L) {
    auto& block = object<Tank>(L).bombPointToBodyBlock;
    // A value that is no table is ignored here, whereas the setters for buffMaps, buffParticles
    // and movePoints empty their container.
    if (!lua_istable(L, 2)) return 0;
    const std::pair<const char*, glm::vec3*> corners[] = {{"tankLTOffsetPoint", &block.tankLTOffsetPoint},
                                                          {"tankRTOffsetPoint", &block.tankRTOffsetPoint},
                                                          {"tankLBOffsetPoint", &block.tankLBOffsetPoint},
                                                          {"tankRBOffsetPoint", &block.tankRBOffsetPoint}};
    for (const auto& [name, v] : corners) {
        lua_getfield(L, 2, name);
        // A corner the script leaves out keeps its value, so {tankLTOffsetPoint = p} moves just
        // that one corner.
        if (lua_istable(L, -1)) *v = point(L, lua_gettop(L));
        lua_pop(L, 1);
    }
    return 0;
}

}  // namespace

void bindTankAvatarClass(lua_State* L) {
    LuaBinder b(L);
    // Scripts reach the members by these strings, so a C++ member can be renamed freely while its
    // string stays, but a changed string breaks the scripts that use it. Members whose arguments
    // need no special reading go through the call, callBool, get and set templates; the rest use
    // the adapters above.
    b.beginClass("TankAvatar", "TankAvatar")
        .inherits("Avatar")
        .function("CleanAllModels", call<&Tank::CleanAllModels>)
        .function("activeAI", callBool<&Tank::activeAI>)
        .function("addMovePoints", addMovePoints)
        .function("attachModel", attachModel)
        .function("dettachModel", call<&Tank::dettachModel>)
        .function("disableAI", call<&Tank::disableAI>)
        .function("getHarmIndex", getHarmIndex)
        .function("getTurretTransform", getTurretTransform)
        .function("iFireTarget", iFireTarget)
        .function("isAI", call<&Tank::isAI>)
        .function("isEnemy", isEnemy)
        .function("isEquipSuperWeaponManualFire", call<&Tank::isEquipSuperWeaponManualFire>)
        .function("isMoved", isMoved)
        .function("onHide", callBool<&Tank::onHide>)
        .function("onUpdateTank", onUpdateTank)
        .function("resetCachePd", resetCachePd)
        .function("tankResetBuffParticle", call<&Tank::tankResetBuffParticle>)
        .function("tankSetParticleToModel", tankSetParticleToModel)
        .function("testDead", call<&Tank::testDead>)
        .function("tkpResetPosition", call<&Tank::tkpResetPosition>)
        .function("tnkAddBuff", tnkAddBuff)
        .function("tnkBuffClean", callBool<&Tank::tnkBuffClean>)
        .function("tnkEquipPaperdollUpdate", call<&Tank::tnkEquipPaperdollUpdate>)
        .function("tnkGetBuffDatas", tnkGetBuffDatas)
        .function("tnkGetBuffs", tnkGetBuffs)
        .function("tnkGetPaintTex", tnkGetPaintTex)
        .function("tnkGetUserId", call<&Tank::tnkGetUserId>)
        .function("tnkPhysicsState", callBool<&Tank::tnkPhysicsState>)
        .function("tnkRemoveBuff", buffOfTank<&Tank::tnkRemoveBuff>)
        .function("tnkResetBuffs", callBool<&Tank::tnkResetBuffs>)
        .function("tnkSetFireControl", callBool<&Tank::tnkSetFireControl>)
        .function("tnkTriggerBuff", buffOfTank<&Tank::tnkTriggerBuff>)
        .function("tnkUpdateTankPD", tnkUpdateTankPD)
        .property("attachModelObj", get<&Tank::attachModelObj>, set<&Tank::attachModelObj>)
        .property("attachModelOffset", getShared<&Tank::attachModelOffset>,
                  setShared<&Tank::attachModelOffset>)
        .property("attachScaleOther", getShared<&Tank::attachScaleOther>, setShared<&Tank::attachScaleOther>)
        .property("attachScaleSelf", getShared<&Tank::attachScaleSelf>, setShared<&Tank::attachScaleSelf>)
        .property("bombPointToBodyBlock", getBombPointToBodyBlock, setBombPointToBodyBlock)
        .property("buffMaps", getBuffMaps, setBuffMaps)
        .property("buffParticles", getBuffParticles, setBuffParticles)
        .property("chassisControl", get<&Tank::chassisControl>, set<&Tank::chassisControl>)
        .property("curMovePoint_", getCurMovePoint, setCurMovePoint)
        .property("curTankState", getCurTankState, setCurTankState)
        .property("fireHandle", get<&Tank::fireHandle>, set<&Tank::fireHandle>)
        .property("movePoints", getMovePoints, setMovePoints)
        .property("paintTex_", getPaintTex, setPaintTex)
        .property("previewPoint", get<&Tank::previewPoint>, set<&Tank::previewPoint>)
        .property("turretControl", get<&Tank::turretControl>, set<&Tank::turretControl>)
        .property("teamId", teamId);
    b.endClass();
}

}  // namespace game
