#pragma once
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace game {

// A page of the sign-in hub that may also stand as a window: covered by a window of its level or higher
// it drops its mask and plays its hide state, revealed it takes the mask back and plays its show state;
// it closes itself by its own name.
class SignInPaneWindow : public Window {
public:
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void noChangeShow() override {}
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void ChangeOpenOtherEqual(engine::GameObject* opening) override { ChangeOpenOtherHigh(opening); }
    void ChangeShowHigh() override;
    void ChangeShowEqual() override { ChangeShowHigh(); }

    void CloseWindow();
    void pointerAnyWhere();

    static void describe(engine::TypeBuilder<SignInPaneWindow>& t);

protected:
    void setMask(bool on);
};

}  // namespace game
