/*
 * Exposes the script window and the script UI parts to Lua, with the enumerations that go with
 * them. Templates adapt the members that LuaWindow, LuaCommonUI and LuaUICacheObject share, and
 * bindShared registers them for each of the three; the other adapters serve a single class. In the
 * component methods argument 1 is the component, which object<T> fetches before the member is
 * called, so parameters start at 2. UI element lists reach scripts as newly built tables, so
 * adding or removing entries there does not change the component's own list.
 */
#include <lua.hpp>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaBindings.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaHelper.h"
#include "lua/LuaWindow.h"
#include "net/Player.h"
#include "protocol/room/RoomState.h"

namespace game {
namespace {

using namespace luaarg;

void pushElement(lua_State* L, const UIElementInfo& e) {
    // Room for seven named fields: name, set first, and the six in the array below.
    lua_createtable(L, 0, 7);
    pushText(L, e.name);
    lua_setfield(L, -2, "name");
    // An empty sprite name is replaced by a default LuaValue, so it goes out as no value instead
    // of as an empty text.
    const std::pair<const char*, LuaValue> fields[] = {
        {"go", LuaValue(e.go)},         {"sprite", e.sprite.empty() ? LuaValue() : LuaValue(e.sprite)},
        {"text", LuaValue(e.text)},     {"image", LuaValue(e.image)},
        {"button", LuaValue(e.button)}, {"transform", LuaValue(e.transform)}};
    for (const auto& [name, value] : fields) {
        // The value lands on top of the element table, which is why the table is at -2.
        // lua_setfield pops the value again, so after the loop the table alone is left for the
        // caller.
        luavalue::push(L, value);
        lua_setfield(L, -2, name);
    }
}
int elementNew(lua_State* L) {
    // A default element goes through the same pushElement, so a table made by a script has the
    // same layout as one read from a component.
    pushElement(L, UIElementInfo{});
    return 1;
}

// The members the script window and the script parts share (argument 1 is the component).
template <class T>
int getUIElement(lua_State* L) {
    luavalue::push(L, object<T>(L).getUIElement(text(L, 2), int32(L, 3)));
    return 1;
}
template <class T>
int getAllUIElements(lua_State* L) {
    const auto& elements = object<T>(L).getAllUIElements();
    lua_createtable(L, static_cast<int>(elements.size()), 0);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        pushElement(L, elements[i]);
        // Lua lists start at 1, so elements[0] is stored at index 1. The call pops the element
        // table and leaves the list on top for the next round.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}
template <class T>
int setLuaTable(lua_State* L) {
    object<T>(L).SetLuaTable(table(L, 2));
    return 0;
}
template <class T>
int onPlayUISound(lua_State* L) {
    // The default sound applies when the argument is left out or nil. A text that is passed takes
    // its place.
    object<T>(L).OnPlayUISound(lua_isnoneornil(L, 2) ? "ui_button_click" : text(L, 2));
    return 0;
}
template <class T>
int callLuaFunction(lua_State* L) {
    object<T>(L).CallLuaFunction(text(L, 2));
    return 0;
}
// The UI component helpers on the template's helper objects, in template order (nil for an object
// without one). The helper is a UI class above this layer: it is found by its registered name.
template <class T>
int uiElementHelpers(lua_State* L) {
    const auto& objects = object<T>(L).uiElementHelper;
    lua_createtable(L, static_cast<int>(objects.size()), 0);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Declared inside the loop so that it starts as null for each object; otherwise an object
        // without a helper would show the one found before it. An empty entry in objects skips the
        // search and keeps the null.
        engine::Component* helper = nullptr;
        if (engine::GameObject* go = objects[i].get())
            for (const auto& c : go->components())
                if (!helper && c->type().name == "UIComponentHelper") helper = c.get();
        // Pushed even when null, so that slot i + 1 still belongs to objects[i]. With three
        // objects and no helper on the second, slots 1 and 3 are filled and 2 is nil. Such gaps
        // make the Lua length operator unreliable on this table.
        LuaObjects::push(L, helper);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}
template <class T>
void bindShared(LuaBinder& b) {
    // These go to the class begun last on b, so the caller runs beginClass for T right before. The
    // uiElements property and the getAllUIElements function use the same adapter, so each read of
    // the property builds a new table.
    b.property("uiElementHelper", uiElementHelpers<T>)
        .property("uiElements", getAllUIElements<T>)
        .function("getUIElement", getUIElement<T>)
        .function("getAllUIElements", getAllUIElements<T>)
        .function("SetLuaTable", setLuaTable<T>)
        .function("OnPlayUISound", onPlayUISound<T>)
        .function("CallLuaFunction", callLuaFunction<T>);
}

int windowCallLuaExtFunction(lua_State* L) {
    // The argument is taken as a general value and not read as one type, so scripts may pass
    // different kinds.
    object<LuaWindow>(L).CallLuaExtFunction(value(L, 2));
    return 0;
}
// The window hooks scripts call on their own window.
template <void (LuaWindow::*Hook)()>
int windowHook(lua_State* L) {
    (object<LuaWindow>(L).*Hook)();
    return 0;
}
// The hook is fixed at compile time as a member pointer, which gives each one its own plain
// function for Lua. An argument 2 that is not a GameObject reaches the hook as null.
template <void (LuaWindow::*Hook)(engine::GameObject*)>
int windowHideHook(lua_State* L) {
    (object<LuaWindow>(L).*Hook)(dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 2)));
    return 0;
}

int cacheObjInit(lua_State* L) {
    object<LuaUICacheObject>(L).objInit(text(L, 2));
    return 0;
}
int cacheObjEnable(lua_State* L) {
    object<LuaUICacheObject>(L).objEnable();
    return 0;
}
int cacheObjDisable(lua_State* L) {
    // The object at position 2 is reduced to its transform before the call.
    object<LuaUICacheObject>(L).objDisable(LuaObjects::transformOf(LuaObjects::to(L, 2)));
    return 0;
}
int cacheItemRefresh(lua_State* L) {
    object<LuaUICacheObject>(L).itemRefresh(value(L, 2));
    return 0;
}
int cacheOnSelectItem(lua_State* L) {
    object<LuaUICacheObject>(L).OnSelectItem();
    return 0;
}

int roomIsValidRoomState(lua_State* L) {
    // Argument 1 is not read: the answer comes from the same static check that bindHelper
    // registers under LuaHelper.
    lua_pushboolean(L, LuaHelper::isValidRoomState());
    return 1;
}

}  // namespace

