/*
 * Switches a page's mask and animation together as other windows cover and reveal it, and closes
 * the page through UIManager under the name windowName() returns, so derived pages share one
 * closing path.
 */
#include "screens/activity/SignInPaneWindow.h"

#include "engine/ui/Image.h"
#include "helpers/HelperGeneral.h"
#include "ui/UIManager.h"

namespace game {

void SignInPaneWindow::setMask(bool on) {
    if (auto* mask = WindowMask.get()) mask->setEnabled(on);
}

void SignInPaneWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    setMask(false);
    playAnimation(AnimatNameHid);
}

void SignInPaneWindow::ChangeShowHigh() {
    setMask(true);
    playAnimation(AnimatNameIn);
}

void SignInPaneWindow::CloseWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    pointerAnyWhere();
}

// Closes without a sound of its own; CloseWindow plays the close sound and then comes here.
void SignInPaneWindow::pointerAnyWhere() {
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void SignInPaneWindow::describe(engine::TypeBuilder<SignInPaneWindow>& t) {
    t.inherit<Window>()
        .method("CloseWindow", &SignInPaneWindow::CloseWindow)
        .method("pointerAnyWhere", &SignInPaneWindow::pointerAnyWhere);
}

}  // namespace game
