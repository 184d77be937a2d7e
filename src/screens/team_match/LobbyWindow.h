#pragma once
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace game {

// The window-stack reactions the lobby's windows share: a window of equal or higher level opening above
// plays the hide state and keeps the window alive while hidden; shown again it plays the in state and
// resets the default selection; the other hooks only reset the selection or do nothing.
class LobbyWindow : public Window {
public:
    bool canDestroy = true;

    void justShow() override { resetDefaultSelected(); }
    void noChangeShow() override { resetDefaultSelected(); }
    void ChangeShowHigh() override;
    void ChangeShowEqual() override;
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override;
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject* opening) override { ChangeOpenOtherHigh(opening); }
    void OpenAnimationFinished() override {}

    static void describe(engine::TypeBuilder<LobbyWindow>& t) { t.inherit<Window>(); }
};

}  // namespace game
