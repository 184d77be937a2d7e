/*
 * Exposes Entity, Avatar and EntityManager to Lua as C functions that bindEntityClasses hands to
 * LuaBinder by name. A wrapper takes its object from argument 1, reads the rest from argument 2
 * on, calls the C++ member and returns the number of results it pushed; the visibility functions
 * and the instance getter take no object. Models, locks and id lists cross as fresh tables, so a
 * script that edits one changes nothing in C++. A missing or wrongly typed object in argument 1
 * raises ArgumentError before the member is reached.
 */
#include "battle/tanks/entity/EntityScriptClasses.h"

#include <lua.hpp>

#include <string>

#include "base/Errors.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaManager.h"
#include "lua/LuaObjects.h"
#include "lua/ManagerRegistry.h"

namespace game {
namespace {

using namespace luaarg;
using PaperdollSpace::ModelInfo;

// dynamic_cast gives null both for a null pointer and for an object of another class, so one test
// covers the two. With Avatar as T, a plain Entity is rejected.
template <class T>
T& self(lua_State* L) {
    auto* object = dynamic_cast<T*>(LuaObjects::to(L, 1));
    if (!object) throw ArgumentError("argument #1: a live entity expected");
    return *object;
}

// Leaves exactly one value on the stack, nil for an empty slot, so callers can count it as one
// result or store it straight into a table.
void pushModel(lua_State* L, const std::shared_ptr<ModelInfo>& model) {
    if (!model) return lua_pushnil(L);
    lua_createtable(L, 0, 3);
    pushText(L, model->modelPath);
    lua_setfield(L, -2, "modelPath");
    pushText(L, model->texturePath);
    lua_setfield(L, -2, "texturePath");
    lua_pushinteger(L, model->partId);
    lua_setfield(L, -2, "partId");
}

// Accepts three forms: nil for no model, a string as the model path, or a table with the fields by
// name. An empty string counts as nil, as in Entity::chrSetModel. A table made by pushModel can be
// passed back in.
std::shared_ptr<ModelInfo> modelArg(lua_State* L, int index) {
    if (isNil(L, index)) return nullptr;
    if (!lua_istable(L, index)) {
        const std::string path = text(L, index);
        return path.empty() ? nullptr : std::make_shared<ModelInfo>(path, "", 0);
    }
    auto model = std::make_shared<ModelInfo>();
    // Each lua_getfield leaves its value on the stack until the single pop of three below, so
    // index has to be an absolute position; a negative one would shift with every push.
    lua_getfield(L, index, "modelPath");
    // A field that is absent or not a string keeps ModelInfo's default; a number passes
    // lua_isstring and is taken as text.
    if (lua_isstring(L, -1)) model->modelPath = lua_tostring(L, -1);
    lua_getfield(L, index, "texturePath");
    if (lua_isstring(L, -1)) model->texturePath = lua_tostring(L, -1);
    lua_getfield(L, index, "partId");
    model->partId = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 3);
    return model;
}

void pushIds(lua_State* L, const std::vector<std::int64_t>& ids) {
    lua_createtable(L, static_cast<int>(ids.size()), 0);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        lua_pushinteger(L, ids[i]);
        // Lua arrays start at 1: ids {-1, -2} become t[1] = -1 and t[2] = -2. lua_rawseti pops the
        // value it stores.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

// A no-argument operation of the entity.
template <void (Entity::*Op)()>
int entityCall(lua_State* L) {
    (self<Entity>(L).*Op)();
    return 0;
}

int enAvtActionHandleSet(lua_State* L) {
    auto* animator = dynamic_cast<engine::Animator*>(LuaObjects::to(L, 2));
    self<Entity>(L).avtActionHandleSet(animator);
    return 0;
}
int enAvtSyncMovement(lua_State* L) {
    // The movement object is opaque to the core; scripts pass what the entity kind expects.
    self<Entity>(L).avtSyncMovement({}, lua_isnoneornil(L, 3) ? false : boolean(L, 3));
    return 0;
}
int enChmGetPaperdollActiveObj(lua_State* L) {
    LuaObjects::push(L, self<Entity>(L).chmGetPaperdollActiveObj());
    return 1;
}
int enChrGetModel(lua_State* L) {
    pushModel(L, self<Entity>(L).chrGetModel(static_cast<int>(integer(L, 2))));
    return 1;
}
int enChrGetModelPath(lua_State* L) {
    pushText(L, self<Entity>(L).chrGetModelPath(static_cast<int>(integer(L, 2))));
    return 1;
}
int enChrGetModelPaths(lua_State* L) {
    const auto paths = self<Entity>(L).chrGetModelPaths();
    // No value and an empty list stay distinct: Entity's own version returns nullopt, which reads
    // as nil, while an empty vector is still pushed as a list.
    if (!paths) return lua_pushnil(L), 1;
    pushTexts(L, *paths);
    return 1;
}
int enChrGetModels(lua_State* L) {
    const auto models = self<Entity>(L).chrGetModels();
    lua_createtable(L, static_cast<int>(models.size()), 0);
    for (std::size_t i = 0; i < models.size(); ++i) {
        // Empty slots are stored as nil and leave holes: models A, null, B give t[1] and t[3]
        // only, so a script should not depend on # or ipairs to reach them all.
        pushModel(L, models[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}
int enChrGetType(lua_State* L) {
    pushText(L, self<Entity>(L).chrGetType());
    return 1;
}
int enChrSetModel(lua_State* L) {
    auto& entity = self<Entity>(L);
    const int part = static_cast<int>(integer(L, 2));
    // The slot comes from argument 2; a partId inside the model table does not choose it. Without
    // argument 4 no chrUpdatePaperdoll runs, so a script can set several parts and refresh on the
    // last.
    auto model = modelArg(L, 3);
    lua_pushboolean(
        L, entity.chrSetModel(part, std::move(model), lua_isnoneornil(L, 4) ? false : boolean(L, 4)));
    return 1;
}
int enGetHpPoint(lua_State* L) {
    pushPoint(L, self<Entity>(L).getHpPoint());
    return 1;
}
int enIsHideModel(lua_State* L) {
    lua_pushboolean(L, self<Entity>(L).isHideModel());
    return 1;
}

int getEntityId(lua_State* L) {
    // The numeric registry id, bound without a setter; the writable property id is the separate
    // text in masterId.
    lua_pushinteger(L, self<Entity>(L).entityId());
    return 1;
}
int getIsEnterWorld(lua_State* L) {
    lua_pushboolean(L, self<Entity>(L).isEnterWorld());
    return 1;
}
int getTransform(lua_State* L) {
    LuaObjects::push(L, self<Entity>(L).getTransform());
    return 1;
}
int getId(lua_State* L) {
    pushText(L, self<Entity>(L).id());
    return 1;
}
int setId(lua_State* L) {
    self<Entity>(L).setId(text(L, 2));
    return 0;
}
int getIsDead(lua_State* L) {
    lua_pushboolean(L, self<Entity>(L).isDead);
    return 1;
}
int setIsDead(lua_State* L) {
    self<Entity>(L).isDead = boolean(L, 2);
    return 0;
}
int getDefaultAnimState(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(self<Entity>(L).defaultAnimState));
    return 1;
}
int setDefaultAnimState(lua_State* L) {
    self<Entity>(L).defaultAnimState = static_cast<AnimState>(integer(L, 2));
    return 0;
}
int getLastPosition(lua_State* L) {
    pushPoint(L, self<Entity>(L).lastPosition());
    return 1;
}
int setLastPosition(lua_State* L) {
    // For a plain Entity the stored value is read back only when there is no transform: with the
    // transform at (5, 0, 0), storing (1, 0, 0) still reads as (5, 0, 0).
    self<Entity>(L).setLastPosition(point(L, 2));
    return 0;
}

int avCanLockByPlayer(lua_State* L) {
    auto* locker = dynamic_cast<Avatar*>(LuaObjects::to(L, 2));
    lua_pushboolean(L,
                    self<Avatar>(L).canLockByPlayer(locker, lua_isnoneornil(L, 3) ? false : boolean(L, 3)));
    return 1;
}
int avGetLockBody(lua_State* L) {
    pushLock(L, self<Avatar>(L).getLockBody());
    return 1;
}
int avGetLockData(lua_State* L) {
    pushLock(L, self<Avatar>(L).getLockData(text(L, 2)));
    return 1;
}
int avGetLockTransform(lua_State* L) {
    pushLocks(L, self<Avatar>(L).getLockTransform());
    return 1;
}
int avHasNameCard(lua_State* L) {
    lua_pushboolean(L, self<Avatar>(L).hasNameCard());
    return 1;
}
int avOnFini(lua_State* L) {
    self<Avatar>(L).onFini();
    return 0;
}
// Bound again under Avatar although Entity has the same name; this one raises an argument error
// for an entity that is not an Avatar.
int avChrOnBecameVisible(lua_State* L) {
    self<Avatar>(L).chrOnBecameVisible();
    return 0;
}
int avChrOnBecameInvisible(lua_State* L) {
    self<Avatar>(L).chrOnBecameInvisible();
    return 0;
}
int getPosition(lua_State* L) {
    pushPoint(L, self<Avatar>(L).position());
    return 1;
}
int setPosition(lua_State* L) {
    self<Avatar>(L).setPosition(point(L, 2));
    return 0;
}
int getDirection(lua_State* L) {
    pushPoint(L, self<Avatar>(L).direction());
    return 1;
}
int setDirection(lua_State* L) {
    self<Avatar>(L).setDirection(point(L, 2));
    return 0;
}

// The registry's operations take the registry as their first argument, as its instance methods do.
EntityManager& registry(lua_State* L) {
    auto* manager = dynamic_cast<EntityManager*>(LuaObjects::to(L, 1));
    if (!manager) throw ArgumentError("argument #1: the entity manager expected");
    return *manager;
}
// Does what self does, but for an object at a chosen index, and names that index in the error. The
// result is never null.
Entity* entityArg(lua_State* L, int index) {
    auto* entity = dynamic_cast<Entity*>(LuaObjects::to(L, index));
    if (!entity) throw ArgumentError("argument #" + std::to_string(index) + ": a live entity expected");
    return entity;
}

int emGetEntity(lua_State* L) {
    LuaObjects::push(L, registry(L).getEntity(integer(L, 2)));
    return 1;
}
int emDestroyEntity(lua_State* L) {
    lua_pushboolean(L, registry(L).destroyEntity(integer(L, 2)));
    return 1;
}
int emGetAllEntities(lua_State* L) {
    pushIds(L, registry(L).getAllEntities());
    return 1;
}
int emRelease(lua_State* L) {
    registry(L).release();
    return 0;
}
int emPushEntity(lua_State* L) {
    auto& manager = registry(L);
    Entity* entity = entityArg(L, 2);
    std::int64_t id = entity->entityId();
    manager.pushEntity(id, *entity);
    lua_pushinteger(L, id);
    return 1;
}
int emPopEntity(lua_State* L) {
    registry(L).popEntity(*entityArg(L, 2));
    return 0;
}
int emCreateEntity(lua_State* L) {
    auto& manager = registry(L);
    auto* original = dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 2));
    if (!original) throw ArgumentError("argument #2: a template object expected");
    LuaObjects::push(L, manager.createEntity(*original, LuaObjects::transformOf(LuaObjects::to(L, 3))));
    return 1;
}
int emCreateEntitySync(lua_State* L) {
    auto& manager = registry(L);
    auto* dummy = dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 2));
    const std::string type = text(L, 3);
    std::shared_ptr<LuaFunction> done = luaarg::function(L, 4);
    Callback<Entity*> callback;
    // Without a function the callback stays empty, and enterWorld tests for that before calling.
    if (done)
        callback = [done](Entity* entity) {
            // The call comes at the end of a frame at the earliest, so the Lua manager is looked
            // up then and skipped if there is none; the function is released either way, after its
            // one use.
            if (auto* lua = ManagerRegistry::Get<LuaManager>(LuaManager::kName))
                lua->CallFunctionP(done, entity);
            done->Release();
        };
    manager.createEntitySync(dummy, type, std::move(callback));
    return 0;
}
int emEntities(lua_State* L) {
    const auto& entities = registry(L).entities();
    lua_createtable(L, static_cast<int>(entities.size()), 0);
    lua_Integer n = 0;
    for (const auto& e : entities) {
        // The counter advances for each entry, so one whose entity is gone still takes up its
        // index; getAllEntities drops such entries when it rebuilds its list.
        LuaObjects::push(L, e.get());
        lua_rawseti(L, -2, ++n);
    }
    return 1;
}
int emDestroyEntityPosMap(lua_State* L) {
    const auto& positions = registry(L).DestroyEntityPosMap();
    lua_createtable(L, 0, static_cast<int>(positions.size()));
    for (const auto& [id, position] : positions) {
        pushPoint(L, position);
        // Keyed by entity id, not by position: the place recorded for id -3 is found at t[-3].
        // Scripts need pairs rather than ipairs to walk negative keys.
        lua_rawseti(L, -2, id);
    }
    return 1;
}
// `EntityManager.instance`: the live registry, or nil.
int emInstance(lua_State* L) {
    LuaObjects::push(L, EntityManager::instance());
    return 1;
}

