/*
 * Exposes the window base class to Lua as the table "Window". Templates over member function
 * pointers turn the window's hooks into plain functions that Lua can call, and hand-written
 * getters and setters do the same for its fields. Each of them finds the window in argument 1,
 * converts what follows, forwards to the window and returns how many results it left on the Lua
 * stack. bindWindowClass registers them under their script names, adds the constants and then
 * registers the test that tells windows from other objects.
 */
#include "ui/WindowScripts.h"

#include <lua.hpp>

#include "base/Errors.h"
#include "engine/GameObject.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"
#include "ui/Window.h"

namespace game {
namespace {

using namespace luaarg;

// Argument 1 is the window (scripts call these as its methods).
Window& self(lua_State* L) {
    return object<Window>(L);
}
// The hook is a template argument, not a captured value, so each instantiation is a separate
// stateless function that fits lua_CFunction.
template <void (Window::*Hook)()>
int hook(lua_State* L) {
    (self(L).*Hook)();
    return 0;
}
// The hide hooks take the window that opens above (nil for none).
template <void (Window::*Hook)(engine::GameObject*)>
int hideHook(lua_State* L) {
    // An object that is not a GameObject casts to null, so the hook sees it just as it sees nil.
    auto* opening = isNil(L, 2) ? nullptr : dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 2));
    (self(L).*Hook)(opening);
    return 0;
}
int onCancel(lua_State* L) {
    lua_pushboolean(L, self(L).onCancelTriggerFunc());
    return 1;
}
// A script hands its parameters over as a table; only the core builds a window's native parameters.
template <void (Window::*Native)(const WindowParams*),
          void (Window::*Scripted)(const std::shared_ptr<LuaTable>&)>
int withParams(lua_State* L) {
    // Nil goes to the native overload as a null pointer, a table to the scripted one. The native
    // side therefore never gets real parameters from a script.
    if (isNil(L, 2))
        (self(L).*Native)(nullptr);
    else
        (self(L).*Scripted)(table(L, 2));
    return 0;
}
// Unlike withParams, nil stays on the scripted side as a null table pointer: open(nil) runs
// Window::open, openLua(nil) runs Window::openLua.
template <void (Window::*Scripted)(const std::shared_ptr<LuaTable>&)>
int withTable(lua_State* L) {
    (self(L).*Scripted)(isNil(L, 2) ? nullptr : table(L, 2));
    return 0;
}
int close(lua_State* L) {
    // Nil counts as false; it is tested first so that boolean() is not asked to read it.
    self(L).close(!isNil(L, 2) && boolean(L, 2));
    return 0;
}

int state(lua_State* L) {
    lua_pushinteger(L, static_cast<int>(self(L).state));
    return 1;
}
int setState(lua_State* L) {
    const int value = int32(L, 2);
    // The check holds only while OPEN is the lowest and HIDE the highest state with no gaps
    // between them; a state added outside that range would be refused here. It runs before the
    // assignment, so a bad number leaves the window's state alone.
    if (value < int(WindowState::OPEN) || value > int(WindowState::HIDE))
        throw ArgumentError("argument #2: no window state " + std::to_string(value));
    self(L).state = static_cast<WindowState>(value);
    return 0;
}
int closeAll(lua_State* L) {
    lua_pushboolean(L, self(L).CloseAll);
    return 1;
}
int setCloseAll(lua_State* L) {
    self(L).CloseAll = boolean(L, 2);
    return 0;
}
int tween(lua_State* L) {
    lua_pushinteger(L, static_cast<int>(self(L).WindowTween));
    return 1;
}
int setTween(lua_State* L) {
    const int value = int32(L, 2);
    // The same kind of range check as in setState, with NONE and DROP_DOWN as the ends.
    if (value < int(TweenType::NONE) || value > int(TweenType::DROP_DOWN))
        throw ArgumentError("argument #2: no tween type " + std::to_string(value));
    self(L).WindowTween = static_cast<TweenType>(value);
    return 0;
}
int windowName(lua_State* L) {
    pushText(L, self(L).windowName());
    return 1;
}
int setWindowName(lua_State* L) {
    self(L).setWindowName(text(L, 2));
    return 0;
}

