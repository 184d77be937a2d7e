/*
 * Lists the drivers not in use and sends a request to seat the one whose toggle is on. open reads
 * the seat and the driver to be replaced from the parameters, and UIRefresh rebuilds the list
 * then, on a type change and on EVT_DRV_UPDATE. The choice is not stored in the window:
 * ChangeDriverMethod looks through the cells for it when the player confirms. Cells join a shared
 * toggle group as they are filled and drop their toggle state when pooled.
 */
#include "screens/upgrade_driver/DriverChangeMaxWindow.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataDriver.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/driver.h"
#include "screens/garage/GarageIcons.h"
#include "screens/upgrade_driver/DriverWindowData.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

DriverChangeMaxWindow::DriverChangeMaxWindow() : refresh_([this] { UIRefresh(); }) {
    WindowLevel = 25;
}

void DriverChangeMaxWindow::open(const WindowParams* params) {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_DRV_UPDATE), refresh_);
    Window::open(params);
    // Cleared on each opening, so a driver from an earlier opening is not replaced by mistake when
    // none is passed.
    downDriverId.reset();
    if (params)
        if (const auto it = params->find("DriverId"); it != params->end())
            if (const auto* id = std::any_cast<std::string>(&it->second)) downDriverId = *id;
    // The seat comes as a number, or as its text from the scripts.
    CurIdx = paramOr<int>(params, "Idx", 0);
    // The text "2" becomes seat 2, while missing or unreadable text ends as 0. A seat passed as
    // the number 0 also comes through here and stays 0.
    if (CurIdx == 0)
        CurIdx = HelperConversions::parseInt(paramOr<std::string>(params, "Idx", "")).value_or(0);
    UIRefresh();
}

void DriverChangeMaxWindow::close(bool playTween) {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_DRV_UPDATE), refresh_);
    Window::close(playTween);
}

void DriverChangeMaxWindow::UIRefresh() {
    auto* services = driver_data::services();
    auto* panel = DirverChangeItemPanel.get();
    if (!services || !panel) return;
    const auto table = DataAccessor::instance().driverGetData();
    auto drivers = services->drcHandle.drcGetDrivers();
    // Null records go first, because the sort below dereferences its elements. With "all" the
    // table is not consulted, so a driver without a table row is listed there but drops out under
    // a specific type.
    std::erase_if(drivers, [&](const auto& d) {
        if (!d || d->used() != 0) return true;
        if (CurDriverType == "all") return false;
        const auto row = table->driverGet(d->driverno().value_or(""));
        return !row || row->driverType != CurDriverType;
    });
    // Highest level first; the stable sort keeps drivers of equal level in the order the service
    // gave them.
    std::stable_sort(drivers.begin(), drivers.end(),
                     [](const auto& a, const auto& b) { return a->lv() > b->lv(); });
    panel->itpRefreshItem(std::make_shared<PanelData>(drivers.begin(), drivers.end()), kCell, {}, -1, false,
                          false);
}

void DriverChangeMaxWindow::ChangeDirverType(const std::string& type) {
    // Picking the current type again does not rebuild the list, so the player's toggle is left
    // alone.
    if (type == CurDriverType) return;
    CurDriverType = type;
    UIRefresh();
}

void DriverChangeMaxWindow::ChangeDriverMethod() {
    auto* panel = DirverChangeItemPanel.get();
    auto* services = driver_data::services();
    // "Lock" as the outgoing driver suppresses the request, but the window still closes. An unset
    // value passes this test and is sent as an empty id.
    if (panel && services && downDriverId != "Lock")
        for (const auto& cell : panel->itemList) {
            auto* item = cell ? cell->gameObject()->GetComponent<DriverChangeItem>() : nullptr;
            // Inactive cells are passed over, since a cell out of use says nothing about the
            // current choice.
            if (!item || !item->gameObject()->activeSelf() || !item->curToggle || !item->curToggle->isOn())
                continue;
            services->drcHandle.drcChangeDriverRequest(item->curDriverId, downDriverId.value_or(""), CurIdx);
            // One seat takes one driver, so the search ends at the first match.
            break;
        }
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

void DriverChangeMaxWindow::CloseBtn() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

void DriverChangeMaxWindow::describe(engine::TypeBuilder<DriverChangeMaxWindow>& t) {
    t.inherit<Window>()
        .field("DirverChangeItemPanel", &DriverChangeMaxWindow::DirverChangeItemPanel)
        .method("ChangeDirverType", &DriverChangeMaxWindow::ChangeDirverType)
        .method("ChangeDriverMethod", &DriverChangeMaxWindow::ChangeDriverMethod)
        .method("CloseBtn", &DriverChangeMaxWindow::CloseBtn);
}

void DriverChangeItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void DriverChangeItem::objDisable(engine::Transform* poolroot) {
    // Switched off before pooling, so a reused cell does not come up already chosen for another
    // driver.
    if (auto* toggle = curToggle.get()) toggle->setIsOn(false);
    ObjectCache::objDisable(poolroot);
}

void DriverChangeItem::itemRefresh(const std::any& value) {
    const auto* record = std::any_cast<std::shared_ptr<protocol::Driver>>(&value);
    if (!record || !*record) return;
    const auto& d = **record;
    // The nearest toggle group above the cell is used. It is looked up on each fill because the
    // cell gets its place in the list at run time.
    if (auto* toggle = curToggle.get())
        for (auto* up = transform()->parent(); up; up = up->parent())
            if (auto* group = up->gameObject()->GetComponent<engine::ui::ToggleGroup>()) {
                toggle->setGroup(group);
                break;
            }
    // The id names the player's own record and is what the request sends; driverno is the key to
    // the driver table.
    curDriverId = d.id().value_or("");
    const auto row = DataAccessor::instance().driverGetData()->driverGet(d.driverno().value_or(""));
    // Without a table row the name is blanked and the portrait is left untouched.
    if (auto* name = DriverName.get()) name->setText(row ? Localization::Get(row->driverName) : "");
    if (row) loadIcon(DriverIcon, "icon_driver", row->driverIcon);
}

// Does not record the choice; the toggle holds it until ChangeDriverMethod reads it.
void DriverChangeItem::selectDriver() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUT_UI_RESPOND), false);
}

void DriverChangeItem::describe(engine::TypeBuilder<DriverChangeItem>& t) {
    t.field("curToggle", &DriverChangeItem::curToggle)
        .field("DriverName", &DriverChangeItem::DriverName)
        .field("DriverIcon", &DriverChangeItem::DriverIcon)
        .method("selectDriver", &DriverChangeItem::selectDriver);
}

}  // namespace game
