/*
 * Shows the advert of the activity named in the open parameters and turns a press on it into a tab
 * choice for the sign-in hub. open() stores both ids, PointMethod leaves the tab id on the player
 * and closes the window, and close() clears the flag for showing the advert. While a higher or
 * equal window covers it, its listed objects are hidden.
 */
#include "screens/activity/SignMidAdWindow.h"

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "screens/activity/AdIconContent.h"
#include "screens/activity/SignInUi.h"
#include "ui/UIManager.h"

namespace game {

void SignMidAdWindow::open(const WindowParams* params) {
    Window::open(params);
    // Missing parameters become empty texts.
    activeId = paramOr<std::string>(params, "activeid", "");
    ToTapId = paramOr<std::string>(params, "totap", "");
    // A failed advert is only logged; the window stays open.
    if (auto* content = iconcontent.get(); content && !content->showActivity(activeId, 0))
        Logger::LogWarning("advert window: activity " + activeId + " has no advert", "yellow");
}

void SignMidAdWindow::close(bool playTween) {
    // The flag is static on Player, so it outlasts this window, and it is cleared here whichever
    // way the window is closed.
    Player::canShowMidAdActive = false;
    Window::close(playTween);
}

void SignMidAdWindow::PointMethod() {
    const auto table = DataAccessor::instance().activeGetData();
    // An activity that is no longer in the table makes the press do nothing, and the window stays
    // open.
    if (!table || !table->actGetActiveInfo(activeId)) return;
    // The tab id is stored before closing, so it is already in place when the close runs.
    if (Player* player = Player::current()) player->showsignintip = ToTapId;
    CloseWindow();
}

void SignMidAdWindow::CloseWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(kWindowName, true, false);
}

void SignMidAdWindow::pointerAnyWhere() {
    UIManager::UIMCloseWindow(kWindowName, true, false);
}

void SignMidAdWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    signin::showAll(needjusthidobjs, false);
}

void SignMidAdWindow::ChangeShowHigh() {
    signin::showAll(needjusthidobjs, true);
}

void SignMidAdWindow::describe(engine::TypeBuilder<SignMidAdWindow>& t) {
    t.inherit<Window>()
        .field("iconcontent", &SignMidAdWindow::iconcontent)
        .field("needjusthidobjs", &SignMidAdWindow::needjusthidobjs)
        .method("PointMethod", &SignMidAdWindow::PointMethod)
        .method("SetTapBtn", &SignMidAdWindow::SetTapBtn)
        .method("CloseWindow", &SignMidAdWindow::CloseWindow)
        .method("pointerAnyWhere", &SignMidAdWindow::pointerAnyWhere);
}

}  // namespace game
