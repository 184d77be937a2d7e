/*
 * Lets Lua scripts drive the minimap. Each small function reads its arguments from the Lua stack,
 * works on the MiniMap in slot 1 and returns how many values it pushed, as Lua expects of a C
 * function. bindMinimapClasses registers these functions under their script names, with getter and
 * setter templates covering the plain float, bool and string members. The two helper entries take
 * no receiver: one asks the current MiniMap instance, the other calls AreaViewHelper directly.
 */
#include "battle/flow/minimap/MinimapScriptClasses.h"

#include <lua.hpp>

#include "battle/flow/ai/AreaViewHelper.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/entity/Avatar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;

MiniMap& self(lua_State* L) {
    return object<MiniMap>(L, 1);
}

// Nil gives null, and so does an object that is not a T, because of the dynamic_cast. A script
// passing the wrong kind of object is therefore treated as if it had passed none.
template <class T>
T* optObject(lua_State* L, int index) {
    return isNil(L, index) ? nullptr : dynamic_cast<T*>(LuaObjects::to(L, index));
}

// Slots 2, 4 and 5 (transform, text, avatar) may be nil and become null or an empty string. The
// point in slot 3 has no such test and is read as it stands. The text the call returns goes back
// to the script.
int createPoint(lua_State* L) {
    pushText(L,
             self(L).CreatePointToMinimap(optObject<engine::Transform>(L, 2), point(L, 3),
                                          isNil(L, 4) ? std::string() : text(L, 4), optObject<Avatar>(L, 5)));
    return 1;
}
int removePoint(lua_State* L) {
    self(L).RemovePointFromMinimap(isNil(L, 2) ? std::string() : text(L, 2));
    return 0;
}
int pdUpdate(lua_State* L) {
    self(L).msgMiniPdUpdate(integer(L, 2), isNil(L, 3) ? std::string() : text(L, 3));
    return 0;
}
int triggerEnter(lua_State* L) {
    self(L).msgSceneTriggerEnter(integer(L, 2), point(L, 3));
    return 0;
}
int triggerLeave(lua_State* L) {
    self(L).msgSceneTriggerLeave(integer(L, 2));
    return 0;
}
int create(lua_State* L) {
    self(L).msgMiniCreate(optObject<Avatar>(L, 2));
    return 0;
}
int destroy(lua_State* L) {
    self(L).msgMiniDestroy(integer(L, 2));
    return 0;
}
int clean(lua_State* L) {
    self(L).onClean();
    return 0;
}
int centre(lua_State* L) {
    pushPoint(L, self(L).centertPointPosition3D());
    return 1;
}

// The member pointer is a template argument because Lua takes a plain function pointer, which has
// no room for a captured field. Each member thus gets its own instantiation.
template <float MiniMap::*Field>
int getFloat(lua_State* L) {
    lua_pushnumber(L, self(L).*Field);
    return 1;
}
// The value is narrowed to float, so a script that writes 0.1 reads back roughly 0.100000001.
// Compare such properties with a tolerance.
template <float MiniMap::*Field>
int setFloat(lua_State* L) {
    self(L).*Field = static_cast<float>(number(L, 2));
    return 0;
}
template <bool MiniMap::*Field>
int getFlag(lua_State* L) {
    lua_pushboolean(L, self(L).*Field);
    return 1;
}
template <bool MiniMap::*Field>
int setFlag(lua_State* L) {
    self(L).*Field = boolean(L, 2);
    return 0;
}
template <std::string MiniMap::*Field>
int getText(lua_State* L) {
    pushText(L, self(L).*Field);
    return 1;
}
// Assigning nil clears the text to an empty string.
template <std::string MiniMap::*Field>
int setText(lua_State* L) {
    self(L).*Field = isNil(L, 2) ? std::string() : text(L, 2);
    return 0;
}
int getType(lua_State* L) {
    lua_pushinteger(L, self(L).mmType);
    return 1;
}
// Only the two known kinds; another number keeps the kind.
int setType(lua_State* L) {
    const auto kind = integer(L, 2);
    // The number is compared as it was read, before the cast to int. A rejected number raises no
    // error, so a script sees the refusal only by reading mmType back.
    if (kind == MiniMap::MMT_PLAYER_FIXED || kind == MiniMap::MMT_PLAYER_MOVE)
        self(L).mmType = static_cast<int>(kind);
    return 0;
}
int getFightCount(lua_State* L) {
    LuaObjects::push(L, self(L).FightCountParentObj.get());
    return 1;
}
// Nil clears the reference, and so does any object that is not a GameObject.
int setFightCount(lua_State* L) {
    self(L).FightCountParentObj = optObject<engine::GameObject>(L, 2);
    return 0;
}
int getMapImg(lua_State* L) {
    LuaObjects::push(L, self(L).mapImg.get());
    return 1;
}
int getInstance(lua_State* L) {
    LuaObjects::push(L, MiniMap::instance());
    return 1;
}

// The script helper's entries: the map's centre in the world (the origin without a minimap) and the
// view sets' update.
int helperCentre(lua_State* L) {
    const MiniMap* map = MiniMap::instance();
    pushPoint(L, map ? map->centertPointPosition3D() : glm::vec3(0.0f));
    return 1;
}
int helperUpdateView(lua_State*) {
    AreaViewHelper::UpdatePlayerView();
    return 0;
}

}  // namespace

// Members go to the class begun last, so a new entry must stand under the right beginClass.
// Properties given only a getter, such as miniMapScaleRatio, isInit, isOver and mapImg, have no
// setter registered here.
void bindMinimapClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("MiniMap", "MiniMap")
        .function("CreatePointToMinimap", createPoint)
        .function("RemovePointFromMinimap", removePoint)
        .function("msgMiniPdUpdate", pdUpdate)
        .function("msgSceneTriggerEnter", triggerEnter)
        .function("msgSceneTriggerLeave", triggerLeave)
        .function("msgMiniCreate", create)
        .function("msgMiniDestroy", destroy)
        .function("onClean", clean)
        .function("centertPointPosition3D", centre)
        .property("isTur", getFlag<&MiniMap::isTur>, setFlag<&MiniMap::isTur>)
        .property("FightCountParentObj", getFightCount, setFightCount)
        .property("uiSize", getFloat<&MiniMap::uiSize>, setFloat<&MiniMap::uiSize>)
        .property("mmType", getType, setType)
        .property("miniMapScaleRatio", getFloat<&MiniMap::miniMapScaleRatio>)
        .property("miniMapShadowScaleRatio", getFloat<&MiniMap::miniMapShadowScaleRatio>,
                  setFloat<&MiniMap::miniMapShadowScaleRatio>)
        .property("coinImg", getText<&MiniMap::coinImg>, setText<&MiniMap::coinImg>)
        .property("ddImg", getText<&MiniMap::ddImg>, setText<&MiniMap::ddImg>)
        .property("isInit", getFlag<&MiniMap::isInit>)
        .property("isOver", getFlag<&MiniMap::isOver>)
        .property("mapImg", getMapImg);
    b.beginClass("Ostrevel.LuaHelper")
        .function("MiniMapcentertPointPosition3D", helperCentre)
        .function("AreaViewHelperUpdatePlayerView", helperUpdateView);
    b.endClass();
    LuaBinder::classInstance(L, "MiniMap", getInstance);
}

}  // namespace game
