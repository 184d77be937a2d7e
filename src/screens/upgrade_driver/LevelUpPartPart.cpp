/*
 * Lists the parts of a turret and its chassis when a tank is chosen. The selection event leads to
 * RefreshNewEquipInfo, which resolves the pair of equipment numbers, has partRows order the rows
 * and fills the panel. lastequipno suppresses a refill for the same tank until the reset event
 * clears it. Later changes to the parts are not followed here, because each LevelPartItem cell
 * updates itself.
 */
#include "screens/upgrade_driver/LevelUpPartPart.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/EquipInfo.h"
#include "engine/GameObject.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageUi.h"
#include "screens/garage/TankPropertyMaths.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace garage_ui;

// A part's place in its equipment row's list: the last matching index, 0 when not listed.
int partOrder(const EquipInfo* row, const std::string& partno) {
    int order = 0;
    if (!row) return order;
    const auto parts = TankPropertyMaths::partsOf(*row);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] == partno) order = static_cast<int>(i);
    return order;
}

// Adds nothing for an equipment that is missing, has no parts or whose first part has no id.
void appendParts(std::vector<LevelPartItem::Row>& rows, const std::shared_ptr<protocol::Equip>& equip) {
    if (!equip || equip->part().empty() || equip->part().front()->id().value_or("").empty()) return;
    const std::string no = equip->equipno().value_or("");
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(no);
    std::vector<LevelPartItem::Row> own;
    for (const auto& part : equip->part()) own.emplace_back(no, part);
    // The sort has to be stable: a part the table does not list gets place 0, the same as the
    // first listed one, and such ties keep their incoming order. Without a table row all places
    // are 0 and the order is unchanged. Only this equipment's rows are sorted, so those appended
    // earlier stay in front.
    std::stable_sort(own.begin(), own.end(), [&](const auto& a, const auto& b) {
        return partOrder(row.get(), a.second->id().value_or("")) <
               partOrder(row.get(), b.second->id().value_or(""));
    });
    rows.insert(rows.end(), own.begin(), own.end());
}

}  // namespace

LevelUpPartPart::PartRows LevelUpPartPart::partRows(const std::shared_ptr<protocol::Equip>& first,
                                                    const std::shared_ptr<protocol::Equip>& second) {
    PartRows out;
    appendParts(out.rows, first);
    appendParts(out.rows, second);
    // Only a positive end time counts as upgrading; a finished part with 0 does not. With three
    // rows from the first equipment and the second one's first part upgrading, the index is 3.
    const auto upgrading =
        std::find_if(out.rows.begin(), out.rows.end(), [](const auto& r) { return r.second->uptime() > 0; });
    out.selected = upgrading == out.rows.end() ? 0 : static_cast<int>(upgrading - out.rows.begin());
    return out;
}

LevelUpPartPart::LevelUpPartPart()
    : select_(
          [this](std::string no, std::string type) { RefreshNewEquipInfo(std::move(no), std::move(type)); }),
      reset_([this] { resetRefreshEquipNo(); }) {}

// The pane listens even while it is hidden, which is why RefreshNewEquipInfo checks that the
// object is active.
void LevelUpPartPart::Awake() {
    Messenger::SetListener(true, eventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), select_);
    Messenger::SetListener(true, eventKey(GameEvents::EVT_DEVICE_EQUIP_SELECT_RESET), reset_);
}

void LevelUpPartPart::OnDestroy() {
    Messenger::SetListener(false, eventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), select_);
    Messenger::SetListener(false, eventKey(GameEvents::EVT_DEVICE_EQUIP_SELECT_RESET), reset_);
}

// A choice that arrives while the pane is hidden is dropped without being noted, so choosing the
// same tank once the pane is visible still fills the list.
void LevelUpPartPart::RefreshNewEquipInfo(std::string equipno, std::string) {
    auto* services = ModuleServices::current();
    if (!services || !gameObject()->activeInHierarchy() || equipno == lastequipno) return;
    // Must go out before the refill. It clears hasselected in the cells, and a reused cell that
    // still had it set would return early from OnClickItem and not announce its new part.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_EQUIPPART_SELECT_RESET), false);
    refreshequips = HelperUtils::GetEquipNoByOrder(equipno);
    curEquip = services->eqcHandle.eqcGetEquip(refreshequips[1]);
    // Index 1 of the pair is the turret and index 0 the chassis, so the turret's parts come first.
    const auto list = partRows(curEquip, services->eqcHandle.eqcGetEquip(refreshequips[0]));
    if (auto* panel = PartsItemPanel.get())
        panel->itpRefreshItem(std::make_shared<PanelData>(list.rows.begin(), list.rows.end()),
                              LevelPartItem::kCell, {}, list.selected, false, false);
    lastequipno = std::move(equipno);
}

void LevelUpPartPart::describe(engine::TypeBuilder<LevelUpPartPart>& t) {
    t.field("PartsItemPanel", &LevelUpPartPart::PartsItemPanel);
}

}  // namespace game
