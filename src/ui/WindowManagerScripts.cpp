/*
 * Gives Lua scripts the window manager and the UI root as class tables. The bound functions read
 * their arguments from the Lua stack by position, convert them, call a UIManager or UIRoot member
 * and return how many results they pushed. Parameter tables become WindowParams through paramsArg,
 * and script functions become C++ callbacks that share ownership of the function, so they can run
 * after the call has returned. The current window names are properties, backed by getter and
 * setter templates over the manager's optional fields. bindWindowManagerClasses registers all of
 * it.
 */
#include "ui/WindowManagerScripts.h"

#include <lua.hpp>

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <optional>

#include "data/DataRewardBase.h"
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

// Nil reads as false and never reaches boolean, so a script can pass nil for a flag.
bool optBool(lua_State* L, int index) {
    return !isNil(L, index) && boolean(L, index);
}

// Members whose arguments scripts cannot build fail as such.
template <const char* Name>
int unavailable(lua_State*) {
    throw ScriptError(fmt::format("{} cannot be called from a script", Name));
}
// A named array, because a string literal cannot be a template argument; unavailable puts it in
// its error text.
constexpr char kEventSystem[] = "UIRoot.eventSystem";

// A script function standing in for a callback of no argument: it runs each time the callback does.
std::function<void()> scriptCallback(std::shared_ptr<LuaFunction> function) {
    // No function gives an empty std::function, so the receiver can tell that there is no
    // callback.
    if (!function) return {};
    return [function] {
        // Tested at each run: the function may have been released since the callback was made.
        if (!function->released()) Util::CallMethodP(function);
    };
}

// A script table of window parameters: texts, booleans, whole numbers (the wait time as the 64-bit
// number the inform window reads), fractions, and script functions as callbacks; nothing for nil.
std::optional<WindowParams> paramsArg(lua_State* L, int index) {
    // Nil and an empty table differ: nil ends up as a null pointer in showWindow and showPanel, an
    // empty table as a pointer to an empty dictionary.
    if (isNil(L, index)) return std::nullopt;
    if (!lua_istable(L, index))
        throw ArgumentError("argument #" + std::to_string(index) + ": a table expected");
    // Fixed as an absolute index, since the keys and values pushed below would shift a negative
    // one.
    const int t = lua_absindex(L, index);
    WindowParams params;
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
        // The key's real type is tested because lua_tostring would turn a number key into a string
        // in place and confuse lua_next; entries with number keys, as in a list, are skipped.
        if (lua_type(L, -2) == LUA_TSTRING) {
            const std::string key = lua_tostring(L, -2);
            const int top = lua_gettop(L);
            switch (lua_type(L, -1)) {
                case LUA_TSTRING:
                    params[key] = std::string(lua_tostring(L, -1));
                    break;
                case LUA_TBOOLEAN:
                    params[key] = lua_toboolean(L, -1) != 0;
                    break;
                case LUA_TNUMBER:
                    // The stored type matters, since paramOr returns its fallback on a mismatch: 3
                    // is stored as int, 3.0 and 1.5 as float, and waittime = 30 as a 64-bit
                    // integer, while waittime = 2.5 becomes a float.
                    if (!lua_isinteger(L, -1))
                        params[key] = static_cast<float>(lua_tonumber(L, -1));
                    else if (key == "waittime")
                        params[key] = static_cast<std::int64_t>(lua_tointeger(L, -1));
                    else
                        params[key] = static_cast<int>(lua_tointeger(L, -1));
                    break;
                case LUA_TFUNCTION:
                    params[key] = scriptCallback(function(L, top));
                    break;
                // Nested tables, objects and other types are dropped without an error.
                default:
                    break;
            }
        }
        // Removes the value but leaves the key, from which lua_next goes on.
        lua_pop(L, 1);
    }
    return params;
}

UIManager::OpenCallback openCallbackArg(lua_State* L, int index) {
    auto method = function(L, index);
    if (!method) return {};
    return [method](engine::GameObject* go) {
        if (!method->released()) Util::CallMethodP(method, LuaValue(go));
    };
}

