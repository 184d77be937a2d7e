#include <lua.hpp>

#include <algorithm>

#include "base/Errors.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaBinder.h"
#include "lua/LuaBindings.h"
#include "lua/LuaHelper.h"
#include "lua/LuaObjects.h"
#include "lua/LuaProtocol.h"
#include "lua/LuaWindow.h"
#include "lua/ManagerRegistry.h"
#include "lua/NetworkManager.h"
#include "lua/PanelManager.h"
#include "lua/Util.h"

namespace game {
namespace {

using namespace luaarg;

template <class T>
T& self(lua_State* L) {
    auto* object = dynamic_cast<T*>(LuaObjects::to(L, 1));
    if (!object) throw ArgumentError("argument #1: a live manager expected");
    return *object;
}

int pushManager(lua_State* L, std::string_view name) {
    LuaObjects::push(L, ManagerRegistry::Find(name));
    return 1;
}
int helperGetPanelManager(lua_State* L) {
    return pushManager(L, "PanelManager");
}
int helperGetSoundManager(lua_State* L) {
    return pushManager(L, "SoundManager");
}
int helperGetNetManager(lua_State* L) {
    return pushManager(L, NetworkManager::kName);
}

int helperOpenWeb(lua_State* L) {
    lua_pushboolean(L, LuaHelper::OpenWeb(text(L, 1)));
    return 1;
}
int helperGetScreenRatio(lua_State* L) {
    lua_pushnumber(L, LuaHelper::GetScreenRatio());
    return 1;
}

int netSendMessage(lua_State* L) {
    auto record = LuaProtocol::to(L, 3);
    if (!record) throw ArgumentError("argument #3: a protocol record expected");
    lua_pushboolean(L, self<NetworkManager>(L).SendMessage(static_cast<int>(integer(L, 2)), record));
    return 1;
}
int netListen(lua_State* L) {
    self<NetworkManager>(L).Listen(static_cast<int>(integer(L, 2)));
    return 0;
}

template <class R>
std::shared_ptr<R> refArg(lua_State* L, int index) {
    auto* manager = Util::luaManager();
    if (!manager || lua_isnoneornil(L, index)) return nullptr;
    const LuaValue value = luavalue::read(L, index, manager->handle());
    if (const auto* ref = value.as<std::shared_ptr<R>>()) return *ref;
    throw ArgumentError("argument #" + std::to_string(index) + ": a " +
                        (std::is_same_v<R, LuaTable> ? "table" : "function") + " expected");
}
auto tableArg(lua_State* L, int index) {
    return refArg<LuaTable>(L, index);
}
auto functionArg(lua_State* L, int index) {
    return refArg<LuaFunction>(L, index);
}
int intArg(lua_State* L, int index) {
    return static_cast<int>(integer(L, index));
}
// A script's parameter table as the dictionary of texts; nil stays none.
std::optional<PanelManager::TextParams> paramsArg(lua_State* L, int index) {
    auto table = tableArg(L, index);
    if (!table) return std::nullopt;
    auto params = PanelManager::textParams(table);
    table->Release();
    return params;
}
const PanelManager::TextParams* orNull(const std::optional<PanelManager::TextParams>& params) {
    return params ? &*params : nullptr;
}

// Argument 1 is the manager itself (scripts call these as methods).
int pmCreatePanel(lua_State* L) {
    const auto params = paramsArg(L, 4);
    PanelManager::CreatePanel(text(L, 2), tableArg(L, 3), orNull(params), tableArg(L, 5), intArg(L, 6),
                              intArg(L, 7), intArg(L, 8), boolean(L, 9), boolean(L, 10));
    return 0;
}
int pmCreatePanel2(lua_State* L) {
    PanelManager::CreatePanel2(text(L, 2), tableArg(L, 3), tableArg(L, 4), intArg(L, 5), intArg(L, 6));
    return 0;
}
int pmCreateTurPanel(lua_State* L) {
    const auto params = paramsArg(L, 4);
    PanelManager::CreateTurPanel(text(L, 2), tableArg(L, 3), orNull(params), tableArg(L, 5), intArg(L, 6),
                                 intArg(L, 7), boolean(L, 8), boolean(L, 9), boolean(L, 10));
    return 0;
}
int pmShowPanel(lua_State* L) {
    const auto params = paramsArg(L, 4);
    PanelManager::ShowPanel(text(L, 2), tableArg(L, 3), orNull(params), tableArg(L, 5), boolean(L, 6),
                            boolean(L, 7));
    return 0;
}
int pmClosePanel(lua_State* L) {
    PanelManager::ClosePanel(text(L, 2), boolean(L, 3), boolean(L, 4));
    return 0;
}
int pmInform(lua_State* L) {
    PanelManager::UIMShowInformWindow(text(L, 2), text(L, 3), functionArg(L, 4), boolean(L, 5),
                                      functionArg(L, 6), intArg(L, 7), boolean(L, 8));
    return 0;
}

void pushElement(lua_State* L, const UIElementInfo& e) {
    lua_createtable(L, 0, 7);
    pushText(L, e.name);
    lua_setfield(L, -2, "name");
    const std::pair<const char*, LuaValue> fields[] = {
        {"go", LuaValue(e.go)},         {"sprite", e.sprite.empty() ? LuaValue() : LuaValue(e.sprite)},
        {"text", LuaValue(e.text)},     {"image", LuaValue(e.image)},
        {"button", LuaValue(e.button)}, {"transform", LuaValue(e.transform)}};
    for (const auto& [name, value] : fields) {
        luavalue::push(L, value);
        lua_setfield(L, -2, name);
    }
}
int elementNew(lua_State* L) {
    pushElement(L, UIElementInfo{});
    return 1;
}

int lwGetUIElement(lua_State* L) {
    luavalue::push(L, self<LuaWindow>(L).getUIElement(text(L, 2), intArg(L, 3)));
    return 1;
}
int lwGetAllUIElements(lua_State* L) {
    const auto& elements = self<LuaWindow>(L).getAllUIElements();
    lua_createtable(L, static_cast<int>(elements.size()), 0);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        pushElement(L, elements[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}
int lwSetLuaTable(lua_State* L) {
    self<LuaWindow>(L).SetLuaTable(tableArg(L, 2));
    return 0;
}
int lwOnPlayUISound(lua_State* L) {
    self<LuaWindow>(L).OnPlayUISound(lua_isnoneornil(L, 2) ? "ui_button_click" : text(L, 2));
    return 0;
}
int lwCallLuaFunction(lua_State* L) {
    self<LuaWindow>(L).CallLuaFunction(text(L, 2));
    return 0;
}
int lwCallLuaExtFunction(lua_State* L) {
    auto* manager = Util::luaManager();
    self<LuaWindow>(L).CallLuaExtFunction(manager ? luavalue::read(L, 2, manager->handle()) : LuaValue());
    return 0;
}

// An enumeration's int-to-value conversion: the value when it is a member (upvalues 2 and 3 bound it).
int enumIntToEnum(lua_State* L) {
    const auto value = integer(L, 1);
    if (value < lua_tointeger(L, lua_upvalueindex(2)) || value > lua_tointeger(L, lua_upvalueindex(3)))
        throw ArgumentError("no member " + std::to_string(value));
    lua_pushinteger(L, static_cast<lua_Integer>(value));
    return 1;
}

void bindEnum(LuaBinder& b, lua_State* L, const char* name,
              std::initializer_list<std::pair<const char*, int>> members) {
    b.beginClass(name, name);
    int low = 0, high = 0;
    for (const auto& [member, value] : members) {
        b.constant(member, value);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    lua_pushinteger(L, low);
    lua_pushinteger(L, high);
    LuaBinder::pushFunction(L, enumIntToEnum, 2);
    lua_setfield(L, -2, "IntToEnum");
}

}  // namespace

void LuaBindings::bindManagers(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("Ostrevel.LuaHelper")
        .function("GetPanelManager", helperGetPanelManager)
        .function("GetSoundManager", helperGetSoundManager)
        .function("GetNetManager", helperGetNetManager)
        .function("OpenWeb", helperOpenWeb)
        .function("GetScreenRatio", helperGetScreenRatio);
    using WT = WindowType;
    bindEnum(b, L, "WindowType",
             {{"WT_BG", int(WT::WT_BG)},
              {"WT_PANEL", int(WT::WT_PANEL)},
              {"WT_WINDOW", int(WT::WT_WINDOW)},
              {"WT_TIP", int(WT::WT_TIP)},
              {"WT_LOADING", int(WT::WT_LOADING)},
              {"WT_EFFECT", int(WT::WT_EFFECT)}});
    bindEnum(b, L, "WindowState",
             {{"OPEN", int(WindowState::OPEN)},
              {"CLOSE", int(WindowState::CLOSE)},
              {"HIDE", int(WindowState::HIDE)}});
    bindEnum(b, L, "TweenType",
             {{"NONE", int(TweenType::NONE)},
              {"ZOOM", int(TweenType::ZOOM)},
              {"DROP_DOWN", int(TweenType::DROP_DOWN)}});
    b.beginClass("NetworkManager", "NetworkManager")
        .function("SendMessage", netSendMessage)
        .function("Listen", netListen);
    b.beginClass("Ostrevel.PanelManager", "PanelManager")
        .function("CreatePanel", pmCreatePanel)
        .function("CreatePanel2", pmCreatePanel2)
        .function("CreateTurPanel", pmCreateTurPanel)
        .function("ShowPanel", pmShowPanel)
        .function("ClosePanel", pmClosePanel)
        .function("UIMShowInformWindow", pmInform);
    b.beginClass("Ostrevel.UIElementInfo", "UIElementInfo").function("New", elementNew);
    b.beginClass("Ostrevel.LuaWindow", "LuaWindow")
        .function("getUIElement", lwGetUIElement)
        .function("getAllUIElements", lwGetAllUIElements)
        .function("SetLuaTable", lwSetLuaTable)
        .function("OnPlayUISound", lwOnPlayUISound)
        .function("CallLuaFunction", lwCallLuaFunction)
        .function("CallLuaExtFunction", lwCallLuaExtFunction);
}

}  // namespace game
