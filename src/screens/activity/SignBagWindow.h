#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/activity/SignInPaneWindow.h"

namespace game {

class AdIconContent;

// The gift-bag page of the sign-in hub: its content is its layout; it never has something to claim.
class SignBagWindow : public SignInPaneWindow {
public:
    virtual void TapRefresh(const std::string& parameter);

    static void describe(engine::TypeBuilder<SignBagWindow>& t);
};

// The advert page of the sign-in hub: the advert of the tab's activity; its mask stays as it is when
// covered and revealed.
class SignAdWindow : public SignBagWindow {
public:
    engine::Ref<AdIconContent> iconcontent;

    // The tab's activity id: its mark goes off and its advert is shown.
    void TapRefresh(const std::string& parameter) override;
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }

    static void describe(engine::TypeBuilder<SignAdWindow>& t);
};

}  // namespace game
