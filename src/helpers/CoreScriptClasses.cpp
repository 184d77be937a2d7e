/*
 * Opens the game events, the pooled object class and the client configuration constants to Lua
 * scripts. The small functions share one pattern: take the object from argument 1, act on it, and
 * return how many results they pushed. bindCoreClasses hands them to the binder and is the one
 * entry point.
 */
#include "helpers/CoreScriptClasses.h"

#include <lua.hpp>

#include <array>
#include <utility>

#include "core/GameEvents.h"
#include "core/ObjectCache.h"
#include "engine/Transform.h"
#include "helpers/ClientConfigConstants.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;

// Names and values come from the same list macro, so an event added to that list reaches scripts
// without an edit here. The array is sized by GameEventsCount, and a list longer than that count
// does not compile.
constexpr std::array<std::pair<const char*, int>, GameEventsCount> kGameEvents{{
#define GAME_EVENT_PAIR(name) {#name, static_cast<int>(GameEvents::name)},
    GAME_EVENTS_LIST(GAME_EVENT_PAIR)
#undef GAME_EVENT_PAIR
}};

// Argument 1 is the pooled object (scripts call these as its methods).
int cacheInit(lua_State* L) {
    object<ObjectCache>(L).objInit(text(L, 2));
    return 0;
}
int cacheReset(lua_State* L) {
    object<ObjectCache>(L).objReset();
    return 0;
}
int cacheEnable(lua_State* L) {
    object<ObjectCache>(L).objEnable();
    return 0;
}
int cacheDisable(lua_State* L) {
    // A nil second argument passes a null transform; any other value is resolved from a script
    // object to its transform.
    object<ObjectCache>(L).objDisable(isNil(L, 2) ? nullptr : LuaObjects::transformOf(LuaObjects::to(L, 2)));
    return 0;
}
int cacheKey(lua_State* L) {
    pushText(L, object<ObjectCache>(L).objKey);
    return 1;
}
int cacheSetKey(lua_State* L) {
    object<ObjectCache>(L).objKey = text(L, 2);
    return 0;
}
int cacheUsing(lua_State* L) {
    lua_pushboolean(L, object<ObjectCache>(L).isUsing);
    return 1;
}
int cacheSetUsing(lua_State* L) {
    object<ObjectCache>(L).isUsing = boolean(L, 2);
    return 0;
}
int cacheTrans(lua_State* L) {
    LuaObjects::push(L, object<ObjectCache>(L).mTrans);
    return 1;
}

// The dynamic_cast also accepts classes derived from ObjectCache, so pooled objects of a more
// specific type match this kind too.
bool isObjectCache(const engine::Object& o) {
    return dynamic_cast<const ObjectCache*>(&o) != nullptr;
}

}  // namespace

// The name given to bindKind must stay equal to the class name given to beginClass, as both
// describe one script type. mTrans is bound with a getter alone, while objKey and isUsing can also
// be written.
void bindCoreClasses(lua_State* L) {
    LuaBinder b(L);
    b.enumeration("GameEvents", kGameEvents);
    b.beginClass("ObjectCache", "ObjectCache")
        .function("objInit", cacheInit)
        .function("objReset", cacheReset)
        .function("objEnable", cacheEnable)
        .function("objDisable", cacheDisable)
        .property("objKey", cacheKey, cacheSetKey)
        .property("isUsing", cacheUsing, cacheSetUsing)
        .property("mTrans", cacheTrans);
    b.endClass();
    LuaObjects::bindKind("ObjectCache", isObjectCache);
    bindClientConfigConstants(L);
}

}  // namespace game
