/*
 * Takes a title and a text from the opening parameters and writes them to the labels in
 * OpenAnimationFinished, which open calls itself if there is no animation to wait for.
 */
#include "ui/ContentTitleWindow.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace game {

void ContentTitleWindow::open(const WindowParams* params) {
    Window::open(params);
    if (params) {
        // A missing key keeps the current string, as does opening without parameters.
        content = paramOr<std::string>(params, "content", content);
        title = paramOr<std::string>(params, "title", title);
    }
    // Without an open state to end, the texts would never be written.
    if (!opensAnimated()) OpenAnimationFinished();
}

void ContentTitleWindow::OpenAnimationFinished() {
    // Either label may be absent from the window's layout.
    if (Content) Content->setText(content);
    if (Title) Title->setText(title);
}

// Registered by name in describe, so that a button can be bound to it.
void ContentTitleWindow::CloseWindow() {
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void ContentTitleWindow::describe(engine::TypeBuilder<ContentTitleWindow>& t) {
    t.inherit<Window>()
        .field("Title", &ContentTitleWindow::Title)
        .field("Content", &ContentTitleWindow::Content)
        .method("CloseWindow", &ContentTitleWindow::CloseWindow);
}

}  // namespace game
