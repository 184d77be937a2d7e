/*
 * Implements the settings sub-windows for controls, picture quality and location display. Opening
 * one loads the stored settings into its member flags and icons through refresh. Taps change just
 * those flags and icons, and Makesure writes them back and closes. Closing any other way drops the
 * edits, because the next opening reads the stored values again. Settings live partly in
 * SettingsHost and partly in PlayerPrefs, which SetWindow also reads and writes.
 */
#include "screens/startup_login/SetSubWindows.h"

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "helpers/HelperGeneral.h"
#include "net/LoginCaster.h"
#include "screens/startup_login/SettingsHost.h"
#include "ui/UIManager.h"

namespace game {
namespace {

SettingsHost& settings() {
    return Services::current().get<SettingsHost>();
}

}  // namespace

// Calls the derived window's refresh on each opening, which overwrites flags left from an earlier
// visit that was not confirmed.
void SetSubWindow::open(const WindowParams* params) {
    Window::open(params);
    refresh();
}

// An icon that is not bound is skipped, so a layout may leave one out.
void SetSubWindow::mark(engine::Ref<engine::ui::Image>& icon, bool on) {
    if (auto* image = icon.get()) image->setEnabled(on);
}

void SetSubWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// Same closing as CloseWindow but without the close sound, as the Makesure methods have already
// played the button sound.
void SetSubWindow::closeConfirmed() {
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void SetControlMaxWindow::describe(engine::TypeBuilder<SetControlMaxWindow>& t) {
    t.inherit<Window>()
        .field("SingleHandOperIsonIcon", &SetControlMaxWindow::SingleHandOperIsonIcon)
        .field("DoubleHandOperIsonIcon", &SetControlMaxWindow::DoubleHandOperIsonIcon)
        .field("VibrateIsonIcon", &SetControlMaxWindow::VibrateIsonIcon)
        .field("SightBeadIcon", &SetControlMaxWindow::SightBeadIcon)
        .field("oppositeDirectionIcon", &SetControlMaxWindow::oppositeDirectionIcon)
        .method("ChangeOperMod", &SetControlMaxWindow::ChangeOperMod)
        .method("UserVibrate", &SetControlMaxWindow::UserVibrate)
        .method("UserLeftSightBead", &SetControlMaxWindow::UserLeftSightBead)
        .method("RefreshDirection", &SetControlMaxWindow::RefreshDirection)
        .method("Makesure", &SetControlMaxWindow::Makesure)
        .method("CloseWindow", &SetControlMaxWindow::CloseWindow);
}

void SetControlMaxWindow::refresh() {
    isSingleHand = settings().simpleOperate();
    mark(SingleHandOperIsonIcon, isSingleHand);
    mark(DoubleHandOperIsonIcon, !isSingleHand);
    // Vibration counts as off until the preference has been stored as 1.
    isUseVivrate = engine::PlayerPrefs::GetInt("Vibrate", 0) == 1;
    mark(VibrateIsonIcon, isUseVivrate);
    isLeftSightBead = settings().scopeLeftHand();
    mark(SightBeadIcon, isLeftSightBead);
    // curissame is the inverse of the stored setting: with reversed steering on, it is false and
    // the icon is lit. Makesure inverts it again when storing.
    curissame = !settings().reverseInversion();
    mark(oppositeDirectionIcon, !curissame);
}

// The scheme comes in as an argument instead of being toggled, so tapping the active one again
// changes nothing. The two icons are set as opposites, which keeps exactly one choice marked.
void SetControlMaxWindow::ChangeOperMod(bool single) {
    HelperGeneral::hlpPlyButtonSound();
    isSingleHand = single;
    mark(SingleHandOperIsonIcon, isSingleHand);
    mark(DoubleHandOperIsonIcon, !isSingleHand);
}

void SetControlMaxWindow::UserVibrate() {
    HelperGeneral::hlpPlyButtonSound();
    isUseVivrate = !isUseVivrate;
    mark(VibrateIsonIcon, isUseVivrate);
}

void SetControlMaxWindow::UserLeftSightBead() {
    HelperGeneral::hlpPlyButtonSound();
    isLeftSightBead = !isLeftSightBead;
    mark(SightBeadIcon, isLeftSightBead);
}

void SetControlMaxWindow::RefreshDirection() {
    curissame = !curissame;
    mark(oppositeDirectionIcon, !curissame);
}

void SetControlMaxWindow::Makesure() {
    HelperGeneral::hlpPlyButtonSound();
    settings().setSimpleOperate(isSingleHand);
    engine::PlayerPrefs::SetInt("Vibrate", isUseVivrate ? 1 : 0);
    settings().setScopeLeftHand(isLeftSightBead);
    settings().setReverseInversion(!curissame);
    // Sent after the preference is written, so a listener that reads "Vibrate" finds the same
    // value as the one it receives. It is sent on each confirmation, changed or not.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_VIBRATE_UPDATE), isUseVivrate, false);
    closeConfirmed();
}

void SetPicQAMaxWindow::describe(engine::TypeBuilder<SetPicQAMaxWindow>& t) {
    t.inherit<Window>()
        .field("QA1IsonIcon", &SetPicQAMaxWindow::QA1IsonIcon)
        .field("QA2IsonIcon", &SetPicQAMaxWindow::QA2IsonIcon)
        .method("ChangeQA", &SetPicQAMaxWindow::ChangeQA)
        .method("ChangeQAIncreas", &SetPicQAMaxWindow::ChangeQAIncreas)
        .method("Makesure", &SetPicQAMaxWindow::Makesure)
        .method("CloseWindow", &SetPicQAMaxWindow::CloseWindow);
}

void SetPicQAMaxWindow::refresh() {
    // The host stores low quality while the window shows high quality, so the flag is inverted
    // here and back again in Makesure.
    ishigh = !settings().qualityLow();
    isQAIncreas = settings().qualityIncreased();
    mark(QA1IsonIcon, ishigh);
    mark(QA2IsonIcon, isQAIncreas);
}

void SetPicQAMaxWindow::ChangeQA() {
    ishigh = !ishigh;
    mark(QA1IsonIcon, ishigh);
    // Switching high quality off also takes the increased quality with it. From high and increased
    // both on, one tap leaves both off; a second tap brings back high only.
    if (ishigh) return;
    isQAIncreas = false;
    mark(QA2IsonIcon, false);
}

void SetPicQAMaxWindow::ChangeQAIncreas() {
    isQAIncreas = !isQAIncreas;
    mark(QA2IsonIcon, isQAIncreas);
}

void SetPicQAMaxWindow::Makesure() {
    HelperGeneral::hlpPlyButtonSound();
    settings().setQualityLow(!ishigh);
    settings().setQualityIncreased(isQAIncreas);
    closeConfirmed();
}

void SetOtherMaxWindow::describe(engine::TypeBuilder<SetOtherMaxWindow>& t) {
    t.inherit<Window>()
        .field("ShowSelfIsonIcon", &SetOtherMaxWindow::ShowSelfIsonIcon)
        .method("ShowSelf", &SetOtherMaxWindow::ShowSelf)
        .method("Makesure", &SetOtherMaxWindow::Makesure)
        .method("CloseWindow", &SetOtherMaxWindow::CloseWindow);
}

void SetOtherMaxWindow::refresh() {
    // The location counts as shown when nothing is stored. The second copy keeps the state at
    // opening, which Makesure compares with.
    isShowSelf = isShowSelfOld = engine::PlayerPrefs::GetInt("PPF_ADDRESS_USE", 1) == 1;
    mark(ShowSelfIsonIcon, isShowSelf);
}

void SetOtherMaxWindow::ShowSelf() {
    isShowSelf = !isShowSelf;
    mark(ShowSelfIsonIcon, isShowSelf);
}

void SetOtherMaxWindow::Makesure() {
    HelperGeneral::hlpPlyButtonSound();
    // Only a real change is stored and sent to the server: two taps on the switch return to the
    // old value and cause no request.
    if (isShowSelf != isShowSelfOld) {
        engine::PlayerPrefs::SetInt("PPF_ADDRESS_USE", isShowSelf ? 1 : 0);
        // This flag is reset only when the display is switched on; switching it off leaves it
        // alone.
        if (isShowSelf) engine::PlayerPrefs::SetInt("PPF_ADDRESS_POSITION_EXIST", 0);
        LoginCaster::sevUserPositionOpenRequest(isShowSelf);
    }
    closeConfirmed();
}

}  // namespace game
