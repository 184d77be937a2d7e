#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Window.h"

namespace engine::ui {
class Text;
}

namespace game {

// The modal message with a confirm button, an optional close button and an optional count-up timer
// that holds the buttons back until "waittime" milliseconds have passed. Also the quit prompt and the
// network-state window ("netWindow" key), whose confirm button leaves closing to its action.
class InformWindow : public Window {
public:
    static constexpr double kTickSeconds = 0.5;

    engine::Ref<engine::ui::Text> TitleText, InformText, InformBtnText, CloseBtnText, showtime;
    engine::Ref<engine::Animator> AnimatorObj;
    engine::Ref<engine::GameObject> CloseBtn, defaultBtn, showtimepart;
    bool isuseanimat = true;
    bool isNeedPlaySound = true;
    double OpenWindowTime = 0;
    bool isNetWindow = false;
    bool playAnimationInOpen = true;
    bool canCancel = true;

    void open(const WindowParams* params) override;
    void update(const WindowParams* params) override { applyParams(params); }
    // The values of the inform request, in its order; also the in-place refresh of an open window.
    void UiRefresh(const std::string& msg, const std::string& btnText, std::function<void()> method,
                   bool isUseAnimat, bool isCloseBtn, std::function<void()> closeMethod, bool isShowTime,
                   std::int64_t waitTime, const std::string& closeStr, int uiOrder);
    // Closes at once, whatever the request says: it waits for no close state.
    void close(bool) override;
    // Never hides under another window; shows its open state again when revealed.
    void justShow() override {}
    void noChangeShow() override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimationInOpen = false; }
    void Update() override;

    void InformBtnDown();
    // The close button: closes, then runs the close action, or the confirm action when there is no
    // close action and no close button.
    void CloseBtnMethod();
    void oncanel();
    void closeWindowTween();
    void CloseWindow() { closeWindow(); }
    // The back key does what the close button does once the buttons are released, and is always taken.
    bool onCancelTriggerFunc() override;

    static void describe(engine::TypeBuilder<InformWindow>& t);

private:
    void applyParams(const WindowParams* params);
    // "uiOrder" above 0: the window's own canvas at that order on the "UI" layer.
    void applyOrder(int uiOrder);
    void wire();
    void tick();
    void stopTimer() { timerRunning_ = false; }
    void buttonSound();
    double now() const;

    std::function<void()> method_, closeMethod_;
    std::string btnText_;
    std::int64_t waitMs_ = 0;
    bool timerRunning_ = false;
    double nextTick_ = 0;
    bool wired_ = false;
    bool checked_ = false;
};

}  // namespace game
