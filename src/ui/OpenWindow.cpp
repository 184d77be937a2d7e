/*
 * Asks UIManager to show the window named in windowname, requesting the zoom tween.
 */
#include "ui/OpenWindow.h"

#include "ui/UIManager.h"

namespace game {

void OpenWindow::OpenWindow_Method() {
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow(windowname, nullptr, request);
}

}  // namespace game