// (name, params, winType, tweenType, closeAll, updateIfExist, openCallback)
int showWindow(lua_State* L) {
    // This local outlives the UIMShowWindow call, which gets only a pointer into it.
    const auto params = paramsArg(L, 2);
    UIManager::ShowRequest request;
    // The two types and updateIfExist keep the defaults of ShowRequest when nil; closeAll is
    // written either way and becomes false.
    if (!isNil(L, 3)) request.winType = static_cast<WindowType>(int32(L, 3));
    if (!isNil(L, 4)) request.tweenType = static_cast<TweenType>(int32(L, 4));
    request.closeAll = optBool(L, 5);
    if (!isNil(L, 6)) request.updateIfExist = int32(L, 6);
    request.openCallback = openCallbackArg(L, 7);
    UIManager::UIMShowWindow(text(L, 1), params ? &*params : nullptr, request);
    return 0;
}
// (params): "Method" and "closeMethod" may be script functions.
int showInform(lua_State* L) {
    UIManager::UIMShowInformWindow(paramsArg(L, 1).value_or(WindowParams{}));
    return 0;
}
// (title, rows {type, count, star, life}, buttonText, buttonCountStr, buttonSprite, method, IsUseCanel,
// IsKeepState)
int showContent(lua_State* L) {
    std::vector<RewardBaseData> rows;
    if (!isNil(L, 2)) {
        const int t = lua_absindex(L, 2);
        // Rows are read from 1 to the raw length; entries that are not tables are skipped.
        for (lua_Integer i = 1, n = static_cast<lua_Integer>(lua_rawlen(L, t)); i <= n; ++i) {
            lua_rawgeti(L, t, i);
            if (lua_istable(L, -1)) {
                // Reads one field of the row on top of the stack and leaves the stack as it was.
                // The text is copied before the pop, after which Lua may free it. Numbers come out
                // as text, so count = 5 gives "5", and an absent field gives an empty text.
                const auto field = [L](const char* key) {
                    lua_getfield(L, -1, key);
                    const auto out = lua_tostring(L, -1) ? std::string(lua_tostring(L, -1)) : std::string();
                    lua_pop(L, 1);
                    return out;
                };
                // Goes through text, so a number and a numeric string both work: 12 and "12" give
                // 12, and 3.7 gives 3. Text that does not begin with a number, or an integer
                // beyond 32 bits, leaves 0.
                const auto whole = [&field](const char* key) {
                    const std::string v = field(key);
                    std::int32_t n = 0;
                    std::from_chars(v.data(), v.data() + v.size(), n);
                    return n;
                };
                rows.emplace_back(field("type"), whole("count"), whole("star"), whole("life"),
                                  field("showType"));
            }
            lua_pop(L, 1);
        }
    }
    // Stays optional, so nil is kept apart from an empty sprite name; the other texts fall back to
    // empty.
    const auto sprite = optText(L, 5);
    UIManager::UIMShowShowContentWindow(optText(L, 1).value_or(""), rows, optText(L, 3).value_or(""),
                                        optText(L, 4).value_or(""), sprite, scriptCallback(function(L, 6)),
                                        optBool(L, 7), optBool(L, 8));
    return 0;
}
// (name, params, openCallback)
int showPanel(lua_State* L) {
    const auto params = paramsArg(L, 2);
    UIManager::UIMShowPanel(text(L, 1), params ? &*params : nullptr, openCallbackArg(L, 3));
    return 0;
}

int showHint(lua_State* L) {
    // Arguments 2 and 5 are not read: their places are filled with default values. The sixth may
    // be nil and then counts as 0.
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
    // The callback handed over is never empty, so the null test has to happen inside it.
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
    // An engine object of another class turns into null here and is passed on as such.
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
// The manager's current panel, loading screen, network window and game menu by name; nil for none.
template <std::optional<std::string> UIManager::*Field>
int currentGet(lua_State* L) {
    // The field is a template argument, so every property gets its own plain function, as Lua's C
    // interface requires.
    const auto& name = object<UIManager>(L).*Field;
    if (name)
        pushText(L, *name);
    else
        lua_pushnil(L);
    return 1;
}
template <std::optional<std::string> UIManager::*Field>
int currentSet(lua_State* L) {
    // Nil clears the field, which the getter then reports as nil.
    object<UIManager>(L).*Field = optText(L, 2);
    return 0;
}

int managerInstance(lua_State* L) {
    LuaObjects::push(L, UIManager::instance());
    return 1;
}

void pushPair(lua_State* L, glm::vec2 v) {
    // Sized for two named fields. lua_setfield pops the number, so the table is on top again each
    // time: (1920, 1080) becomes {x = 1920, y = 1080}.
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
        .function("UIMShowWindow", showWindow)
        .function("UIMShowHintWindow", showHint)
        .function("UIMShowInformWindow", showInform)
        .function("UIMShowShowContentWindow", showContent)
        .function("UIMShowPanel", showPanel)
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
        .constant("gameMenuWindowName", UIManager::gameMenuWindowName)
        .property("currentPanel", currentGet<&UIManager::currentPanel>, currentSet<&UIManager::currentPanel>)
        .property("currentLoading", currentGet<&UIManager::currentLoading>,
                  currentSet<&UIManager::currentLoading>)
        .property("currentNetWindow", currentGet<&UIManager::currentNetWindow>,
                  currentSet<&UIManager::currentNetWindow>)
        .property("currentGameMenu", currentGet<&UIManager::currentGameMenu>,
                  currentSet<&UIManager::currentGameMenu>);
    // Both reading and writing eventSystem end in the script error that names it.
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
