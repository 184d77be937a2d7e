#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace game {

class AdIconContent;

// A stand-alone advert of an activity; its button leads to a tab of the sign-in hub. Once closed it
// counts as shown until the player logs out.
class SignMidAdWindow : public Window {
public:
    static constexpr const char* kWindowName = "SignMidAdWindow";

    engine::Ref<AdIconContent> iconcontent;
    std::vector<engine::Ref<engine::GameObject>> needjusthidobjs;
    std::string activeId, ToTapId;

    SignMidAdWindow() { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void ChangeOpenOtherEqual(engine::GameObject* opening) override { ChangeOpenOtherHigh(opening); }
    void ChangeShowHigh() override;
    void ChangeShowEqual() override { ChangeShowHigh(); }
    void noChangeShow() override {}
    void NochangeOpenOther(engine::GameObject*) override {}

    void PointMethod();
    void SetTapBtn() { PointMethod(); }
    void CloseWindow();
    void pointerAnyWhere();

    static void describe(engine::TypeBuilder<SignMidAdWindow>& t);
};

}  // namespace game
