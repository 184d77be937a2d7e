/*
 * Records the player's choice about binding the platform account and acts on it only when the
 * window closes. The buttons start the hide animation, and CloseWindow, registered by name for the
 * animation's end, closes the window and sends the request.
 */
#include "screens/startup_login/BindWindow.h"

#include "engine/Animator.h"
#include "helpers/HelperGeneral.h"
#include "net/Account.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {

void BindWindow::describe(engine::TypeBuilder<BindWindow>& t) {
    t.inherit<Window>()
        .field("AnimatorObj", &BindWindow::AnimatorObj)
        .method("OnBind", &BindWindow::OnBind)
        .method("OnReStore", &BindWindow::OnReStore)
        .method("OnCancel", &BindWindow::OnCancel)
        .method("CloseWindow", &BindWindow::CloseWindow);
}

void BindWindow::open(const WindowParams* params) {
    Window::open(params);
    operateId_ = 0;
    if (auto* animator = AnimatorObj.get()) animator->Play("InformWindowOut");
}

void BindWindow::OnBind() {
    // Only a signed-in platform account with an identity the server can check is bound.
    const Account& account = Account::instance();
    // Otherwise the choice stays 0 and the window closes as if cancelled.
    if (account.isAccPlatformLogin() && !account.accGetPlatformIdentityToken().empty()) operateId_ = 1;
    closeWindowTween();
}

void BindWindow::closeWindowTween() {
    if (auto* animator = AnimatorObj.get()) {
        animator->Play("InformWindowHid");
        return;
    }
    CloseWindow();  // without the animation nothing else would end it
}

void BindWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    // The choice is copied and cleared first, so a second call to CloseWindow does not send the
    // binding again.
    const int chosen = operateId_;
    operateId_ = 0;
    UIManager::UIMCloseWindow("BindWindow", true, false);
    if (chosen != 1) return;
    const Account& account = Account::instance();
    if (ModuleServices* services = ModuleServices::loggedIn())
        services->socHandle.socBindFaceBookRequest(
            account.accGetPlatformId(), account.accGetPlatformIdentityToken(), "gamecenter", "", "");
}

}  // namespace game
