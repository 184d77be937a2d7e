/*
 * Exposes a few battle flow components to Lua scripts as classes with properties and functions.
 * Each binding is a plain Lua C function that fetches its component through self, reads its
 * arguments with the luaarg helpers and returns the number of values it pushed. bindFlowClasses
 * ties these functions to their script names and then binds the minimap classes as well, so one
 * call covers them all.
 */
#include "battle/flow/FlowScriptClasses.h"

#include <lua.hpp>

#include "base/Errors.h"
#include "battle/flow/FunctionTriggerHelper.h"
#include "battle/flow/cameras/CameraShare.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/flow/minimap/MinimapScriptClasses.h"
#include "engine/ui/Image.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;

// The cast gives null both for an object of another class and for a null result of the lookup, so
// both cases end in the same error before any member is touched.
template <class T>
T& self(lua_State* L) {
    auto* object = dynamic_cast<T*>(LuaObjects::to(L, 1));
    if (!object) throw ArgumentError("argument #1: a live component expected");
    return *object;
}

// The field is a template parameter because Lua takes plain functions without captured state; each
// property thus gets its own function.
template <int CameraShare::*Field>
int getInt(lua_State* L) {
    lua_pushinteger(L, self<CameraShare>(L).*Field);
    return 1;
}
template <int CameraShare::*Field>
int setInt(lua_State* L) {
    self<CameraShare>(L).*Field = static_cast<int>(integer(L, 2));
    return 0;
}
template <bool CameraShare::*Field>
int getFlag(lua_State* L) {
    lua_pushboolean(L, self<CameraShare>(L).*Field);
    return 1;
}
template <bool CameraShare::*Field>
int setFlag(lua_State* L) {
    self<CameraShare>(L).*Field = boolean(L, 2);
    return 0;
}
// Sizes and depth go through the component's checks; a refused value keeps the old one.
template <bool (CameraShare::*Setter)(int)>
int setChecked(lua_State* L) {
    (self<CameraShare>(L).*Setter)(static_cast<int>(integer(L, 2)));
    return 0;
}

int takePic(lua_State* L) {
    self<CameraShare>(L).TakePic();
    return 0;
}
int getImg(lua_State* L) {
    LuaObjects::push(L, self<CameraShare>(L).Img.get());
    return 1;
}
int setImg(lua_State* L) {
    // A value that is no Image casts to null, so it clears the picture instead of raising an
    // error.
    self<CameraShare>(L).Img = dynamic_cast<engine::ui::Image*>(LuaObjects::to(L, 2));
    return 0;
}
int getLogo(lua_State* L) {
    pushText(L, self<CameraShare>(L).logo);
    return 1;
}
int setLogo(lua_State* L) {
    // Nil is accepted here and empties the logo.
    self<CameraShare>(L).logo = isNil(L, 2) ? std::string() : text(L, 2);
    return 0;
}
int getSavepath(lua_State* L) {
    pushText(L, self<CameraShare>(L).savepath());
    return 1;
}
// The share file stays where the client puts it: scripts cannot point the write elsewhere.
int setSavepath(lua_State*) {
    // The setter exists so that an attempt to assign raises an error with a clear text.
    throw ArgumentError("CameraShare.savepath is read-only");
}

int attemptTrigger(lua_State* L) {
    self<FunctionTriggerHelper>(L).attemptTrigger(text(L, 2));
    return 0;
}

int switchScope(lua_State* L) {
    // Called without an object, so the flag is the first argument. With no CameraSmoothFollow
    // instance the script gets false.
    const bool open = boolean(L, 1);
    lua_pushboolean(
        L, CameraSmoothFollow::instance ? CameraSmoothFollow::instance->csfSwitchScope(open) : false);
    return 1;
}

}  // namespace

void bindFlowClasses(lua_State* L) {
    LuaBinder b(L);
    // These strings are what scripts write, spellings such as "picheigh" included, so changing one
    // breaks the scripts that use it.
    b.beginClass("CameraShare", "CameraShare")
        .function("TakePic", takePic)
        .property("Img", getImg, setImg)
        .property("depth", getInt<&CameraShare::depth>, setChecked<&CameraShare::setDepth>)
        .property("isaddlogo", getFlag<&CameraShare::isaddlogo>, setFlag<&CameraShare::isaddlogo>)
        .property("issave", getFlag<&CameraShare::issave>, setFlag<&CameraShare::issave>)
        .property("logo", getLogo, setLogo)
        .property("offsetx", getInt<&CameraShare::offsetx>, setInt<&CameraShare::offsetx>)
        .property("offsety", getInt<&CameraShare::offsety>, setInt<&CameraShare::offsety>)
        .property("picheigh", getInt<&CameraShare::picheigh>, setChecked<&CameraShare::setPicheigh>)
        .property("picwidth", getInt<&CameraShare::picwidth>, setChecked<&CameraShare::setPicwidth>)
        .property("savepath", getSavepath, setSavepath);
    b.beginClass("FunctionTriggerHelper", "FunctionTriggerHelper").function("attemptTrigger", attemptTrigger);
    b.beginClass("Ostrevel.LuaHelper").function("CameraSmoothFollowcsfSwitchScope", switchScope);
    b.endClass();
    bindMinimapClasses(L);
}

}  // namespace game
