#pragma once
#include "ui/AnimatedWindow.h"

namespace game {

// A full-screen window: level 25, stays open (only plays its hide and show states) while covered.
class MaxWindow : public AnimatedWindow {
public:
    MaxWindow() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }  // over the template's value

    // The close button: closes this window with its animation.
    void ReturnBtn();

    static void describe(engine::TypeBuilder<MaxWindow>& t);
};

}  // namespace game