// Leaves one new table on top of the stack. Each number is pushed above the table, hence index -2,
// and lua_setfield pops it again.
void pushColor(lua_State* L, const glm::vec4& color) {
    lua_createtable(L, 0, 4);
    const std::pair<const char*, float> parts[] = {
        {"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
    for (const auto& [name, value] : parts) {
        lua_pushnumber(L, value);
        lua_setfield(L, -2, name);
    }
}
// The table is a copy: a script that changes a channel in it must assign the table back to
// MaskColor for the window to see it.
int maskColor(lua_State* L) {
    pushColor(L, self(L).MaskColor);
    return 1;
}
int setMaskColor(lua_State* L) {
    if (!lua_istable(L, 2)) throw ArgumentError("argument #2: a colour table expected");
    // Starting from the present colour makes every channel optional: {a = 0.5} changes the alpha
    // and keeps r, g and b. The result is stored only after the loop, so a read that throws part
    // way leaves the window's colour as it was.
    glm::vec4 color = self(L).MaskColor;
    const std::pair<const char*, float*> parts[] = {
        {"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}};
    for (const auto& [name, value] : parts) {
        lua_getfield(L, 2, name);
        if (!lua_isnil(L, -1)) *value = static_cast<float>(number(L, -1));
        // Pops the channel's value, nil or not, so the stack is level again before the next one.
        lua_pop(L, 1);
    }
    self(L).MaskColor = color;
    return 0;
}

bool isWindow(const engine::Object& o) {
    return dynamic_cast<const Window*>(&o) != nullptr;
}

}  // namespace

void bindWindowClass(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("Window", "Window")
        .function("onCancelTriggerFunc", onCancel)
        .function("open", withParams<&Window::open, &Window::openLua>)
        .function("openLua", withTable<&Window::openLua>)
        .function("resetDefaultSelected", hook<&Window::resetDefaultSelected>)
        .function("update", withParams<&Window::update, &Window::updateLua>)
        .function("updateLua", withTable<&Window::updateLua>)
        .function("close", close)
        .function("justShow", hook<&Window::justShow>)
        .function("noChangeShow", hook<&Window::noChangeShow>)
        .function("ChangeShowHigh", hook<&Window::ChangeShowHigh>)
        .function("ChangeShowEqual", hook<&Window::ChangeShowEqual>)
        .function("justHidden", hideHook<&Window::justHidden>)
        .function("ChangeOpenOtherHigh", hideHook<&Window::ChangeOpenOtherHigh>)
        .function("NochangeOpenOther", hideHook<&Window::NochangeOpenOther>)
        .function("ChangeOpenOtherEqual", hideHook<&Window::ChangeOpenOtherEqual>)
        .function("destroy", hook<&Window::destroy>)
        .function("OpenAnimationFinished", hook<&Window::OpenAnimationFinished>)
        .function("CloseAnimationFinished", hook<&Window::CloseAnimationFinished>)
        .property("state", state, setState)
        .property("CloseAll", closeAll, setCloseAll)
        .property("WindowTween", tween, setTween)
        .property("MaskColor", maskColor, setMaskColor)
        .property("windowName", windowName, setWindowName)
        .numberConstant("WINDOW_MASK_ALPHA", Window::WINDOW_MASK_ALPHA);
    // Both colours are set by raw stack calls that expect the class table on top of the stack, so
    // they belong before endClass. They are copies made at binding time; a script that alters them
    // does not change the C++ constants.
    pushColor(L, Window::DefaultMaskColor);
    lua_setfield(L, -2, "DefaultMaskColor");
    pushColor(L, Window::BlueMaskColor);
    lua_setfield(L, -2, "BlueMaskColor");
    b.endClass();
    LuaObjects::bindKind("Window", isWindow);
}

}  // namespace game
