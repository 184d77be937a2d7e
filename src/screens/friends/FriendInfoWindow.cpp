/*
 * Opens a player's card with its eight fight statistics set to 0 and closes it with a zoom.
 * Opening runs the base window first and then uiwUpdateInfo, which writes the labels. The close
 * button goes through UIManager by window name rather than calling close itself.
 */
#include "screens/friends/FriendInfoWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/UIManager.h"

namespace game {

void FriendInfoWindow::open(const WindowParams* params) {
    Window::open(params);
    uiwUpdateInfo();
}

void FriendInfoWindow::close(bool /*playTween*/) {
    // The tween type is set before the base close runs, so the value is in place for it. The
    // caller's argument is dropped and true is passed on.
    WindowTween = TweenType::ZOOM;
    Window::close(true);
}

void FriendInfoWindow::uiwUpdateInfo() {
    // The list holds pointers to the Ref members, so the loop makes no copies of them. A new
    // statistic label must be added here to get its 0.
    for (const auto* label :
         {&FightTotalLabel, &FightKillLabel, &FightAssistsLabel, &FightDestoryLabel, &FightTotalWeekLabel,
          &FightKillWeekLabel, &FightAssistsWeekLabel, &FightDestoryWeekLabel})
        team_match::setText(*label, "0");
}

void FriendInfoWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void FriendInfoWindow::describe(engine::TypeBuilder<FriendInfoWindow>& t) {
    t.inherit<Window>()
        .field("userNameLabel", &FriendInfoWindow::userNameLabel)
        .field("signatureLabel", &FriendInfoWindow::signatureLabel)
        .field("userLvLabel", &FriendInfoWindow::userLvLabel)
        .field("OnlineStateImg", &FriendInfoWindow::OnlineStateImg)
        .field("rankImg", &FriendInfoWindow::rankImg)
        .field("CityImg", &FriendInfoWindow::CityImg)
        .field("FightTotalLabel", &FriendInfoWindow::FightTotalLabel)
        .field("FightKillLabel", &FriendInfoWindow::FightKillLabel)
        .field("FightAssistsLabel", &FriendInfoWindow::FightAssistsLabel)
        .field("FightDestoryLabel", &FriendInfoWindow::FightDestoryLabel)
        .field("FightTotalWeekLabel", &FriendInfoWindow::FightTotalWeekLabel)
        .field("FightKillWeekLabel", &FriendInfoWindow::FightKillWeekLabel)
        .field("FightAssistsWeekLabel", &FriendInfoWindow::FightAssistsWeekLabel)
        .field("FightDestoryWeekLabel", &FriendInfoWindow::FightDestoryWeekLabel)
        .method("CloseWindow", &FriendInfoWindow::CloseWindow);
}

}  // namespace game
