#include "lua/PanelManager.h"

#include <lua.hpp>

#include <functional>

#include "lua/LuaWindow.h"
#include "lua/Util.h"
#include "ui/UIManager.h"

namespace game {
namespace {

WindowParams windowParams(const PanelManager::TextParams& texts) {
    WindowParams params;
    for (const auto& [key, value] : texts) params.emplace(key, value);
    return params;
}

// The open callback that releases the Lua parameters once the window is there.
UIManager::OpenCallback releasing(const PanelManager::Table& luaParams) {
    if (!luaParams) return {};
    return [luaParams](engine::GameObject*) { luaParams->Release(); };
}

std::function<void()> callOnce(const PanelManager::Function& function) {
    if (!function) return {};
    return [function] {
        if (function->released()) return;
        Util::CallMethodP(function);
        function->Release();
    };
}

UIManager::ShowRequest request(WindowType type, TweenType tween, bool closeAll, int updateIfExist,
                               const PanelManager::Table& controller, const PanelManager::Table& luaParams,
                               bool pointwhere, bool isTur) {
    UIManager::ShowRequest r;
    r.winType = type;
    r.tweenType = tween;
    r.closeAll = closeAll;
    r.updateIfExist = updateIfExist;
    r.openCallback = releasing(luaParams);
    r.luaController = controller;
    r.pointwhere = pointwhere;
    r.isTur = isTur;
    r.luaParams = luaParams;
    return r;
}

void show(const std::string& name, const PanelManager::TextParams* params, UIManager::ShowRequest request) {
    const WindowParams converted = params ? windowParams(*params) : WindowParams();
    UIManager::UIMShowWindow(name, params ? &converted : nullptr, request);
}

}  // namespace

PanelManager::TextParams PanelManager::textParams(const Table& table) {
    TextParams out;
    auto* manager = Util::luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!table || !L || !table->pushInto(L)) return out;
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        const int k = lua_type(L, -2), v = lua_type(L, -1);
        if ((k == LUA_TSTRING || k == LUA_TNUMBER) && (v == LUA_TSTRING || v == LUA_TNUMBER)) {
            // Copies, so that lua_tostring does not turn a number key into text under lua_next.
            lua_pushvalue(L, -2);
            lua_pushvalue(L, -2);
            out[lua_tostring(L, -2)] = lua_tostring(L, -1);
            lua_pop(L, 2);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
}

void PanelManager::CreatePanel(const std::string& windowName, const Table& controller,
                               const TextParams* params, const Table& luaParams, int windowType,
                               int updateIfExist, int tweenType, bool isTur, bool pointwhere) {
    show(windowName, params,
         request(static_cast<WindowType>(windowType), static_cast<TweenType>(tweenType), false, updateIfExist,
                 controller, luaParams, pointwhere, isTur));
}

void PanelManager::CreatePanel2(const std::string& windowName, const Table& controller, Table luaParams,
                                int /*windowType*/, int updateIfExist) {
    const TextParams params = textParams(luaParams);
    auto r = request(WindowType::WT_WINDOW, TweenType::ZOOM, false, updateIfExist, controller, luaParams,
                     true, false);
    r.openCallback = {};  // released at once below
    show(windowName, &params, r);
    Util::SafeRelease(luaParams);
}

void PanelManager::CreateTurPanel(const std::string& windowName, const Table& controller,
                                  const TextParams* params, const Table& luaParams, int /*windowType*/,
                                  int updateIfExist, bool isTur, bool pointwhere, bool closeAll) {
    show(windowName, params,
         request(WindowType::WT_WINDOW, TweenType::ZOOM, closeAll, updateIfExist, controller, luaParams,
                 pointwhere, isTur));
}

void PanelManager::ShowPanel(const std::string& panelName, const Table& controller, const TextParams* params,
                             const Table& luaParams, bool /*topBar*/, bool /*bottomBar*/) {
    const WindowParams converted = params ? windowParams(*params) : WindowParams();
    UIManager::UIMShowPanel(panelName, params ? &converted : nullptr, releasing(luaParams), luaParams,
                            controller);
}

void PanelManager::ClosePanel(const std::string& windowName, bool playTween, bool closeOnly) {
    UIManager::UIMCloseWindow(windowName, playTween, closeOnly);
}

void PanelManager::UIMShowInformWindow(const std::string& message, const std::string& buttonText,
                                       const Function& buttonFunction, bool closeButton,
                                       const Function& closeFunction, int uiOrder, bool isTur) {
    WindowParams params{{"informtext", message},       {"btntext", buttonText}, {"isUseAnimat", false},
                        {"IsCloseBtn", closeButton},   {"isTur", isTur},        {"isshowtime", false},
                        {"waittime", std::int64_t{0}}, {"uiOrder", uiOrder},    {"updateIfExit", false}};
    if (auto method = callOnce(buttonFunction)) params.emplace("Method", method);
    if (auto method = callOnce(closeFunction)) params.emplace("closeMethod", method);
    UIManager::UIMShowInformWindow(params);
}

}  // namespace game
