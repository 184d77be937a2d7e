/*
 * Shows a modal message whose texts, buttons, timer and actions come from one request. Both open
 * and update go through applyParams to UiRefresh, which replaces texts, buttons and actions
 * together, so a key left out falls back to its default. While the timer runs, Update calls tick,
 * which refreshes the shown time and releases the confirm button and the back key once the wait is
 * over. The confirm and close handlers copy the stored actions first and run the chosen one last.
 */
#include "ui/InformWindow.h"

#include <cmath>

#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"
#include "ui/UIManager.h"

namespace game {

double InformWindow::now() const {
    return gameObject()->engine().clock().realtimeSinceStartup();
}

void InformWindow::open(const WindowParams* params) {
    // Opened again after an equal-level window covered it: no open state this time.
    const TweenType tween = WindowTween;
    if (!playAnimationInOpen) WindowTween = TweenType::NONE;
    Window::open(params);
    // The NONE above is meant for the base call alone; left in place it would reach later openings
    // too.
    WindowTween = tween;
    // Set before applyParams, since the wait counts from here. An update does not touch it, so a
    // new waittime sent to an open window still counts from the opening.
    OpenWindowTime = now();
    if (!checked_) {
        checked_ = true;
        reportMissing({{"InformText", bool(InformText)},
                       {"InformBtnText", bool(InformBtnText)},
                       {"defaultBtn", bool(defaultBtn)},
                       {"CloseBtn", bool(CloseBtn)},
                       {"WindowMask", bool(WindowMask)}});
    }
    wire();
    applyParams(params);
    // The presence of the key counts, not its value, and only on open: update leaves the flag as
    // it was.
    isNetWindow = params && params->count("netWindow");
    Util::CallMethodP("SysNoviceTask.trigger");
}

void InformWindow::wire() {
    if (wired_) return;
    wired_ = true;
    // The listeners hold a Ref instead of a bare this, so a click that comes after the window is
    // gone does nothing.
    engine::Ref<InformWindow> self(this);
    auto hook = [&](engine::GameObject* go, void (InformWindow::*handler)()) {
        if (auto* b = go ? go->GetComponent<engine::ui::Button>() : nullptr)
            b->onClick.AddListener([self, handler](const engine::Argument&) {
                if (self) (self.get()->*handler)();
            });
    };
    hook(defaultBtn.get(), &InformWindow::InformBtnDown);
    hook(CloseBtn.get(), &InformWindow::CloseBtnMethod);
}

void InformWindow::applyParams(const WindowParams* params) {
    UiRefresh(paramOr<std::string>(params, "informtext", ""), paramOr<std::string>(params, "btntext", ""),
              paramOr<std::function<void()>>(params, "Method", {}), paramOr(params, "isUseAnimat", false),
              paramOr(params, "IsCloseBtn", false), paramOr<std::function<void()>>(params, "closeMethod", {}),
              paramOr(params, "isshowtime", false), paramOr<std::int64_t>(params, "waittime", 0),
              paramOr<std::string>(params, "closeStr", ""), paramOr(params, "uiOrder", 0));
}

void InformWindow::UiRefresh(const std::string& msg, const std::string& btnText, std::function<void()> method,
                             bool isUseAnimat, bool isCloseBtn, std::function<void()> closeMethod,
                             bool isShowTime, std::int64_t waitTime, const std::string& closeStr,
                             int uiOrder) {
    canCancel = !isShowTime;
    // A refresh while the timer runs keeps the tick schedule; a fresh start puts the first tick
    // half a second ahead. The back key stays held until a tick finds the wait over, even with a
    // wait of 0.
    if (isShowTime && !timerRunning_) {
        timerRunning_ = true;
        nextTick_ = now() + kTickSeconds;
    } else if (!isShowTime) {
        stopTimer();
    }
    btnText_ = btnText;
    waitMs_ = waitTime;
    if (InformText) InformText->setText(msg);
    if (showtimepart) showtimepart->SetActive(isShowTime);
    if (InformBtnText) InformBtnText->setText(btnText);
    // An empty text means no confirm button. With a timer and a wait above 0 it stays hidden until
    // tick shows it.
    if (defaultBtn) defaultBtn->SetActive(!btnText.empty() && !(isShowTime && waitTime > 0));
    if (CloseBtnText)
        CloseBtnText->setText(closeStr.empty() ? Localization::Get("ui_canel", true) : closeStr);
    applyOrder(uiOrder);
    isuseanimat = isUseAnimat;
    method_ = std::move(method);
    closeMethod_ = std::move(closeMethod);
    if (CloseBtn) CloseBtn->SetActive(isCloseBtn);
}

void InformWindow::applyOrder(int uiOrder) {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (uiOrder <= 0) {
        if (canvas) canvas->setOverrideSorting(false);
        return;
    }
    // Its own canvas puts it above the other windows of the layer.
    if (!canvas) {
        canvas = gameObject()->AddComponent<engine::ui::Canvas>();
        if (!GetComponent<engine::ui::GraphicRaycaster>())
            gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
    }
    canvas->setOverrideSorting(true);
    canvas->setSortingLayerName("UI");
    canvas->setSortingOrder(uiOrder);
}

void InformWindow::Update() {
    // Every half second while the timer runs, late frames catching up one tick at a time.
    while (timerRunning_ && now() >= nextTick_) {
        // Advanced from the planned moment, not from now, so ticks keep their half-second grid:
        // with the next tick at 11.1 and the time at 12.2, the ticks for 11.1, 11.6 and 12.1 run
        // in one frame.
        nextTick_ += kTickSeconds;
        tick();
    }
}

void InformWindow::tick() {
    // Both times are floored before subtracting, so the count steps with the clock's whole
    // seconds. Opened at 10.6 with waittime 3000, the tick at 13.1 gets 13 - 10 = 3, which is not
    // below 3000 / 1000, and releases the buttons.
    const int elapsed = static_cast<int>(std::floor(now())) - static_cast<int>(std::floor(OpenWindowTime));
    if (showtime) showtime->setText(HelperTimeTexts::hlpGetCountDownTimeStringMS(elapsed, true));
    if (waitMs_ > 0 && elapsed < waitMs_ / 1000) return;
    // The timer is not stopped here, so the shown time goes on counting after the release.
    canCancel = true;
    if (InformBtnText && !btnText_.empty()) InformBtnText->setText(btnText_);
    if (defaultBtn) defaultBtn->SetActive(!btnText_.empty());
}

void InformWindow::buttonSound() {
    // One sound per close, however many buttons lead to it.
    if (!isNeedPlaySound) return;
    isNeedPlaySound = false;
    LuaHelper::playUISound("ui_button_click");
}

void InformWindow::InformBtnDown() {
    buttonSound();
    stopTimer();
    // Copied first, because closing or the action itself may refresh the window and replace
    // method_ while it is still needed.
    auto method = method_;
    // The network-state window stays until its action closes it.
    if (!isNetWindow) UIManager::UIMCloseWindow(windowName(), true, false);
    // Armed again only after the close, so a handler reached while closing stays silent.
    isNeedPlaySound = true;
    if (method) method();
}

void InformWindow::CloseBtnMethod() {
    buttonSound();
    auto closeMethod = closeMethod_;
    auto method = method_;
    // Read before the close, which may change the button's state. With no closeMethod and
    // IsCloseBtn false, the back key runs the confirm action; with the button shown it only
    // closes.
    const bool closeShown = CloseBtn && CloseBtn->activeSelf();
    UIManager::UIMCloseWindow(windowName(), true, false);
    isNeedPlaySound = true;
    if (closeMethod)
        closeMethod();
    else if (!closeShown && method)
        method();
}

void InformWindow::oncanel() {
    buttonSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
    isNeedPlaySound = true;
}

void InformWindow::closeWindowTween() {
    if (AnimatorObj && !AnimatNameOut.empty()) AnimatorObj->Play(AnimatNameOut);
}

void InformWindow::close(bool) {
    stopTimer();
    Window::close(false);
}

bool InformWindow::onCancelTriggerFunc() {
    if (canCancel) CloseBtnMethod();
    return true;
}

void InformWindow::describe(engine::TypeBuilder<InformWindow>& t) {
    t.inherit<Window>()
        .field("TitleText", &InformWindow::TitleText)
        .field("InformText", &InformWindow::InformText)
        .field("InformBtnText", &InformWindow::InformBtnText)
        .field("CloseBtnText", &InformWindow::CloseBtnText)
        .field("AnimatorObj", &InformWindow::AnimatorObj)
        .field("CloseBtn", &InformWindow::CloseBtn)
        .field("defaultBtn", &InformWindow::defaultBtn)
        .field("showtimepart", &InformWindow::showtimepart)
        .field("showtime", &InformWindow::showtime)
        .method("InformBtnDown", &InformWindow::InformBtnDown)
        .method("CloseBtnMethod", &InformWindow::CloseBtnMethod)
        .method("oncanel", &InformWindow::oncanel)
        .method("closeWindowTween", &InformWindow::closeWindowTween)
        .method("CloseWindow", &InformWindow::CloseWindow);
}

}  // namespace game
