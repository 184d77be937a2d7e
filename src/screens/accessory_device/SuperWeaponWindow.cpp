/*
 * Lists the super weapons on offer and rebuilds the list when a discount starts or ends. open
 * subscribes to the discount events and fills the title and cells; close unsubscribes. Each
 * rebuild runs offers again and hands every row to the panel with its current discount, so the
 * cells hold no discount of their own to keep up to date.
 */
#include "screens/accessory_device/SuperWeaponWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "helpers/HelperUtils.h"
#include "helpers/TankUtils.h"
#include "screens/accessory_device/SuperWeaponItem.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "ui/ItemPanel.h"

namespace game {

SuperWeaponWindow::SuperWeaponWindow() : discount_([this] { UpdateDisCount(); }) {}

// One callback serves both events, and the same call adds or removes it, so open and close cannot
// drift apart in what they subscribe to.
void SuperWeaponWindow::listen(bool on) {
    for (auto e : {GameEvents::EVT_ACTIVE_UPDATE_DISCOUNTOVER, GameEvents::EVT_ACTIVE_UPDATE_START})
        Messenger::SetListener(on, garage_ui::eventKey(e), discount_);
}

void SuperWeaponWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    uirefreash();
}

void SuperWeaponWindow::close(bool playTween) {
    listen(false);
    Window::close(playTween);
}

void SuperWeaponWindow::uirefreash() {
    garage_ui::setText(titleTx, Localization::Get("ui_item_tip_super"));
    _refreshSWeapon();
}

std::vector<std::shared_ptr<ShopItemInfo>> SuperWeaponWindow::offers() {
    std::vector<std::shared_ptr<ShopItemInfo>> rows;
    const auto& data = DataAccessor::instance();
    for (const auto& row : data.shopGetData()->datGetShopItemsByShopType("SUPERWEAPON")) {
        // The cell takes its name, description and icon from the equipment row, so an offer
        // without one is logged and left out.
        if (!data.eqpGetData()->eqpGetEquip(row->itemNo)) {
            logOnce("super weapon " + row->shopno + ": no equipment row for " + row->itemNo + "; not listed");
            continue;
        }
        if (TankUtils::tkuCanShowShopEquip(row->shopno)) rows.push_back(row);
    }
    return rows;
}

// Also the handler for discount changes. The discount goes in as limitValue, which the cell prints
// as a percentage; 100 hides the label.
void SuperWeaponWindow::_refreshSWeapon() {
    auto* panel = itemPanel.get();
    if (!panel) return;
    auto entries = std::make_shared<PanelData>();
    for (const auto& row : offers())
        entries->emplace_back(
            SuperWeaponItem::SuperWeaponItemData{row, HelperUtils::hlpGetDisCount(row->shopno), -1});
    engine::Ref<ItemPanel> list = itemPanel;
    engine::Ref<engine::GameObject> back = returnBtnObj;
    const bool tutorial = isTur;
    // The callback captures the references and the flag by copy, not the window. In the tutorial
    // it gives each cell the return button as turCloseBt; otherwise it does nothing.
    panel->itpRefreshItem(
        entries, kCell,
        [list, back, tutorial] {
            if (!tutorial || !list) return;
            for (const auto& cell : list->itemList)
                if (auto* item = cell ? cell->gameObject()->GetComponent<SuperWeaponItem>() : nullptr)
                    item->turCloseBt = back;
        },
        -1, false, false);
}

// Despite the name, it switches scrolling off, at the end of the frame.
void SuperWeaponWindow::scrollEnable() {
    engine::Ref<ItemPanel> list = itemPanel;
    // The panel is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures would be lost with the temporary lambda. It is resolved after the wait
    // because it may be gone by then.
    StartCoroutine([](engine::Ref<ItemPanel> panel) -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        auto* p = panel.get();
        auto* parent = p ? p->transform()->parent() : nullptr;
        if (auto* scroll = parent ? parent->gameObject()->GetComponent<engine::ui::ScrollRect>() : nullptr)
            scroll->setEnabled(false);
    }(list));
}

void SuperWeaponWindow::describe(engine::TypeBuilder<SuperWeaponWindow>& t) {
    t.inherit<MaxWindow>()
        .field("itemPanel", &SuperWeaponWindow::itemPanel)
        .field("titleTx", &SuperWeaponWindow::titleTx)
        .field("returnBtnObj", &SuperWeaponWindow::returnBtnObj)
        .field("contentObj", &SuperWeaponWindow::contentObj)
        .method("scrollEnable", &SuperWeaponWindow::scrollEnable);
}

}  // namespace game
