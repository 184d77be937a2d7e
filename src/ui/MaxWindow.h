#pragma once
#include "ui/Window.h"

namespace game {

// A full-screen window: level 25, stays open (only plays its hide and show states) while covered.
class MaxWindow : public Window {
public:
    MaxWindow() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }  // over the template's value

    void noChangeShow() override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void NochangeOpenOther(engine::GameObject*) override {}

    // The close button: closes this window with its animation.
    void ReturnBtn();

    static void describe(engine::TypeBuilder<MaxWindow>& t);
};

}  // namespace game
