/*
 * Turns script requests into window manager calls. Script tables become text maps through
 * textParams, text maps become WindowParams, and request bundles the options that show hands to
 * UIManager. Script objects have to be released along the way: a window's parameter table goes in
 * the open callback or, in CreatePanel2, right after the show call, and callOnce wraps a script
 * function so that it is released after it has run.
 */
#include "lua/PanelManager.h"

#include <lua.hpp>

#include <charconv>
#include <functional>

#include "base/Errors.h"
#include "data/DataRewardBase.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "lua/LuaWindow.h"
#include "lua/Util.h"
#include "ui/UIManager.h"

namespace game {
namespace {

WindowParams windowParams(const PanelManager::TextParams& texts) {
    WindowParams params;
    // Numbers stay text here: a count of 5 is stored as the std::string "5", so a reader has to
    // ask for a std::string and not for an int.
    for (const auto& [key, value] : texts) params.emplace(key, value);
    return params;
}

// The open callback that releases the Lua parameters once the window is there.
UIManager::OpenCallback releasing(const PanelManager::Table& luaParams) {
    if (!luaParams) return {};
    // The lambda shares ownership of the table handle, so the handle is still there when the
    // window opens, even if the caller has dropped its own.
    return [luaParams](engine::GameObject*) { luaParams->Release(); };
}

std::function<void()> callOnce(const PanelManager::Function& function) {
    // An empty result lets callers test whether there is anything to call.
    if (!function) return {};
    return [function] {
        // A second run, such as another press of the same button, finds the function released and
        // does nothing.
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
    // UIManager gets a pointer to this local, valid until the call returns. Null params stay null,
    // so that no parameters and an empty set remain distinct.
    const WindowParams converted = params ? windowParams(*params) : WindowParams();
    UIManager::UIMShowWindow(name, params ? &converted : nullptr, request);
}

// A script number given as text; 0 for anything else.
std::int32_t whole(const PanelManager::TextParams& texts, const std::string& key) {
    const auto it = texts.find(key);
    std::int32_t n = 0;
    // from_chars reads leading digits and stops at the first other character, so "12" gives 12 and
    // "3.0" gives 3. Text that does not start with a number, or a number beyond 32 bits, leaves n
    // at 0.
    if (it != texts.end()) std::from_chars(it->second.data(), it->second.data() + it->second.size(), n);
    return n;
}

}  // namespace

void PanelManager::UIMShowGetItemWindow(const Table& counts, const Table& leftTimes,
                                        const Function& function) {
    if (!counts) throw ArgumentError("UIMShowGetItemWindow: no count table");
    const TextParams countMap = textParams(counts);
    const TextParams leftMap = textParams(leftTimes);
    std::vector<UIManager::GotItem> items;
    // Adds each key once. With counts a=2, b=1 and leftTimes b=60, c=30 the items are a (2, 0), b
    // (1, 60) and c (0, 30).
    auto add = [&](const std::string& key) {
        for (const auto& known : items)
            if (known.key == key) return;
        items.push_back({key, whole(countMap, key), whole(leftMap, key)});
    };
    for (const auto& [key, _] : countMap) add(key);
    for (const auto& [key, _] : leftMap) add(key);
    UIManager::UIMShowGetItemWindow(items, Localization::Get("ui_getitem_title"));
    // Right after it opens, not when it closes.
    if (auto call = callOnce(function)) call();
}

void PanelManager::UIMShowShowContentWindow(const std::string& title, const std::string& buttonText,
                                            const Table& contents) {
    const LuaValues elements = contents ? Util::arrayOf(*contents) : LuaValues();
    engine::Debug::Log("UIMShowShowContentWindow " + std::to_string(elements.size()));
    std::vector<RewardBaseData> rows;
    for (const LuaValue& element : elements) {
        const auto* table = element.as<std::shared_ptr<LuaTable>>();
        // Elements that are not tables are passed over, so the window can get fewer rows than the
        // number logged.
        if (!table || !*table) continue;
        const TextParams row = textParams(*table);
        const auto type = row.find("type");
        rows.emplace_back(type == row.end() ? std::string() : type->second, whole(row, "count"),
                          whole(row, "star"), whole(row, "life"), std::string());
        // The row's texts have been copied by now, so its table can go.
        auto done = *table;
        Util::SafeRelease(done);
    }
    UIManager::UIMShowShowContentWindow(title, rows, buttonText, "", std::nullopt, {}, false, false);
    if (auto done = contents) Util::SafeRelease(done);
}

PanelManager::TextParams PanelManager::textParams(const Table& table) {
    TextParams out;
    auto* manager = Util::luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    // A null table, a missing Lua state or a failed push gives the same empty map as an empty
    // table.
    if (!table || !L || !table->pushInto(L)) return out;
    // nil is the start key. lua_next replaces the key with the next key and value, and at the end
    // pops it and pushes nothing.
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        const int k = lua_type(L, -2), v = lua_type(L, -1);
        if ((k == LUA_TSTRING || k == LUA_TNUMBER) && (v == LUA_TSTRING || v == LUA_TNUMBER)) {
            // Copies, so that lua_tostring does not turn a number key into text under lua_next.
            lua_pushvalue(L, -2);
            lua_pushvalue(L, -2);
            // The key copy lies below the value copy. Both texts are copied into std::string
            // before the pop, after which Lua's pointers may no longer hold. A number key 1 and a
            // text key "1" both become "1", and the one met later wins.
            out[lua_tostring(L, -2)] = lua_tostring(L, -1);
            lua_pop(L, 2);
        }
        // Drops the value and leaves the original key, from which lua_next goes on.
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
    // The script's table reaches the window twice, as texts in the dictionary and as the Lua table
    // in the request. The texts have to be read before the release at the end.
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
    // The window type given is ignored, as in CreatePanel2. closeAll is passed through here, while
    // the other two creators fix it at false.
    show(windowName, params,
         request(WindowType::WT_WINDOW, TweenType::ZOOM, closeAll, updateIfExist, controller, luaParams,
                 pointwhere, isTur));
}

void PanelManager::ShowPanel(const std::string& panelName, const Table& controller, const TextParams* params,
                             const Table& luaParams, bool /*topBar*/, bool /*bottomBar*/) {
    const WindowParams converted = params ? windowParams(*params) : WindowParams();
    // Panels do not go through request, so its options, such as the tween and the update mode,
    // play no part here.
    UIManager::UIMShowPanel(panelName, params ? &converted : nullptr, releasing(luaParams), luaParams,
                            controller);
}

void PanelManager::ClosePanel(const std::string& windowName, bool playTween, bool closeOnly) {
    UIManager::UIMCloseWindow(windowName, playTween, closeOnly);
}

void PanelManager::UIMShowInformWindow(const std::string& message, const std::string& buttonText,
                                       const Function& buttonFunction, bool closeButton,
                                       const Function& closeFunction, int uiOrder, bool isTur) {
    // Each value keeps its C++ type inside the dictionary: "waittime" is written as std::int64_t
    // because a plain 0 would be stored as an int, which a reader asking for 64 bits would not
    // match.
    WindowParams params{{"informtext", message},       {"btntext", buttonText}, {"isUseAnimat", false},
                        {"IsCloseBtn", closeButton},   {"isTur", isTur},        {"isshowtime", false},
                        {"waittime", std::int64_t{0}}, {"uiOrder", uiOrder},    {"updateIfExit", false}};
    // The key is present only when a function was given, and its value is a std::function<void()>.
    if (auto method = callOnce(buttonFunction)) params.emplace("Method", method);
    if (auto method = callOnce(closeFunction)) params.emplace("closeMethod", method);
    UIManager::UIMShowInformWindow(params);
}

}  // namespace game
