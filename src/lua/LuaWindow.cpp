/*
 * Forwards the life of a window to a Lua controller table. Awake collects the template's elements,
 * SetLuaTable stores the controller and announces the window to it, and the later hooks look up
 * their script function in that stored table. Dictionary parameters are turned into a temporary
 * Lua table for the length of one call, while parameters that are already a Lua table are passed
 * on as they are. OnDestroy gives the controller up.
 */
#include "lua/LuaWindow.h"

#include <lua.hpp>

#include <any>
#include <cstdint>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"

namespace game {

void LuaWindow::Awake() {
    if (!DestroyOnLoad) engine::Object::DontDestroyOnLoad(gameObject());
    mTrans = transform();
    // getUIElement searches the list built here, so a name or object added to the template lists
    // later is not found.
    uiElements = UIElementInfo::build(uiElementNames, uiElementObjects);
}

void LuaWindow::OnApplicationPause(bool paused) {
    call("OnApplicationPause", paused);
}

void LuaWindow::OnDestroy() {
    // The script is told first because the call needs the table that is released next.
    call("OnDestroy");
    Util::SafeRelease(uiCtrlLuaTable);
}

void LuaWindow::call(const char* function, const LuaValue& a1, const LuaValue& a2, const LuaValue& a3) {
    Util::CallMethodP(uiCtrlLuaTable, function, a1, a2, a3);
}

bool LuaWindow::onCancelTriggerFunc() {
    return Util::CallMethodPRet<bool>(uiCtrlLuaTable, "OnCancelTriggerFunc");
}

namespace {

// The dictionary's texts, numbers and flags as a script table the caller releases; null without one.
std::shared_ptr<LuaTable> scriptParams(const WindowParams* params) {
    auto* manager = Util::luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!params || !L) return nullptr;
    lua_createtable(L, 0, static_cast<int>(params->size()));
    for (const auto& [key, value] : *params) {
        // any_cast matches the exact stored type, so a value put in as a const char pointer or an
        // unsigned number fits no branch and is left out.
        if (const auto* s = std::any_cast<std::string>(&value)) {
            lua_pushlstring(L, s->data(), s->size());
        } else if (const auto* i = std::any_cast<int>(&value)) {
            lua_pushinteger(L, *i);
        } else if (const auto* l = std::any_cast<std::int64_t>(&value)) {
            lua_pushinteger(L, *l);
        } else if (const auto* f = std::any_cast<float>(&value)) {
            lua_pushnumber(L, *f);
        } else if (const auto* d = std::any_cast<double>(&value)) {
            lua_pushnumber(L, *d);
        } else if (const auto* b = std::any_cast<bool>(&value)) {
            lua_pushboolean(L, *b);
        } else {
            continue;  // core objects stay on the core's side
        }
        // Takes the pushed value off the stack, so the table is on top again for the next entry; a
        // skipped entry has pushed nothing.
        lua_setfield(L, -2, key.c_str());
    }
    // luaL_ref pops the table and keeps it in the registry, which leaves the stack as it was
    // found.
    return std::make_shared<LuaTable>(manager->handle(), luaL_ref(L, LUA_REGISTRYINDEX));
}

}  // namespace

void LuaWindow::open(const WindowParams* params) {
    Window::open(params);
    auto table = scriptParams(params);
    call("open", LuaValue(table));
    Util::SafeRelease(table);
}

void LuaWindow::openLua(const std::shared_ptr<LuaTable>& luaParams) {
    Window::open(nullptr);
    // The script table takes the second place after the controller, because the first is where
    // open puts the dictionary's table.
    call("open", LuaValue(), LuaValue(luaParams));
}

void LuaWindow::update(const WindowParams* params) {
    Window::update(params);
    auto table = scriptParams(params);
    call("update", LuaValue(table));
    Util::SafeRelease(table);
}

void LuaWindow::updateLua(const std::shared_ptr<LuaTable>& luaParams) {
    Window::update(nullptr);
    call("update", LuaValue(luaParams));
}

void LuaWindow::close(bool playTween) {
    // The base closes with false whatever the caller asked; the caller's choice goes to the script
    // alone.
    Window::close(false);
    call("close", playTween);
}

LuaValue LuaWindow::getUIElement(const std::string& name, int type) const {
    return UIElementInfo::find(uiElements, name, type);
}

void LuaWindow::SetLuaTable(std::shared_ptr<LuaTable> table) {
    // Stored before the call, which looks for "OnCreate" in this member.
    uiCtrlLuaTable = std::move(table);
    call("OnCreate", LuaValue(gameObject()), LuaValue(transform()), LuaValue(this));
}

void LuaWindow::OnPlayUISound(const std::string& soundKey) {
    LuaHelper::playUISound(soundKey);
}

void LuaWindow::CallLuaFunction(const std::string& functionName) {
    engine::Debug::Log(functionName);
    call(functionName.c_str());
}

bool LuaWindow::_CallLuaFunctionWithRetBool(const std::string& functionName, const LuaValue& arg) {
    return Util::CallMethodPRetBool(uiCtrlLuaTable, functionName, arg);
}

void LuaWindow::describe(engine::TypeBuilder<LuaWindow>& t) {
    // The names are plain strings, so renaming a member in C++ leaves its registered name as it
    // was.
    t.inherit<Window>()
        .field("DestroyOnLoad", &LuaWindow::DestroyOnLoad)
        .field("uiElementNames", &LuaWindow::uiElementNames)
        .field("uiElementObjects", &LuaWindow::uiElementObjects)
        .field("uiElementHelper", &LuaWindow::uiElementHelper)
        .method("CallLuaFunction", &LuaWindow::CallLuaFunction);
}

}  // namespace game
