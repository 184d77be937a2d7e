/*
 * Lists the player's usable equipment of one shop type, with a filter to switch types. open
 * remembers the caller's lock object and selects the chassis filter; OnClickFilter then passes the
 * rows from usableRows to uirefreshList, which sizes the scroll area and fills the panel.
 * CloseWindow shows the lock object again before closing.
 */
#include "screens/garage/FightingEquipWindow.h"

#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "lua/LuaHelper.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

void FightingEquipWindow::open(const WindowParams* params) {
    Window::open(params);
    lockRootObj = paramObject(params, "lockRoot");
    OnClickFilter("itm_type_pd_chassis");
}

std::vector<std::shared_ptr<ShopItemInfo>> FightingEquipWindow::usableRows(const std::string& shopType) {
    std::vector<std::shared_ptr<ShopItemInfo>> kept;
    auto shop = DataAccessor::instance().shopGetData();
    auto* services = ModuleServices::current();
    if (!shop || !services) return kept;
    for (const auto& row : shop->datGetShopItemsByItemType(shopType)) {
        std::int32_t number = 0;
        // An item number that does not parse as an integer drops only its own row, not the whole
        // list.
        try {
            number = ShopItemInfo::getInt(row->itemNo);
        } catch (const std::exception&) {
            continue;
        }
        if (HelperItems::hlpIsTempEquip(number) || !services->eqcHandle.eqcGetEquip(row->itemNo)) continue;
        const int left = services->eqcHandle.eqcGetLeftTime(row->itemNo);
        // Keeps pieces with time left and those reporting -1: 3600 and -1 stay, while 0 is
        // dropped.
        if (left > 0 || left == -1) kept.push_back(row);
    }
    return kept;
}

void FightingEquipWindow::OnClickFilter(std::string shopType) {
    // Choosing the current type again does nothing, which spares a rebuild of the list.
    if (state == WindowState::CLOSE || shopType == curShopType) return;
    // curShopType is empty on the first selection, which open makes itself, so no click is heard
    // then.
    if (!curShopType.empty()) HelperGeneral::hlpPlyButtonSound();
    curShopType = shopType;
    uirefreshList(usableRows(shopType), kCell);
}

void FightingEquipWindow::CloseWindow() {
    if (auto* go = lockRootObj.get()) go->SetActive(true);
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseTopWindow(false, false, false);
}

void FightingEquipWindow::uirefreshList(const std::vector<std::shared_ptr<ShopItemInfo>>& datas,
                                        const std::string& bath) {
    auto* scroll = scrollContent.get();
    // If the panel was not wired up, it is looked up once on the scroll content and kept for later
    // calls.
    if (!ItempanelObj && scroll && scroll->content())
        ItempanelObj = scroll->content()->gameObject()->GetComponent<ItemPanel>();
    auto* panel = ItempanelObj.get();
    if (!panel) return;
    if (scroll && scroll->content()) {
        auto* content = scroll->content();
        // The height follows the row count while the width stays: 8 rows with a cellHeight of 120
        // give 960. An empty list gives 0.
        content->setSizeDelta({content->sizeDelta().x, static_cast<float>(datas.size() * panel->cellHeight)});
    }
    auto rows = std::make_shared<PanelData>(datas.begin(), datas.end());
    panel->itpRefreshItem(
        rows, bath, [] {}, -1, false, false);
}

// lockRootObj is not registered because open takes it from the window parameters.
void FightingEquipWindow::describe(engine::TypeBuilder<FightingEquipWindow>& t) {
    t.inherit<Window>()
        .field("ItempanelObj", &FightingEquipWindow::ItempanelObj)
        .field("scrollContent", &FightingEquipWindow::scrollContent)
        .method("OnClickFilter", &FightingEquipWindow::OnClickFilter)
        .method("CloseWindow", &FightingEquipWindow::CloseWindow);
}

}  // namespace game
