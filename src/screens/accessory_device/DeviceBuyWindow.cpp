/*
 * Shows the icon and name of the item whose number arrives in the "equipno" parameter. While open
 * it listens for item updates, and the first one closes it through the same CloseWindow that is
 * registered for the UI to call.
 */
#include "screens/accessory_device/DeviceBuyWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataItem.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "screens/accessory_device/DeviceParams.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "ui/UIManager.h"

namespace game {

DeviceBuyWindow::DeviceBuyWindow() : itemsChanged_([this] { CloseWindow(); }) {}

void DeviceBuyWindow::open(const WindowParams* params) {
    // Added on open and removed in close with the same callback object, so the two calls must stay
    // paired.
    Messenger::AddListener(garage_ui::eventKey(GameEvents::EVT_ITM_UPDATE), itemsChanged_);
    Window::open(params);
    equipitemNo_ = device_params::text(params, "equipno");
    const auto items = DataAccessor::instance().itmGetData();
    // An item without an icon or name in the table falls back to an empty string, so the lookups
    // never read an unset value.
    loadIcon(itmeIcon, "icon_item", items->datGetItemIcon(equipitemNo_).value_or(""));
    garage_ui::setText(itmeName, Localization::Get(items->datGetItemName(equipitemNo_).value_or("")));
}

void DeviceBuyWindow::close(bool playTween) {
    Messenger::RemoveListener(garage_ui::eventKey(GameEvents::EVT_ITM_UPDATE), itemsChanged_);
    Window::close(playTween);
}

// Serves both the registered UI method and the item update, so the button sound also plays when an
// update closes the window.
void DeviceBuyWindow::CloseWindow() {
    HelperUtils::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

void DeviceBuyWindow::describe(engine::TypeBuilder<DeviceBuyWindow>& t) {
    // Takes over the entries of Window first, so the fields and methods here add to those of the
    // base.
    t.inherit<Window>()
        .field("itmeIcon", &DeviceBuyWindow::itmeIcon)
        .field("itmeName", &DeviceBuyWindow::itmeName)
        .field("countText", &DeviceBuyWindow::countText)
        .field("costText", &DeviceBuyWindow::costText)
        .field("discountText", &DeviceBuyWindow::discountText)
        .field("addBtn", &DeviceBuyWindow::addBtn)
        .field("reduceBtn", &DeviceBuyWindow::reduceBtn)
        .field("buyBtn", &DeviceBuyWindow::buyBtn)
        .method("CloseWindow", &DeviceBuyWindow::CloseWindow)
        .method("BuyItem", &DeviceBuyWindow::BuyItem);
}

}  // namespace game
