/*
 * Shows the update message and, on confirmation, hands the new version's link from the loader's
 * ptConfig to openAllowedLink.
 */
#include "screens/startup_login/UpdateWindow.h"

#include "data/Localization.h"
#include "engine/ui/Text.h"
#include "resources/TankLoader.h"
#include "screens/startup_login/OpenLink.h"

namespace game {

void UpdateWindow::describe(engine::TypeBuilder<UpdateWindow>& t) {
    t.inherit<Window>()
        .field("msgTextObj", &UpdateWindow::msgTextObj)
        .method("Confirm", &UpdateWindow::Confirm);
}

void UpdateWindow::open(const WindowParams* params) {
    WindowTween = TweenType::ZOOM;
    const TankLoader* loader = TankLoader::instance();
    // A missing loader, config or message all give an empty string, and the localized default text
    // then takes its place. Tween type and text are set before the base class opens the window.
    const std::string message = loader && loader->ptConfig ? loader->ptConfig->message.value_or("") : "";
    if (auto* text = msgTextObj.get())
        text->setText(message.empty() ? Localization::Get("ui_game_update", true) : message);
    Window::open(params);
}

void UpdateWindow::Confirm() {
    const TankLoader* loader = TankLoader::instance();
    openAllowedLink(loader && loader->ptConfig ? loader->ptConfig->newversionurl.value_or("") : "");
}

}  // namespace game
