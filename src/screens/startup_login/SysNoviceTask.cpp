/*
 * Links screen objects with the SysNoviceTask script functions. SysNoviceTask_Evt calls out to the
 * scripts, passing its SysSignStr as the key from Awake to OnDestroy. SysNoviceStateMethod works
 * the other way: a bool from the scripts picks which of its two event lists to invoke.
 * SysNoviceTaskTool offers its overlay references through a static instance.
 */
#include "screens/startup_login/SysNoviceTask.h"

#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "lua/Util.h"

namespace game {

void SysNoviceTask_Evt::Awake() {
    Util::CallMethodP("SysNoviceTask.ButtonPushCache", SysSignStr, LuaValue(gameObject()),
                      LuaValue(notivetarget.get()), isneedsignname);
}

void SysNoviceTask_Evt::OnEnable() {
    auto* canvas = gameObject()->GetComponent<engine::ui::Canvas>();
    if (!canvas) return;
    // Order and override flag are asked for again at each enable, so a change made while the
    // object was disabled takes effect when it comes back. Without a canvas the scripts are not
    // asked.
    curuiorder = Util::CallMethodPRet<std::int32_t>("SysNoviceTask.GetOrder", SysSignStr);
    isoverridesort = Util::CallMethodPRet<bool>("SysNoviceTask.Getisoverridesort", SysSignStr);
    canvas->setOverrideSorting(isoverridesort);
    canvas->setSortingOrder(curuiorder);
    canvas->setSortingLayerName("UI");
}

void SysNoviceTask_Evt::ClickMethod() {
    Util::CallMethodP("SysNoviceTask.OnClickLightButton", SysSignStr);
}

void SysNoviceTask_Evt::OnDestroy() {
    Util::CallMethodP("SysNoviceTask.ButtonPopCache", SysSignStr);
}

void SysNoviceTask_Evt::describe(engine::TypeBuilder<SysNoviceTask_Evt>& t) {
    t.field("SysSignStr", &SysNoviceTask_Evt::SysSignStr)
        .field("notivetarget", &SysNoviceTask_Evt::notivetarget)
        .field("isneedsignname", &SysNoviceTask_Evt::isneedsignname)
        .method("ClickMethod", &SysNoviceTask_Evt::ClickMethod);
}

// The callback is bound once and kept, so that adding and removing the listener use the same one.
SysNoviceStateMethod::SysNoviceStateMethod()
    : state_(Callback<bool>::bind(this, &SysNoviceStateMethod::trigger)) {}

void SysNoviceStateMethod::Awake() {
    Messenger::AddListener(kStateEvent, state_);
    listening_ = true;
}

void SysNoviceStateMethod::Start() {
    // The event only tells of changes after Awake, so the present state is asked for here. Either
    // answer invokes one of the lists.
    trigger(ScriptBridge::callBool("SysNoviceTask.gettaskstate", {}, false));
}

void SysNoviceStateMethod::OnDestroy() {
    if (listening_) Messenger::RemoveListener(kStateEvent, state_);
    listening_ = false;
}

void SysNoviceStateMethod::trigger(bool on) {
    for (const auto& e : on ? onevts : offevts) e.Invoke();
}

void SysNoviceStateMethod::describe(engine::TypeBuilder<SysNoviceStateMethod>& t) {
    t.field("onevts", &SysNoviceStateMethod::onevts)
        .field("offevts", &SysNoviceStateMethod::offevts)
        .method("trigger", &SysNoviceStateMethod::trigger);
}

void SysNoviceTaskTool::Awake() {
    instance_ = this;
}

void SysNoviceTaskTool::OnDestroy() {
    // A later tool replaces an earlier one in Awake. If the earlier is destroyed afterwards, the
    // check keeps the later one registered.
    if (instance_.get() == this) instance_.reset();
}

void SysNoviceTaskTool::describe(engine::TypeBuilder<SysNoviceTaskTool>& t) {
    t.field("maskCanvas", &SysNoviceTaskTool::maskCanvas)
        .field("mainCa", &SysNoviceTaskTool::mainCa)
        .field("noticetextobj", &SysNoviceTaskTool::noticetextobj)
        .field("noticetext", &SysNoviceTaskTool::noticetext)
        .field("noticeimgobjtrs", &SysNoviceTaskTool::noticeimgobjtrs);
}

}  // namespace game
