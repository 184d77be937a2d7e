#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "lua/LuaRef.h"
#include "lua/LuaValue.h"
#include "lua/UIElementInfo.h"
#include "ui/Window.h"

namespace game {

// A window of the window manager whose behaviour is in a Lua controller table: every hook first does
// what the window base does, then calls the controller's function of the same name with the controller
// first. Without a controller a hook only warns; a missing function only warns.
class LuaWindow : public Window {
public:
    LuaWindow() = default;

    engine::Ref<engine::Transform> mTrans;
    std::shared_ptr<LuaTable> uiCtrlLuaTable;
    std::vector<UIElementInfo> uiElements;
    bool DestroyOnLoad = true;
    // The template's named elements: a name and an object each, in the same order.
    std::vector<std::string> uiElementNames;
    std::vector<engine::Ref<engine::GameObject>> uiElementObjects;
    // The template's objects that carry its UI component helpers, for scripts (see uiElementHelpers).
    std::vector<engine::Ref<engine::GameObject>> uiElementHelper;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    bool onCancelTriggerFunc() override;
    void open(const WindowParams* params) override;
    void openLua(const std::shared_ptr<LuaTable>& luaParams) override;
    void update(const WindowParams* params) override;
    void updateLua(const std::shared_ptr<LuaTable>& luaParams) override;
    void close(bool playTween) override;
    void justShow() override { call("justShow"); }
    void noChangeShow() override { call("noChangeShow"); }
    void ChangeShowHigh() override { call("ChangeShowHigh"); }
    void ChangeShowEqual() override { call("ChangeShowEqual"); }
    void justHidden(engine::GameObject* opening) override { call("justHidden", LuaValue(opening)); }
    void ChangeOpenOtherHigh(engine::GameObject* opening) override {
        call("ChangeOpenOtherHigh", LuaValue(opening));
    }
    void NochangeOpenOther(engine::GameObject* opening) override {
        call("NochangeOpenOther", LuaValue(opening));
    }
    void ChangeOpenOtherEqual(engine::GameObject* opening) override {
        call("ChangeOpenOtherEqual", LuaValue(opening));
    }
    void OpenAnimationFinished() override { call("OpenAnimationFinished"); }
    void CloseAnimationFinished() override { call("CloseAnimationFinished"); }

    virtual LuaValue getUIElement(const std::string& name, int type) const;
    virtual const std::vector<UIElementInfo>& getAllUIElements() const { return uiElements; }
    // Takes the controller, then calls its "OnCreate" with the scene object, its transform and this window.
    virtual void SetLuaTable(std::shared_ptr<LuaTable> table);

    void OnPlayUISound(const std::string& soundKey = "ui_button_click");
    void CallLuaFunction(const std::string& functionName);
    void CallLuaExtFunction(const LuaValue& value) { call("onRefreshExt", value); }
    bool _CallLuaFunctionWithRetBool(const std::string& functionName, const LuaValue& arg);

    static void describe(engine::TypeBuilder<LuaWindow>& t);

private:
    void call(const char* function, const LuaValue& a1 = {}, const LuaValue& a2 = {},
              const LuaValue& a3 = {});
};

}  // namespace game
