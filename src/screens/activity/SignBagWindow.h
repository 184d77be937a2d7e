#pragma once
#include <string>

#include "engine/TypeRegistry.h"
#include "screens/activity/SignInPaneWindow.h"

namespace game {

// The gift-bag page of the sign-in hub: its content is its layout; it never has something to claim.
class SignBagWindow : public SignInPaneWindow {
public:
    void TapRefresh(const std::string& parameter);

    static void describe(engine::TypeBuilder<SignBagWindow>& t);
};

// The advert page of the sign-in hub; its mask stays as it is when covered and revealed.
class SignAdWindow : public SignBagWindow {
public:
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }

    static void describe(engine::TypeBuilder<SignAdWindow>& t) { t.inherit<SignBagWindow>(); }
};

}  // namespace game
