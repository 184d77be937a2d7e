/*
 * Passes a pooled UI part's life and pool events on to a Lua table. Hooks run the base class
 * first, then go through call(), which hands the held table, a function name and up to three
 * arguments to Util. LuaCommonUI gets its table from outside; LuaUICacheObject's Awake has a
 * script build one, so SetLuaTable has to run before events can reach a controller.
 */
#include "lua/LuaCommonUI.h"

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"

namespace game {

void LuaCommonUI::Awake() {
    ObjectCache::Awake();
    uiElements = UIElementInfo::build(uiElementNames, uiElementObjects);
}

void LuaCommonUI::OnDestroy() {
    ObjectCache::OnDestroy();
    // Must come before the release below: the controller's "OnDestroy" is called on the table that
    // SafeRelease then gives up.
    call("OnDestroy");
    Util::SafeRelease(uiCtrlLuaTable);
}

void LuaCommonUI::call(const char* function, const LuaValue& a1, const LuaValue& a2, const LuaValue& a3) {
    Util::CallMethodP(uiCtrlLuaTable, function, a1, a2, a3);
}

LuaValue LuaCommonUI::getUIElement(const std::string& name, int type) const {
    return UIElementInfo::find(uiElements, name, type);
}

void LuaCommonUI::SetLuaTable(std::shared_ptr<LuaTable> table) {
    uiCtrlLuaTable = std::move(table);
    call("OnCreate", LuaValue(gameObject()), LuaValue(transform()), LuaValue(this));
}

void LuaCommonUI::OnPlayUISound(const std::string& soundKey) {
    LuaHelper::playUISound(soundKey);
}

void LuaCommonUI::describe(engine::TypeBuilder<LuaCommonUI>& t) {
    t.field("uiElementNames", &LuaCommonUI::uiElementNames)
        .field("uiElementObjects", &LuaCommonUI::uiElementObjects)
        .field("uiElementHelper", &LuaCommonUI::uiElementHelper)
        .method("CallLuaFunction", &LuaCommonUI::CallLuaFunction);
}

void LuaUICacheObject::Awake() {
    LuaCommonUI::Awake();
    if (LuaControllerClass.empty()) {
        Logger::LogError("[BUG] Miss LuaControllerClass in LuaUICacheObject", "red");
        return;
    }
    // The base Awake has already built uiElements, so the script's constructor can look elements
    // up through the part it receives. No result is read here, because the table comes back
    // through SetLuaTable.
    Util::CallMethodP(LuaControllerClass + ".New", LuaValue(gameObject()), LuaValue(transform()),
                      LuaValue(this));
}

void LuaUICacheObject::objInit(const std::string& key) {
    LuaCommonUI::objInit(key);
    call("objInit", key);
}

void LuaUICacheObject::objEnable() {
    LuaCommonUI::objEnable();
    call("objEnable");
}

void LuaUICacheObject::objDisable(engine::Transform* poolroot) {
    LuaCommonUI::objDisable(poolroot);
    call("objDisable", LuaValue(poolroot));
}

void LuaUICacheObject::describe(engine::TypeBuilder<LuaUICacheObject>& t) {
    t.inherit<LuaCommonUI>()
        .field("LuaControllerClass", &LuaUICacheObject::LuaControllerClass)
        .method("OnSelectItem", &LuaUICacheObject::OnSelectItem);
}

}  // namespace game
