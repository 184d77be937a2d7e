#include "ui/WindowManagerScripts.h"

#include <lua.hpp>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"
#include "lua/Util.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

using namespace luaarg;

bool optBool(lua_State* L, int index) {
    return !isNil(L, index) && boolean(L, index);
}

// Members whose arguments are records, dictionaries or C++ callbacks that scripts cannot build; the
// scripts open windows through PanelManager instead.
template <const char* Name>
int unavailable(lua_State*) {
    throw ScriptError(fmt::format("{} cannot be called from a script", Name));
}
constexpr char kShowWindow[] = "UIManager.UIMShowWindow";
constexpr char kShowInform[] = "UIManager.UIMShowInformWindow";
constexpr char kShowContent[] = "UIManager.UIMShowShowContentWindow";
constexpr char kShowPanel[] = "UIManager.UIMShowPanel";
constexpr char kEventSystem[] = "UIRoot.eventSystem";

int showHint(lua_State* L) {
    UIManager::UIMShowHintWindow(optText(L, 1).value_or(""), {}, optBool(L, 3), optBool(L, 4), {},
                                 isNil(L, 6) ? 0.0f : static_cast<float>(number(L, 6)));
    return 0;
}
int showLoading(lua_State* L) {
    // Scripts open loading screens without parameters.
    UIManager::UIMShowLoading(text(L, 1), nullptr);
    return 0;
}
int showNet(lua_State* L) {
    auto method = function(L, 3);
    UIManager::UIMShowNetWindow(int32(L, 1), optText(L, 2).value_or(""), [method] {
        if (method) Util::CallMethodP(method);
    });
    return 0;
}
int showGameMenu(lua_State*) {
    UIManager::UIMShowGameMenu();
    return 0;
}
int showDisconnect(lua_State*) {
    UIManager::UIMShowDisconnectWindow();
    return 0;
}
int showReconnect(lua_State* L) {
    UIManager::UIMShowReconnectWindow(int32(L, 1));
    return 0;
}
int closeWindow(lua_State* L) {
    UIManager::UIMCloseWindow(text(L, 1), optBool(L, 2), optBool(L, 3));
    return 0;
}
int closePanel(lua_State* L) {
    lua_pushboolean(L, UIManager::UIMClosePanel());
    return 1;
}
int closeLoading(lua_State* L) {
    UIManager::UIMCloseLoading(optBool(L, 1));
    return 0;
}
int closeNet(lua_State* L) {
    UIManager::UIMCloseNetWindow(optBool(L, 1));
    return 0;
}
int closeGameMenu(lua_State* L) {
    UIManager::UIMCloseGameMenuWindow(optBool(L, 1));
    return 0;
}
int addUI(lua_State* L) {
    auto* object = dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 1));
    LuaObjects::push(L, UIManager::UIAddUI(object, static_cast<WindowType>(int32(L, 2))));
    return 1;
}
int isOpened(lua_State* L) {
    lua_pushboolean(L, UIManager::UIMIsOpened(optText(L, 1).value_or("")));
    return 1;
}
int lastOpenName(lua_State* L) {
    pushText(L, UIManager::UIMGetLastOpenWindowName());
    return 1;
}
int currentTop(lua_State* L) {
    LuaObjects::push(L, UIManager::UIMGetCurrentTopUI(optBool(L, 1)));
    return 1;
}
int removeFromCache(lua_State* L) {
    UIManager::UIMRemoveFromCache(text(L, 1));
    return 0;
}
int enableTutorial(lua_State* L) {
    UIManager::UIMEnableTutorial(optText(L, 1).value_or(""), optBool(L, 2), optBool(L, 3));
    return 0;
}
int windowCount(lua_State* L) {
    lua_pushinteger(L, UIManager::getCurWindowCount());
    return 1;
}
int cancel(lua_State* L) {
    lua_pushboolean(L, UIManager::triggerWindowCancel());
    return 1;
}
int prepareRes(lua_State* L) {
    const auto paths = UIManager::getPrepareRes();
    pushTexts(L, paths);
    return 1;
}
int managerInstance(lua_State* L) {
    LuaObjects::push(L, UIManager::instance());
    return 1;
}

void pushPair(lua_State* L, glm::vec2 v) {
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, v.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, v.y);
    lua_setfield(L, -2, "y");
}
int pixelRatio(lua_State* L) {
    pushPair(L, object<UIRoot>(L).PixelRatio());
    return 1;
}
int screenSize(lua_State* L) {
    pushPair(L, object<UIRoot>(L).ScreenSize());
    return 1;
}
int gameScreenSize(lua_State* L) {
    pushPair(L, object<UIRoot>(L).gameScreenSize());
    return 1;
}
int rootInstance(lua_State* L) {
    LuaObjects::push(L, UIRoot::instance());
    return 1;
}

}  // namespace

void bindWindowManagerClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("UIManager", "UIManager")
        .function("UIMShowWindow", unavailable<kShowWindow>)
        .function("UIMShowHintWindow", showHint)
        .function("UIMShowInformWindow", unavailable<kShowInform>)
        .function("UIMShowShowContentWindow", unavailable<kShowContent>)
        .function("UIMShowPanel", unavailable<kShowPanel>)
        .function("UIMShowLoading", showLoading)
        .function("UIMShowNetWindow", showNet)
        .function("UIMShowGameMenu", showGameMenu)
        .function("UIMShowDisconnectWindow", showDisconnect)
        .function("UIMShowReconnectWindow", showReconnect)
        .function("UIMCloseWindow", closeWindow)
        .function("UIMClosePanel", closePanel)
        .function("UIMCloseLoading", closeLoading)
        .function("UIMCloseNetWindow", closeNet)
        .function("UIMCloseGameMenuWindow", closeGameMenu)
        .function("UIAddUI", addUI)
        .function("UIMIsOpened", isOpened)
        .function("UIMGetLastOpenWindowName", lastOpenName)
        .function("UIMGetCurrentTopUI", currentTop)
        .function("UIMRemoveFromCache", removeFromCache)
        .function("UIMEnableTutorial", enableTutorial)
        .function("getCurWindowCount", windowCount)
        .function("triggerWindowCancel", cancel)
        .function("getPrepareRes", prepareRes)
        .constant("BASE_PANEL_DEPTH", UIManager::BASE_PANEL_DEPTH)
        .constant("BASE_WINDOW_DEPTH", UIManager::BASE_WINDOW_DEPTH)
        .constant("netWindowName", UIManager::netWindowName)
        .constant("gameMenuWindowName", UIManager::gameMenuWindowName);
    b.beginClass("UIRoot", "UIRoot")
        .function("PixelRatio", pixelRatio)
        .function("ScreenSize", screenSize)
        .function("gameScreenSize", gameScreenSize)
        .property("eventSystem", unavailable<kEventSystem>, unavailable<kEventSystem>);
    b.endClass();
    LuaBinder::classInstance(L, "UIManager", managerInstance);
    LuaBinder::classInstance(L, "UIRoot", rootInstance);
}

}  // namespace game
