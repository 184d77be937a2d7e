#include "lua/LuaWindow.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"

namespace game {

void LuaWindow::Awake() {
    if (!DestroyOnLoad) engine::Object::DontDestroyOnLoad(gameObject());
    mTrans = transform();
    uiElements = UIElementInfo::build(uiElementNames, uiElementObjects);
}

void LuaWindow::OnApplicationPause(bool paused) {
    call("OnApplicationPause", paused);
}

void LuaWindow::OnDestroy() {
    call("OnDestroy");
    Util::SafeRelease(uiCtrlLuaTable);
}

void LuaWindow::call(const char* function, const LuaValue& a1, const LuaValue& a2, const LuaValue& a3) {
    Util::CallMethodP(uiCtrlLuaTable, function, a1, a2, a3);
}

bool LuaWindow::onCancelTriggerFunc() {
    return Util::CallMethodPRet<bool>(uiCtrlLuaTable, "OnCancelTriggerFunc");
}

void LuaWindow::open(const WindowParams* params) {
    Window::open(params);
    // The dictionary stays the core's; scripts get it as nil until dictionaries cross.
    call("open");
}

void LuaWindow::openLua(const std::shared_ptr<LuaTable>& luaParams) {
    Window::open(nullptr);
    call("open", LuaValue(), LuaValue(luaParams));
}

void LuaWindow::update(const WindowParams* params) {
    Window::update(params);
    call("update");
}

void LuaWindow::updateLua(const std::shared_ptr<LuaTable>& luaParams) {
    Window::update(nullptr);
    call("update", LuaValue(luaParams));
}

void LuaWindow::close(bool playTween) {
    Window::close(false);
    call("close", playTween);
}

LuaValue LuaWindow::getUIElement(const std::string& name, int type) const {
    return UIElementInfo::find(uiElements, name, type);
}

void LuaWindow::SetLuaTable(std::shared_ptr<LuaTable> table) {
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
    t.inherit<Window>()
        .field("DestroyOnLoad", &LuaWindow::DestroyOnLoad)
        .field("uiElementNames", &LuaWindow::uiElementNames)
        .field("uiElementObjects", &LuaWindow::uiElementObjects)
        .method("CallLuaFunction", &LuaWindow::CallLuaFunction);
}

}  // namespace game
