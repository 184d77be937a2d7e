#pragma once
#include <cstdint>
#include <functional>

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
    engine::Ref<engine::ui::Text> TitleText, InformText, BtnText;
    engine::Ref<engine::GameObject> ConfirmBtn, CloseBtn;

    void open(const WindowParams* params) override;
    void update(const WindowParams* params) override { apply(params); }
    // Closes at once: it has no close state to wait for.
    void close(bool) override { Window::close(false); }
    // Never hides under another window.
    void justHidden(engine::GameObject*) override {}
    void Update() override;

    void onConfirm();
    // The close button: closes, then runs the close action, or the confirm action when there is no
    // close action and no close button.
    void onClose();
    // The back key does what the close button does once the buttons are released, and is always taken.
    bool onCancelTriggerFunc() override;

    static void describe(engine::TypeBuilder<InformWindow>& t);

private:
    void apply(const WindowParams* params);
    // "uiOrder" above 0: the window's own canvas at that order on the "UI" layer.
    void applyOrder(int uiOrder);
    void wire();

    std::function<void()> method_, closeMethod_;
    bool netWindow_ = false;
    bool waiting_ = false;
    std::int64_t waitMs_ = 0;
    double openedAt_ = 0;
    bool wired_ = false;
    bool closeShown_ = false;
};

}  // namespace game
