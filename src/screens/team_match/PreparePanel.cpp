/*
 * Fills the panel's list with the shop offers of one item type whenever the window opens. The
 * offers are copied into a new list, and the item panel builds a row from the prefab for each.
 */
#include "screens/team_match/PreparePanel.h"

#include <memory>

#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "lua/LuaHelper.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

void PreparePanel::open(const WindowParams* params) {
    Window::open(params);
    uirefreash("itm_type_in_consume");
}

void PreparePanel::uirefreash(const std::string& itemType) {
    auto data = std::make_shared<PanelData>();
    for (const auto& row : DataAccessor::instance().shopGetData()->datGetShopItemsByItemType(itemType))
        data->emplace_back(row);
    // Without an item panel bound by the template the list is simply dropped.
    if (auto* panel = itemPanel.get()) panel->itpRefreshItem(data, kRowPrefab, nullptr);
}

void PreparePanel::returnButton() {
    LuaHelper::playUISound("ui_button_click");
    UIManager::UIMCloseTopWindow(false, false, false);
}

void PreparePanel::describe(engine::TypeBuilder<PreparePanel>& t) {
    t.inherit<LobbyWindow>()
        .field("itemPanel", &PreparePanel::itemPanel)
        .method("returnButton", &PreparePanel::returnButton);
}

}  // namespace game
