/*
 * Shows the icon and name of one owned piece in the equipment list of FightingEquipWindow, which
 * supplies the shop rows. itemRefresh resolves the row's item number twice, to the static data for
 * the display and to the owned piece for its id. The change button broadcasts EVT_UI_LOCK_SHOW.
 */
#include "screens/garage/FightingEquipItem.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"

namespace game {

void FightingEquipItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FightingEquipItem::itemRefresh(const std::any& value) {
    // The cast matches only this exact shared_ptr type, so the panel data has to hold the pointers
    // themselves and not ShopItemInfo values.
    const auto* row = std::any_cast<std::shared_ptr<ShopItemInfo>>(&value);
    if (!row || !*row) return;
    auto equips = DataAccessor::instance().eqpGetData();
    const auto info = equips ? equips->eqpGetEquip((*row)->itemNo) : nullptr;
    // Emptied before the lookup so that a reused cell cannot keep the id of its previous piece
    // when the new one is not owned.
    _itemId.clear();
    if (auto* services = ModuleServices::current())
        if (auto equip = services->eqcHandle.eqcGetEquip((*row)->itemNo)) _itemId = equip->id().value_or("");
    if (!info) return;
    loadIcon(EquipIcon, "icon_item", info->icon);
    if (auto* t = EquipName.get()) t->setText(Localization::Get(info->name));
}

void FightingEquipItem::ChangeBtnDown() {
    HelperGeneral::hlpPlyButtonSound();
    if (!_itemId.empty()) HelperGeneral::hlpPlyButtonSound();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_LOCK_SHOW), true);
}

// _itemId is left out, since itemRefresh sets it for each row.
void FightingEquipItem::describe(engine::TypeBuilder<FightingEquipItem>& t) {
    t.field("EquipName", &FightingEquipItem::EquipName)
        .field("EquipIcon", &FightingEquipItem::EquipIcon)
        .field("ChangeBtn", &FightingEquipItem::ChangeBtn)
        .method("ChangeBtnDown", &FightingEquipItem::ChangeBtnDown);
}

}  // namespace game
