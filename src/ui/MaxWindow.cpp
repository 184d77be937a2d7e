/*
 * Closes the window by its own name through UIManager and registers that handler by name.
 */
#include "ui/MaxWindow.h"

#include "ui/UIManager.h"

namespace game {

void MaxWindow::ReturnBtn() {
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void MaxWindow::describe(engine::TypeBuilder<MaxWindow>& t) {
    t.inherit<Window>().method("ReturnBtn", &MaxWindow::ReturnBtn);
}

}  // namespace game
