/*
 * Gives the accessory panes their common lookups, badge drawing, amount totals and window or
 * message requests. Nothing is kept between calls: the player, the services and the data tables
 * are looked up anew each time. Slot numbering rests on the configured type list, so when that
 * list can't be read no type has a slot. Panes are hidden and messages shown through Messenger
 * events, so callers need no pointer to the widgets concerned.
 */
#include "screens/accessory_device/AccessoryUi.h"

#include <algorithm>
#include <memory>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessoryBase.h"
#include "data/DataAccessorySuite.h"
#include "data/DataConfig.h"
#include "engine/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageIcons.h"
#include "screens/shop/MoneyItem.h"
#include "services/ModuleServices.h"
#include "services/inventory/Accessory_Caster.h"
#include "services/inventory/EquipCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/WindowParams.h"

namespace game::accessory_ui {

Accessory_Caster* caster() {
    ModuleServices* services = ModuleServices::current();
    return services ? &services->accHandle : nullptr;
}

void logBrokenConfig(const std::exception& error) {
    engine::Debug::LogWarning(std::string("accessory screens: ") + error.what());
}

// A missing configuration and one whose JSON throws both end as an empty list, so callers can't
// tell them from a list with no types.
std::vector<std::string> slotTypes() {
    const auto config = DataAccessor::instance().configGetData();
    if (!config) return {};
    return configOr([&] { return config->dtcGetAccessorySortList(); }, std::vector<std::string>{});
}

std::optional<int> slotOf(const std::string& type) {
    const auto types = slotTypes();
    const auto it = std::find(types.begin(), types.end(), type);
    if (it == types.end()) return std::nullopt;
    // Positions count from 0 but slots from 1: in a list {a, b}, "b" is at index 1 and gets slot
    // 2.
    return static_cast<int>(it - types.begin()) + 1;
}

bool isCoating(const std::string& equipno) {
    return HelperItems::hlpGetItemType(std::string_view(equipno)) == "itm_type_coating";
}

std::string triedEquipNo() {
    if (const Player* player = Player::current(); player && player->curtryequip) return *player->curtryequip;
    // Reached only when no number is being tried. Index 1 is the entry wanted, so the list needs
    // at least two entries and that one must not be null; otherwise the result is empty.
    const auto worn = EquipCaster::eqcGetCurTankEquips(true);
    if (worn && worn->size() > 1 && (*worn)[1]) return (*worn)[1]->equipno().value_or("");
    return {};
}

void drawStars(const engine::Ref<ItemPanel>& stars, int star) {
    auto* panel = stars.get();
    if (!panel || star < 1) return;
    auto cells = std::make_shared<PanelData>();
    // The cell values are the indices 0 to star - 1, so a grade of 3 sends 0, 1 and 2.
    for (int i = 0; i < star; ++i) cells->push_back(i);
    panel->itpRefreshItem(cells, kStarCell, {});
}

void drawBadge(const Badge& badge, const AccessoryClient& accessory) {
    // Both icons go off before any lookup, so a missing row can't leave the icon of the accessory
    // drawn before. The record behind accessoryinfo must exist, since it is dereferenced without a
    // check.
    if (auto* icon = badge.icon.get()) icon->setEnabled(false);
    if (auto* icon = badge.suiteIcon.get()) icon->setEnabled(false);
    const auto& record = *accessory.accessoryinfo;
    if (const auto base =
            DataAccessor::instance().accBaseData()->accessoryGet(record.accessoryno().value_or(""))) {
        drawStars(badge.stars, base->star);
        loadIcon(badge.icon, kIconBundle, base->icon);
        setText(badge.lv, "+" + std::to_string(record.lv()));
    }
    if (const auto suite =
            DataAccessor::instance().accSuiteData()->accessoryGet(record.suiteids().value_or("")))
        loadIcon(badge.suiteIcon, kIconBundle, suite->icon);
}

void addAmounts(std::vector<MoneyItemData>& sum, const std::vector<std::vector<std::string>>& entries) {
    for (const auto& entry : entries) {
        if (entry.size() < 3) continue;
        const std::int32_t amount = HelperUtils::hlpObjectToInt(std::string_view(entry[2]));
        // The search covers the growing sum, so types repeated within the entries merge too. With
        // gold 5 in the sum, the entries [1, gold, 3] and [1, gem, 2] give gold 8 and a new gem 2.
        const auto it =
            std::find_if(sum.begin(), sum.end(), [&](const MoneyItemData& m) { return m.type == entry[1]; });
        if (it != sum.end())
            it->count += amount;
        else
            sum.emplace_back(entry[1], amount);
    }
}

void showAccessoryWindow(const std::string& name, const std::string& accessoryid) {
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    WindowParams params;
    if (!accessoryid.empty()) params["accessoryid"] = accessoryid;
    // Without an id the window gets null, not an empty parameter map.
    UIManager::UIMShowWindow(name, accessoryid.empty() ? nullptr : &params, request);
}

void hideDetailPanes() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE), false,
                         false);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_STATE), false, false);
}

void messagePop(const std::string& text) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), text, false);
}

}  // namespace game::accessory_ui
