/*
 * Makes UI classes callable from Lua. The small functions share one pattern: read arguments from
 * the Lua stack, call the C++ object or static method, push the results and return how many were
 * pushed. For object methods the receiver comes first and arguments start at index 2; for the
 * static classes they start at index 1. Helpers at the top and before the binding functions
 * convert script values and throw `ArgumentError` on some unsuitable ones. `bindClasses` then
 * registers the functions under their script names and goes on to the window classes.
 */
#include "ui/UiScriptClasses.h"

#include <lua.hpp>

#include <type_traits>
#include <variant>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaManager.h"
#include "lua/Util.h"
#include "ui/ItemPanel.h"
#include "ui/PropertyBindCacheMgr.h"
#include "ui/ScrollSelectControl.h"
#include "ui/UIComponentHelper.h"
#include "ui/UINoticePoint.h"
#include "ui/WindowManagerScripts.h"
#include "ui/WindowScripts.h"

namespace game {
namespace {

using namespace luaarg;

// Nil yields the fallback, so a script can skip a middle argument and still pass later ones.
int optInt(lua_State* L, int index, int fallback) {
    return isNil(L, index) ? fallback : int32(L, index);
}
// Nil counts as false and never reaches `boolean`.
bool optBool(lua_State* L, int index) {
    return !isNil(L, index) && boolean(L, index);
}

// A script list as the panel's data: its array elements as script values.
std::shared_ptr<PanelData> panelData(lua_State* L, int index) {
    auto list = table(L, index);
    if (!list) throw ArgumentError("argument #" + std::to_string(index) + ": a list expected");
    auto data = std::make_shared<PanelData>();
    for (auto& element : Util::arrayOf(*list)) data->emplace_back(std::move(element));
    // The table handle is needed only while its elements are read; from here on `data` holds the
    // values.
    list->Release();
    return data;
}

// Passes the script's table on as it is, where `panelRefresh` first turns it into `PanelData`. Nil
// for the optional arguments means an empty text at 3, -1 at 6 and false at 7 and 8.
int panelLuaRefresh(lua_State* L) {
    object<ItemPanel>(L).itpLuaRefreshItem(table(L, 2), optText(L, 3).value_or(""), text(L, 4),
                                           function(L, 5), optInt(L, 6, -1), optBool(L, 7), optBool(L, 8));
    return 0;
}
int panelRefresh(lua_State* L) {
    auto& panel = object<ItemPanel>(L);
    auto data = panelData(L, 2);
    // Stays empty when the script gives no function at index 4, so the panel gets an empty
    // callback.
    Callback<> completion;
    if (auto done = function(L, 4))
        completion = [done] {
            // The function handle is released right after its call, so this completion is good for
            // one run only.
            Util::CallMethodP(done);
            done->Release();
        };
    panel.itpRefreshItem(std::move(data), text(L, 3), completion, optInt(L, 5, -1), optBool(L, 6),
                         optBool(L, 7));
    return 0;
}
int panelPushToEnd(lua_State* L) {
    // The temporary list lives only until this call returns, so the panel must not hold on to a
    // reference to it.
    object<ItemPanel>(L).itmPushRereshItemsToEnd(*panelData(L, 2));
    return 0;
}
int panelCurLastIdx(lua_State* L) {
    lua_pushinteger(L, object<ItemPanel>(L).curLastIdx);
    return 1;
}
int panelCurTopIdx(lua_State* L) {
    lua_pushinteger(L, object<ItemPanel>(L).curTopIdx);
    return 1;
}
int panelLuaImp(lua_State* L) {
    luavalue::push(L, LuaValue(object<ItemPanel>(L).luaImp));
    return 1;
}
// As a property setter it finds the new value at index 2, after the panel itself.
int panelSetLuaImp(lua_State* L) {
    object<ItemPanel>(L).luaImp = table(L, 2);
    return 0;
}
int panelItemList(lua_State* L) {
    const auto& items = object<ItemPanel>(L).itemList;
    // Builds a new table on each read, so a script that changes it leaves the panel's `itemList`
    // alone. Lua arrays start at 1: the item at C++ index 0 goes to slot 1, and three items fill
    // slots 1 to 3.
    lua_createtable(L, static_cast<int>(items.size()), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        LuaObjects::push(L, items[i].get());
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}
int panelScrollSelectControl(lua_State* L) {
    LuaObjects::push(L, object<ItemPanel>(L).scrollSelectControl.get());
    return 1;
}
// The owner's "more data" request as a script function; its result is ignored.
int panelSetBottomCallback(lua_State* L) {
    auto& panel = object<ItemPanel>(L);
    auto ask = function(L, 2);
    // Cleared first, so assigning nil from a script removes the callback and leaves the property
    // reading false.
    panel.toBottomCallback = nullptr;
    if (ask)
        panel.toBottomCallback = [ask] {
            // The panel can outlive the Lua manager or the script function, so both are checked
            // when the callback runs, not when it is set. With either gone the call is skipped and
            // the answer is still true.
            if (auto* manager = Util::luaManager(); manager && !ask->released())
                manager->CallFunctionPRetBool(ask);
            return true;
        };
    return 0;
}
int panelBottomCallback(lua_State* L) {
    lua_pushboolean(L, static_cast<bool>(object<ItemPanel>(L).toBottomCallback));
    return 1;
}

// The getter is a template argument because a Lua C function cannot carry extra data in its
// pointer: naming the getter at compile time gives each one its own plain function.
template <class T, T* (UIComponentHelper::*Get)(const std::string&) const>
int helperGet(lua_State* L) {
    LuaObjects::push(L, (object<UIComponentHelper>(L).*Get)(text(L, 2)));
    return 1;
}
int helperAllData(lua_State* L) {
    object<UIComponentHelper>(L).getAllDataForLua(table(L, 2), function(L, 3));
    return 0;
}
int helperTrigger(lua_State* L) {
    LuaObjects::push(L, object<UIComponentHelper>(L).functionTriggerHelper.get());
    return 1;
}
// The cast gives null for an object that is no `Component`, so assigning one empties the property.
int helperSetTrigger(lua_State* L) {
    object<UIComponentHelper>(L).functionTriggerHelper =
        dynamic_cast<engine::Component*>(LuaObjects::to(L, 2));
    return 0;
}

// A bound value from a script: a boolean, a whole number, a fraction, a text or an engine object.
engine::Argument bindValue(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER:
            // The number's Lua subtype decides, not its value: 3 is stored as the int 3, but 3.0
            // as the float 3. Integers are narrowed to `int`, so they must fit its range.
            if (lua_isinteger(L, index)) return static_cast<int>(lua_tointeger(L, index));
            return static_cast<float>(lua_tonumber(L, index));
        case LUA_TSTRING:
            return std::string(lua_tostring(L, index));
        case LUA_TNIL:
            // Nil is a value of its own here: pushing it stores an empty `Argument` and does not
            // call `Clear`.
            return std::monostate{};
        default:
            if (auto* object = LuaObjects::to(L, index)) return engine::Ref<engine::Object>(object);
            throw ArgumentError("argument #" + std::to_string(index) + ": no value a binding can hold");
    }
}
// Casts across from the engine object to the binding interface. A null or unrelated object throws
// here, so callers get a valid reference and the cache is not touched.
PropertyBindCacheMgr::IPropertyBind& bindTarget(lua_State* L, int index) {
    auto* target = dynamic_cast<PropertyBindCacheMgr::IPropertyBind*>(LuaObjects::to(L, index));
    if (!target) throw ArgumentError("argument #" + std::to_string(index) + ": a bound component expected");
    return *target;
}
int bindPush(lua_State* L) {
    PropertyBindCacheMgr::Push(text(L, 1), bindValue(L, 2));
    return 0;
}
int bindGetObj(lua_State* L) {
    engine::Argument value;
    // A key without a value answers nil, the same as a key holding an empty value; a script cannot
    // tell the two apart.
    if (!PropertyBindCacheMgr::GetObj(text(L, 1), value)) {
        lua_pushnil(L);
        return 1;
    }
    // The reverse of `bindValue`: the stored type picks the Lua push, so an int comes back as an
    // integer and a float as a number. The last branch takes the remaining type, the object
    // reference.
    std::visit(
        [L](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                lua_pushnil(L);
            else if constexpr (std::is_same_v<V, bool>)
                lua_pushboolean(L, v);
            else if constexpr (std::is_same_v<V, int>)
                lua_pushinteger(L, v);
            else if constexpr (std::is_same_v<V, float>)
                lua_pushnumber(L, v);
            else if constexpr (std::is_same_v<V, std::string>)
                pushText(L, v);
            else
                LuaObjects::push(L, v.get());
        },
        value);
    return 1;
}
int bindClear(lua_State* L) {
    PropertyBindCacheMgr::Clear(text(L, 1));
    return 0;
}
int bindClearAll(lua_State*) {
    PropertyBindCacheMgr::ClearAll();
    return 0;
}
int bindRegister(lua_State* L) {
    PropertyBindCacheMgr::Register(text(L, 1), &bindTarget(L, 2));
    return 0;
}
int bindUnRegister(lua_State* L) {
    PropertyBindCacheMgr::UnRegister(text(L, 1), &bindTarget(L, 2));
    return 0;
}

int noticeUpdate(lua_State* L) {
    // A missing third text is passed on as an empty string.
    UINoticePoint::NoticeMapUpdate(text(L, 1), boolean(L, 2), optText(L, 3).value_or(""));
    return 0;
}
int noticeState(lua_State* L) {
    lua_pushboolean(L, UINoticePoint::GetNoticeState(text(L, 1)));
    return 1;
}
// Answers the group's state and, when it is on, the first key that is on (nil otherwise).
int noticeGroupState(lua_State* L) {
    // Stays unset unless the group call fills it, which is what selects nil below.
    std::optional<std::string> showkey;
    lua_pushboolean(L, UINoticePoint::GetGroupNoticeState(text(L, 1), showkey));
    if (showkey)
        pushText(L, *showkey);
    else
        lua_pushnil(L);
    // Two values are pushed on either path, the state below the key, so a script can read both in
    // one assignment.
    return 2;
}

}  // namespace

// Names given here are what scripts use, so renaming one breaks its callers, while the C++
// functions can be renamed freely. A property listed with one function has a getter only. Starting
// the next class needs no `endClass` in between; the single one closes the last class before the
// window binders work on the same state.
void UiScriptClasses::bindClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("ItemPanel", "ItemPanel")
        .function("itpLuaRefreshItem", panelLuaRefresh)
        .function("itpRefreshItem", panelRefresh)
        .function("itmPushRereshItemsToEnd", panelPushToEnd)
        .property("curTopIdx", panelCurTopIdx)
        .property("curLastIdx", panelCurLastIdx)
        .property("luaImp", panelLuaImp, panelSetLuaImp)
        .property("itemList", panelItemList)
        .property("scrollSelectControl", panelScrollSelectControl)
        .property("toBottomCallback", panelBottomCallback, panelSetBottomCallback);
    b.beginClass("UIComponentHelper", "UIComponentHelper")
        .function("getText", helperGet<engine::ui::Text, &UIComponentHelper::getText>)
        .function("getButton", helperGet<engine::ui::Button, &UIComponentHelper::getButton>)
        .function("getImage", helperGet<engine::ui::Image, &UIComponentHelper::getImage>)
        .function("getAllDataForLua", helperAllData)
        .property("functionTriggerHelper", helperTrigger, helperSetTrigger);
    b.beginClass("PropertyBindCacheMgr", "PropertyBindCacheMgr")
        .function("Register", bindRegister)
        .function("UnRegister", bindUnRegister)
        .function("Push", bindPush)
        .function("GetObj", bindGetObj)
        .function("Clear", bindClear)
        .function("ClearAll", bindClearAll);
    b.beginClass("UINoticePoint", "UINoticePoint")
        .function("NoticeMapUpdate", noticeUpdate)
        .function("GetNoticeState", noticeState)
        .function("GetGroupNoticeState", noticeGroupState);
    b.endClass();
    bindWindowManagerClasses(L);
    bindWindowClass(L);
}

}  // namespace game