int emPushVisibleEntity(lua_State* L) {
    // Static in C++, so the id is argument 1 here rather than 2, and the call works with no
    // registry alive.
    EntityManager::PushVisibleEntity(integer(L, 1));
    return 0;
}
int emPopVisibleEntity(lua_State* L) {
    EntityManager::PopVisibleEntity(integer(L, 1));
    return 0;
}
int emVisibleEntities(lua_State* L) {
    pushIds(L, EntityManager::VisibleEntities());
    return 1;
}
int emIsVisible(lua_State* L) {
    lua_pushboolean(L, EntityManager::isVisible(integer(L, 1)));
    return 1;
}

}  // namespace

// Leaves one table on the stack, holding the lock's values at this moment. Each lua_setfield pops
// the value just pushed above the table, so a new field needs the same pair of calls; 6 is only a
// size hint.
void pushLock(lua_State* L, const LockData& lock) {
    lua_createtable(L, 0, 6);
    pushText(L, lock.lockId);
    lua_setfield(L, -2, "lockId");
    lua_pushinteger(L, lock.entityId);
    lua_setfield(L, -2, "entityId");
    LuaObjects::push(L, lock.target.get());
    lua_setfield(L, -2, "target");
    pushPoint(L, lock.targetPos);
    lua_setfield(L, -2, "targetPos");
    lua_pushboolean(L, lock.usePos);
    lua_setfield(L, -2, "usePos");
    pushText(L, lock.lockPartIdx);
    lua_setfield(L, -2, "lockPartIdx");
}

