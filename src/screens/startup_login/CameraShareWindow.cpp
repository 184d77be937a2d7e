/*
 * Takes a picture when the window opens and hands it to the active social connector when the
 * player shares it. The connector answers through a callback, which tells the server only about a
 * completed share.
 */
#include "screens/startup_login/CameraShareWindow.h"

#include <fmt/format.h>

#include "battle/flow/cameras/CameraShare.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "helpers/HelperGeneral.h"
#include "platform/BaseSocialFriend.h"
#include "services/ModuleServices.h"
#include "services/social/SocialManager.h"
#include "ui/UIManager.h"

namespace game {

void CameraShareWindow::describe(engine::TypeBuilder<CameraShareWindow>& t) {
    t.inherit<Window>()
        .field("camerashare", &CameraShareWindow::camerashare)
        .method("Share", &CameraShareWindow::Share)
        .method("returnButton", &CameraShareWindow::returnButton);
}

void CameraShareWindow::open(const WindowParams* params) {
    Window::open(params);
    if (auto* shot = camerashare.get()) shot->TakePic();
}

// Without a social manager or an active connector the button does nothing.
void CameraShareWindow::Share() {
    SocialManager* social = SocialManager::instance();
    auto* connector = social ? social->curActive() : nullptr;
    if (!connector) return;
    const std::string picture =
        fmt::format("file://{0}/shareicon.jpg", engine::Application::persistentDataPath());
    connector->sfShare("Image", Localization::Get("ui_sharepic_des"), picture,
                       Callback<bool>([](bool shared) {
                           if (!shared) return;  // a failed share is silent
                           // The services are looked up when the answer arrives, since the login
                           // may have ended meanwhile. The callback captures nothing, so it does
                           // not depend on the window still being open.
                           if (ModuleServices* services = ModuleServices::loggedIn())
                               services->socHandle.sevPlatFormShareRequest();
                       }));
}

void CameraShareWindow::returnButton() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow("CameraShareWindow", true, false);
}

}  // namespace game
