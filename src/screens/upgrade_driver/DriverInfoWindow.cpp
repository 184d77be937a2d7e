/*
 * Shows one `Driver` record that the opener passes under the key "Driver". open hands it to
 * UIRefresh, which finds the driver's table row by its number and the buff row of its first skill
 * key, then fills the texts and icons from both. The window stores neither the record nor the
 * rows, so a later refresh needs the record again.
 */
#include "screens/upgrade_driver/DriverInfoWindow.h"

#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataDriver.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/driver.h"
#include "screens/garage/GarageIcons.h"
#include "screens/upgrade_driver/DriverMaxWindow.h"
#include "ui/UIManager.h"

namespace game {

void DriverInfoWindow::open(const WindowParams* params) {
    Window::open(params);
    UIRefresh(paramOr<std::shared_ptr<protocol::Driver>>(params, "Driver", nullptr));
}

void DriverInfoWindow::UIRefresh(const std::shared_ptr<protocol::Driver>& driver) {
    if (!driver) return;
    // Switched off before the row lookup, so a driver number without a row leaves no earlier
    // portrait on show; the texts keep their content on that path.
    if (auto* icon = DriverIcon.get()) icon->setEnabled(false);
    const auto& data = DataAccessor::instance();
    const auto row = data.driverGetData()->driverGet(driver->driverno().value_or(""));
    if (!row) return;
    const auto& skills = row->driverSkillKey;
    // Null when the key list is absent or empty; the description is then cleared and the skill
    // icon stays off.
    const auto skill =
        skills && !skills->empty() ? data.bufGetData()->buffGetShared(skills->front()) : nullptr;
    if (auto* t = DriverSkillDes.get())
        t->setText(skill ? DriverMaxWindow::skillDescription(*skill, driver->lv()) : "");
    if (auto* t = DriverName.get()) t->setText(Localization::Get(row->driverName));
    if (auto* t = DriverLvCount.get()) t->setText(std::to_string(driver->lv()));
    loadIcon(DriverIcon, "icon_driver", row->driverHead);
    if (auto* icon = DriverSkillIcon.get()) icon->setEnabled(false);
    if (skill) loadIcon(DriverSkillIcon, "icon_item", skill->itemIcon);
}

void DriverInfoWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    auto* top = UIManager::UIMGetCurrentTopUI(true);
    // With another window on top, a press only plays the sound.
    if (top && top == gameObject()) UIManager::UIMCloseWindow(kName, true, false);
}

void DriverInfoWindow::describe(engine::TypeBuilder<DriverInfoWindow>& t) {
    t.inherit<Window>()
        .field("DriverName", &DriverInfoWindow::DriverName)
        .field("DriverLvCount", &DriverInfoWindow::DriverLvCount)
        .field("DriverSkillDes", &DriverInfoWindow::DriverSkillDes)
        .field("DriverIcon", &DriverInfoWindow::DriverIcon)
        .field("DriverSkillIcon", &DriverInfoWindow::DriverSkillIcon)
        .method("CloseWindow", &DriverInfoWindow::CloseWindow);
}

}  // namespace game
