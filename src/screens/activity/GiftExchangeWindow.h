/*
 * Declares the gift code window and maps the window stack's hooks to two reactions. Both "open
 * other" hooks that report a change lead to covered, both "show" hooks that report one lead to
 * revealed, and the remaining hooks are deliberately empty.
 */
#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class InputField;
}

namespace game {

// Sends a typed gift code to the server, which grants its rewards; the window stays open whatever
// the answer.
class GiftExchangeWindow : public Window {
public:
    static constexpr const char* kName = "GiftExchangeWindow";

    engine::Ref<engine::ui::InputField> ipf;
    // Last text passed to textChange; while it is empty, SendCode sends nothing.
    std::string codeString;

    GiftExchangeWindow() { WindowLevel = 15; }
    void textChange(std::string text);
    void SendCode();
    void CloseWindow();
    void pointerAnyWhere();

    // Empty, so neither the mask nor the animation is touched from here.
    void justShow() override {}
    void noChangeShow() override {}
    void ChangeShowHigh() override { revealed(); }
    void ChangeShowEqual() override { revealed(); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override { covered(); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { covered(); }
    void NochangeOpenOther(engine::GameObject*) override {}

    static void describe(engine::TypeBuilder<GiftExchangeWindow>& t);

private:
    void covered();
    void revealed();
};

}  // namespace game
