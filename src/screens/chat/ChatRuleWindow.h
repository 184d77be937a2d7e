/*
 * Declares the chat rules window, which holds the requested channel between opening and acceptance
 * and answers most window-stack events with nothing or with its in and out animations.
 */
#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Text;
}

namespace game {

// The chat rules: accepting them remembers the player on this device and opens the chat on a channel.
class ChatRuleWindow : public Window {
public:
    engine::Ref<engine::ui::Text> contentTx;
    // The channel as text, passed on unchanged; ChatWindow turns it into a number through
    // numberParam.
    std::string type;

    void open(const WindowParams* params) override;
    void close(bool playTween) override { Window::close(playTween); }
    void justShow() override {}
    void noChangeShow() override {}
    void justHidden(engine::GameObject*) override {}
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameOut); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameOut); }

    void AgreeBtn();
    void CloseWindow();

    static void describe(engine::TypeBuilder<ChatRuleWindow>& t);

private:
    // Set by the first AgreeBtn and cleared by open, so a window that is opened again can be
    // accepted again.
    bool agreed_ = false;
};

}  // namespace game