// Registers the classes first and the enumerations after them, all on one binder. Calls to
// function that stand alone, such as those after bindShared, still belong to the class begun last.
void LuaBindings::bindWindows(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("Ostrevel.UIElementInfo", "UIElementInfo").function("New", elementNew);
    b.beginClass("Ostrevel.LuaWindow", "LuaWindow");
    bindShared<LuaWindow>(b);
    b.function("CallLuaExtFunction", windowCallLuaExtFunction)
        .function("justShow", windowHook<&LuaWindow::justShow>)
        .function("noChangeShow", windowHook<&LuaWindow::noChangeShow>)
        .function("ChangeShowHigh", windowHook<&LuaWindow::ChangeShowHigh>)
        .function("ChangeShowEqual", windowHook<&LuaWindow::ChangeShowEqual>)
        .function("justHidden", windowHideHook<&LuaWindow::justHidden>)
        .function("ChangeOpenOtherHigh", windowHideHook<&LuaWindow::ChangeOpenOtherHigh>)
        .function("NochangeOpenOther", windowHideHook<&LuaWindow::NochangeOpenOther>)
        .function("ChangeOpenOtherEqual", windowHideHook<&LuaWindow::ChangeOpenOtherEqual>)
        .function("OpenAnimationFinished", windowHook<&LuaWindow::OpenAnimationFinished>)
        .function("CloseAnimationFinished", windowHook<&LuaWindow::CloseAnimationFinished>);
    b.beginClass("Ostrevel.LuaCommonUI", "LuaCommonUI");
    bindShared<LuaCommonUI>(b);
    b.beginClass("Ostrevel.LuaUICacheObject", "LuaUICacheObject");
    bindShared<LuaUICacheObject>(b);
    b.function("objInit", cacheObjInit)
        .function("objEnable", cacheObjEnable)
        .function("objDisable", cacheObjDisable)
        .function("itemRefresh", cacheItemRefresh)
        .function("OnSelectItem", cacheOnSelectItem);
    using WT = WindowType;
    // The numbers are taken from the C++ enumerators, so scripts that use the names follow a
    // change of value. A new enumerator has to be added to the list by hand.
    b.enumeration("WindowType", {{"WT_BG", int(WT::WT_BG)},
                                 {"WT_PANEL", int(WT::WT_PANEL)},
                                 {"WT_WINDOW", int(WT::WT_WINDOW)},
                                 {"WT_TIP", int(WT::WT_TIP)},
                                 {"WT_LOADING", int(WT::WT_LOADING)},
                                 {"WT_EFFECT", int(WT::WT_EFFECT)}});
    b.enumeration("WindowState", {{"OPEN", int(WindowState::OPEN)},
                                  {"CLOSE", int(WindowState::CLOSE)},
                                  {"HIDE", int(WindowState::HIDE)}});
    b.enumeration("TweenType", {{"NONE", int(TweenType::NONE)},
                                {"ZOOM", int(TweenType::ZOOM)},
                                {"DROP_DOWN", int(TweenType::DROP_DOWN)}});
    using RS = protocol::RoomState;
    // The dotted name places the room states under RoomCaster, the class that is begun below for
    // its one function.
    b.enumeration("RoomCaster.RoomState", {{"NONE", int(RS::NONE)},
                                           {"WAIT_DISTRIBUTE", int(RS::WAIT_DISTRIBUTE)},
                                           {"WAIT_IN", int(RS::WAIT_IN)},
                                           {"IN", int(RS::IN)},
                                           {"OVER", int(RS::OVER)},
                                           {"INVALID", int(RS::INVALID)}});
    b.beginClass("RoomCaster", "RoomCaster").function("isValidRoomState", roomIsValidRoomState);
}

}  // namespace game
