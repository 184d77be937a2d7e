#pragma once
#include "ui/Window.h"

namespace game {

// A window that stays OPEN while others come and go: it only plays its hide state when covered by a
// window of its level or higher, and its show state when that one goes.
class AnimatedWindow : public Window {
public:
    void noChangeShow() override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    // Stays visible under a lower window.
    void NochangeOpenOther(engine::GameObject*) override {}
};

}  // namespace game
