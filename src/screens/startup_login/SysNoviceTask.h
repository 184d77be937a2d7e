#pragma once
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Canvas;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// Marks a button or panel for the novice-task scripts: registers it under its key while it exists,
// takes its sorting order from them when it is enabled and forwards its clicks.
class SysNoviceTask_Evt : public engine::Component {
public:
    std::string SysSignStr;
    engine::Ref<engine::Transform> notivetarget;
    bool isneedsignname = false;
    int curuiorder = 2;
    bool isoverridesort = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ClickMethod();

    static void describe(engine::TypeBuilder<SysNoviceTask_Evt>& t);
};

// Switches parts of a screen on or off while a novice task runs: `onevts` when one starts, `offevts`
// when it ends, on the scripts' "EVT_SYSNOVICESTATE".
class SysNoviceStateMethod : public engine::Component {
public:
    static constexpr const char* kStateEvent = "EVT_SYSNOVICESTATE";
    std::vector<engine::EventBinding> onevts, offevts;

    SysNoviceStateMethod();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void trigger(bool on);

    static void describe(engine::TypeBuilder<SysNoviceStateMethod>& t);

private:
    Callback<bool> state_;
    bool listening_ = false;
};

// The overlay pieces the novice-task scripts draw with: the dimming canvas, the overlay canvas and the
// notice box with its text and picture place.
class SysNoviceTaskTool : public engine::Component {
public:
    static SysNoviceTaskTool* instance() { return instance_.get(); }

    engine::Ref<engine::GameObject> maskCanvas;
    engine::Ref<engine::ui::Canvas> mainCa;
    engine::Ref<engine::GameObject> noticetextobj;
    engine::Ref<engine::ui::Text> noticetext;
    engine::Ref<engine::Transform> noticeimgobjtrs;

    engine::GameObject* GetMaskCanvas() const { return maskCanvas.get(); }
    engine::ui::Canvas* GetmainCa() const { return mainCa.get(); }
    engine::GameObject* GetNoticeTextObj() const { return noticetextobj.get(); }
    engine::ui::Text* GetNoticeText() const { return noticetext.get(); }
    engine::Transform* GetNoticeImgObjTr() const { return noticeimgobjtrs.get(); }

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<SysNoviceTaskTool>& t);

private:
    static inline engine::Ref<SysNoviceTaskTool> instance_;
};

}  // namespace game
