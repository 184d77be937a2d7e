/*
 * Exposes AdIconContent to Lua through free functions that bindClasses hands to a LuaBinder. Each
 * function gets its panel from the Lua state, reads script values from stack index 2 on, and
 * returns the number of results it pushed: 1 for the getters, 0 for the others. The element
 * references share one getter and one setter template, instantiated per field.
 */
#include "screens/activity/EventScriptClasses.h"

#include <lua.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"
#include "lua/Util.h"
#include "screens/activity/AdIconContent.h"

namespace game {
namespace {

using namespace luaarg;
using A = AdIconContent;

// The member pointer is a template argument, so each field gets a plain function without captures,
// which is what Lua takes as a C function.
template <class T, engine::Ref<T> A::*Field>
int getRef(lua_State* L) {
    LuaObjects::push(L, (object<A>(L).*Field).get());
    return 1;
}
// Nil, or an object of another kind, clears the field.
template <class T, engine::Ref<T> A::*Field>
int setRef(lua_State* L) {
    object<A>(L).*Field = isNil(L, 2) ? nullptr : dynamic_cast<T*>(LuaObjects::to(L, 2));
    return 0;
}

// Whether the panel has a click action.
int getMethod(lua_State* L) {
    lua_pushboolean(L, static_cast<bool>(object<A>(L).curmethod));
    return 1;
}
// A script function becomes the click action; nil clears it.
int setMethod(lua_State* L) {
    auto& panel = object<A>(L);
    const auto fn = isNil(L, 2) ? nullptr : function(L, 2);
    // The closure holds its own copy of fn for as long as curmethod keeps it. An empty fn gives an
    // empty Callback, after which getMethod pushes false.
    panel.curmethod = fn ? Callback<>([fn] { Util::CallMethodP(fn); }) : Callback<>{};
    return 0;
}

// A nil at index 3 counts as 0.
int refresh(lua_State* L) {
    object<A>(L).uiRefresh(text(L, 2), isNil(L, 3) ? 0 : integer(L, 3));
    return 0;
}

int gotoBtn(lua_State* L) {
    object<A>(L).ActiveGotoBtn();
    return 0;
}

}  // namespace

void EventScriptClasses::bindClasses(lua_State* L) {
    using engine::GameObject;
    using engine::Transform;
    using engine::ui::Image;
    using engine::ui::Text;
    LuaBinder b(L);
    b.beginClass("AdIconContent", "AdIconContent")
        .function("uiRefresh", refresh)
        .function("ActiveGotoBtn", gotoBtn)
        .property("curmethod", getMethod, setMethod)
        .property("AdActiveIcon", getRef<Image, &A::AdActiveIcon>, setRef<Image, &A::AdActiveIcon>)
        .property("InitComponentParent", getRef<Transform, &A::InitComponentParent>,
                  setRef<Transform, &A::InitComponentParent>)
        .property("textprefab", getRef<GameObject, &A::textprefab>, setRef<GameObject, &A::textprefab>)
        .property("btnprefab", getRef<GameObject, &A::btnprefab>, setRef<GameObject, &A::btnprefab>)
        .property("Timepart", getRef<GameObject, &A::Timepart>, setRef<GameObject, &A::Timepart>)
        .property("TimeCount", getRef<Text, &A::TimeCount>, setRef<Text, &A::TimeCount>)
        .property("MaskIcon", getRef<GameObject, &A::MaskIcon>, setRef<GameObject, &A::MaskIcon>);
}

}  // namespace game