// Keeps the order of the vector, with locks[0] at index 1; an empty vector gives an empty table,
// not nil.
void pushLocks(lua_State* L, const std::vector<LockData>& locks) {
    lua_createtable(L, static_cast<int>(locks.size()), 0);
    for (std::size_t i = 0; i < locks.size(); ++i) {
        pushLock(L, locks[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

void bindEntityClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("Entity", "Entity")
        .function("avtActionHandleSet", enAvtActionHandleSet)
        .function("avtSyncMovement", enAvtSyncMovement)
        .function("chmGetPaperdollActiveObj", enChmGetPaperdollActiveObj)
        .function("chmOnAwake", entityCall<&Entity::chmOnAwake>)
        .function("chmOnDestroy", entityCall<&Entity::chmOnDestroy>)
        .function("chmOnStart", entityCall<&Entity::chmOnStart>)
        .function("chmOnUpdate", entityCall<&Entity::chmOnUpdate>)
        .function("chrCleanModel", entityCall<&Entity::chrCleanModel>)
        .function("chrGetModel", enChrGetModel)
        .function("chrGetModelPath", enChrGetModelPath)
        .function("chrGetModelPaths", enChrGetModelPaths)
        .function("chrGetModels", enChrGetModels)
        .function("chrGetType", enChrGetType)
        .function("chrOnBecameInvisible", entityCall<&Entity::chrOnBecameInvisible>)
        .function("chrOnBecameVisible", entityCall<&Entity::chrOnBecameVisible>)
        .function("chrOnEnterWorld", entityCall<&Entity::chrOnEnterWorld>)
        .function("chrOnLeaveWorld", entityCall<&Entity::chrOnLeaveWorld>)
        .function("chrSetModel", enChrSetModel)
        .function("chrUpdatePaperdoll", entityCall<&Entity::chrUpdatePaperdoll>)
        .function("getHpPoint", enGetHpPoint)
        .function("isHideModel", enIsHideModel)
        .property("defaultAnimState", getDefaultAnimState, setDefaultAnimState)
        .property("id", getId, setId)
        .property("isDead", getIsDead, setIsDead)
        .property("lastPosition", getLastPosition, setLastPosition)
        .property("entityId", getEntityId)
        .property("getTransform", getTransform)
        .property("isEnterWorld", getIsEnterWorld);
    b.beginClass("Avatar", "Avatar")
        .inherits("Entity")
        .function("canLockByPlayer", avCanLockByPlayer)
        .function("chrOnBecameInvisible", avChrOnBecameInvisible)
        .function("chrOnBecameVisible", avChrOnBecameVisible)
        .function("getLockBody", avGetLockBody)
        .function("getLockData", avGetLockData)
        .function("getLockTransform", avGetLockTransform)
        .function("hasNameCard", avHasNameCard)
        .function("onFini", avOnFini)
        .property("position", getPosition, setPosition)
        .property("direction", getDirection, setDirection);
    b.beginClass("EntityManager", "EntityManager")
        .function("PopVisibleEntity", emPopVisibleEntity)
        .function("PushVisibleEntity", emPushVisibleEntity)
        .function("VisibleEntities", emVisibleEntities)
        .function("isVisible", emIsVisible)
        .function("createEntity", emCreateEntity)
        .function("createEntitySync", emCreateEntitySync)
        .function("destroyEntity", emDestroyEntity)
        .function("getAllEntities", emGetAllEntities)
        .function("getEntity", emGetEntity)
        .function("popEntity", emPopEntity)
        .function("pushEntity", emPushEntity)
        .function("release", emRelease)
        .property("entities", emEntities)
        .property("DestroyEntityPosMap", emDestroyEntityPosMap);
    b.endClass();
    // emInstance asks for the instance when it runs, so scripts get the manager that is alive
    // then, not one captured at binding.
    LuaBinder::classInstance(L, "EntityManager", emInstance);
}

}  // namespace game
