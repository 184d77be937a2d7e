/*
 * Opens the item information window while a buff icon is pressed and closes it on release, handing
 * over the icon's item number and end time.
 */
#include "battle/tanks/buffs/UserBuffButtonMethod.h"

#include "engine/GameObject.h"
#include "helpers/HelperGeneral.h"
#include "ui/UIManager.h"

namespace game {

void UserBuffButtonMethod::OnPointerDown(engine::ui::PointerEventData&) {
    HelperGeneral::hlpPlyButtonSound();
    const WindowParams params{{"ItemNo", ItemNo}, {"Tiem", EndTime}};
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    request.closeAll = false;
    request.showMask = true;
    request.updateIfExist = 0;
    request.pointwhere = true;
    request.isTur = false;
    UIManager::UIMShowWindow(kWindowName, &params, request);
}

void UserBuffButtonMethod::OnPointerUp(engine::ui::PointerEventData&) {
    HelperGeneral::hlpPlyButtonSound();
    // Closes only when the information window is itself on top, so a different window that has
    // come up meanwhile is left open.
    const engine::GameObject* top = UIManager::UIMGetCurrentTopUI(true);
    if (top && top->name() == kWindowName) UIManager::UIMCloseTopWindow(false, false, false);
}

}  // namespace game
