#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaRef.h"
#include "lua/LuaValue.h"
#include "lua/UIElementInfo.h"

namespace game {

// A pooled UI part driven by a Lua controller that someone else creates and hands over with
// `SetLuaTable`; its hooks call the controller's functions of the same name, the controller first.
class LuaCommonUI : public ObjectCache {
public:
    std::shared_ptr<LuaTable> uiCtrlLuaTable;
    std::vector<UIElementInfo> uiElements;
    // The template's named elements: a name and an object each, in the same order.
    std::vector<std::string> uiElementNames;
    std::vector<engine::Ref<engine::GameObject>> uiElementObjects;
    // The template's objects that carry its UI component helpers, for scripts (see uiElementHelpers).
    std::vector<engine::Ref<engine::GameObject>> uiElementHelper;

    void Awake() override;
    void OnDestroy() override;

    LuaValue getUIElement(const std::string& name, int type) const;
    const std::vector<UIElementInfo>& getAllUIElements() const { return uiElements; }
    // Takes the controller, then calls its "OnCreate" with the scene object, its transform and this part.
    virtual void SetLuaTable(std::shared_ptr<LuaTable> table);
    void OnPlayUISound(const std::string& soundKey = "ui_button_click");
    void CallLuaFunction(const std::string& functionName) { call(functionName.c_str()); }

    static void describe(engine::TypeBuilder<LuaCommonUI>& t);

protected:
    void call(const char* function, const LuaValue& a1 = {}, const LuaValue& a2 = {},
              const LuaValue& a3 = {});
};

// A pooled UI part or list item that makes its own controller: on creation it calls the global
// "<LuaControllerClass>.New" with its object, transform and itself, and the script hands the new table
// back through `SetLuaTable`. The pool's and the list's hooks reach the controller.
class LuaUICacheObject : public LuaCommonUI {
public:
    std::string LuaControllerClass;

    void Awake() override;
    // Only stores the table: the controller is being built.
    void SetLuaTable(std::shared_ptr<LuaTable> table) override { uiCtrlLuaTable = std::move(table); }
    void objInit(const std::string& key) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // The list-item refresh.
    void itemRefresh(const LuaValue& value) { call("itemRefresh", value); }
    void OnSelectItem() { call("OnSelectItem"); }

    static void describe(engine::TypeBuilder<LuaUICacheObject>& t);
};

}  // namespace game
