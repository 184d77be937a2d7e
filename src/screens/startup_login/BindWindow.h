#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class Animator;
}

namespace game {

// The offer to bind the game account to the platform account the device is signed in to: bind, restore
// or cancel; each hides the window, and its end closes it and, after bind, sends the binding.
class BindWindow : public Window {
public:
    engine::Ref<engine::Animator> AnimatorObj;
    int operateId_ = 0;  // 0 none, 1 bind
    std::string accNickName_, accId_;

    void open(const WindowParams* params) override;
    void close(bool) override { Window::close(false); }
    void OnBind();
    void OnReStore() { closeWindowTween(); }
    void OnCancel() { closeWindowTween(); }
    void closeWindowTween();
    // The end of the hide animation.
    void CloseWindow();

    static void describe(engine::TypeBuilder<BindWindow>& t);
};

}  // namespace game
