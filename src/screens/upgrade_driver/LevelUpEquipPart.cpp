/*
 * Builds the list of owned turrets and keeps its selection across refreshes. turretRows and fill
 * are static and hold no pane state, so the level-up window fills its own list with them too. In
 * the pane itself RefreshUI joins the two and notes the selected number in lastselectequipno,
 * which the selection event also writes.
 */
#include "screens/upgrade_driver/LevelUpEquipPart.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "engine/ui/ScrollRect.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/EquipCells.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace garage_ui;

}  // namespace

// Walks the shop rows and keeps those the player owns, leaving out temporary equipment. The item
// numbers and the cells are pushed together, so one index is valid for both.
LevelUpEquipPart::TurretRows LevelUpEquipPart::turretRows(const std::string& equipno) {
    TurretRows out;
    out.cells = std::make_shared<PanelData>();
    auto* services = ModuleServices::current();
    if (!services) return out;
    for (const auto& row :
         DataAccessor::instance().shopGetData()->datGetShopItemsByItemType("itm_type_pd_turret")) {
        const auto owned = services->eqcHandle.eqcGetEquip(row->itemNo);
        if (!owned || HelperUtils::hlpGetItemType(row->itemNo) != "itm_type_pd_turret" ||
            HelperUtils::hlpIsTempEquip(HelperConversions::hlpObjectToInt(row->itemNo)))
            continue;
        // The size before the push is the index this row is about to get, so this test must stay
        // ahead of push_back. With two rows already kept, a matching third one gives 2. If no row
        // matches, the selection stays at 0.
        if (equipno.empty() ? owned->used() == 1 : row->itemNo == equipno)
            out.selected = static_cast<int>(out.itemNos.size());
        out.itemNos.push_back(row->itemNo);
        out.cells->push_back(EquipOwnerItem::equipiteminfo{row, "levelup"});
    }
    return out;
}

bool LevelUpEquipPart::fill(ItemPanel* panel, engine::ui::ScrollRect* scroll, const TurretRows& rows) {
    if (rows.itemNos.empty() || !panel) return false;
    // The completion callback holds a Ref and asks it again when it runs, instead of relying on a
    // raw pointer taken now.
    engine::Ref<engine::ui::ScrollRect> view(scroll);
    panel->itpRefreshItem(
        rows.cells, kCell,
        [view] {
            if (auto* s = view.get()) s->setVerticalNormalizedPosition(0);
        },
        rows.selected, false, false);
    return true;
}

LevelUpEquipPart::LevelUpEquipPart()
    : refresh_([this] { RefreshUI(""); }),
      select_([this](std::string no, std::string) { lastselectequipno = std::move(no); }) {}

void LevelUpEquipPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACTIVE_UPDATE_START), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACTIVE_UPDATE_RECHARGEREWAEDOVER), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), select_);
}

void LevelUpEquipPart::Awake() {
    listen(true);
}

void LevelUpEquipPart::OnDestroy() {
    listen(false);
}

void LevelUpEquipPart::RefreshUI(std::string lvupequipno) {
    // A number passed in wins, then the last selected one. With neither, an empty text goes
    // through and turretRows picks the worn turret.
    const auto rows =
        turretRows(!lvupequipno.empty() || lastselectequipno.empty() ? lvupequipno : lastselectequipno);
    // An empty list still reports index 0, so this return has to come before the lookup below. The
    // remembered number is then kept too.
    if (rows.itemNos.empty()) return;
    // Stores what was really selected, which is the first row when the wanted number is not in the
    // list, so that the next event-driven refresh stays on it.
    lastselectequipno = rows.itemNos[static_cast<std::size_t>(rows.selected)];
    fill(RefreshHasTanks.get(), scrollRect.get(), rows);
}

void LevelUpEquipPart::describe(engine::TypeBuilder<LevelUpEquipPart>& t) {
    t.field("RefreshHasTanks", &LevelUpEquipPart::RefreshHasTanks)
        .field("scrollRect", &LevelUpEquipPart::scrollRect);
}

}  // namespace game
