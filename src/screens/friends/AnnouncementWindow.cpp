/*
 * Shows the localized announcement text and, on confirmation, closes the window before running the
 * caller's callback.
 */
#include "screens/friends/AnnouncementWindow.h"

#include "engine/ui/Text.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/UIManager.h"

namespace game {

void AnnouncementWindow::open(const WindowParams* params) {
    Window::open(params);
    // Without a "cb" parameter this stores an empty function, also replacing one from an earlier
    // opening, and Confirm then only closes the window.
    cb = paramOr<std::function<void()>>(params, "cb", nullptr);
    team_match::setText(contentText, team_match::text("announcement"));
}

void AnnouncementWindow::Confirm() {
    // Closing may end this window: the callback runs from its own copy.
    const auto call = cb;
    UIManager::UIMCloseWindow(windowName(), true, false);
    if (call) call();
}

void AnnouncementWindow::describe(engine::TypeBuilder<AnnouncementWindow>& t) {
    t.inherit<Window>()
        .field("contentText", &AnnouncementWindow::contentText)
        .method("Confirm", &AnnouncementWindow::Confirm);
}

}  // namespace game
