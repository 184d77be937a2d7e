/*
 * Shows the property comparison and the upgrade block for the part chosen in the part list. A
 * selection event stores the equipment and the part id and ends in showpartinfo, while equipment
 * and currency events go through equipupdate, which follows the part the block is showing. Both
 * paths meet in redraw, which first hands the current equipment to the comparison and the block.
 * Listeners live from Awake to OnDestroy, so the pane follows events while it is hidden as well.
 */
#include "screens/upgrade_driver/LevelUpPartInfoPart.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/LevelUpWindow.h"
#include "screens/upgrade_driver/PartUpgradeBlock.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace garage_ui;

}  // namespace

LevelUpPartInfoPart::LevelUpPartInfoPart()
    : equip_([this] { equipupdate(); }),
      money_([this](std::int64_t) { equipupdate(); }),
      select_([this](std::string no, std::shared_ptr<protocol::EquipPart> part, bool b) {
          selectpartsUpdate(std::move(no), std::move(part), b);
      }) {}

void LevelUpPartInfoPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), equip_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_PLY_DD_UPDATE), money_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_PLY_COIN_UPDATE), money_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_PART_LV_SELECT), select_);
}

void LevelUpPartInfoPart::Awake() {
    listen(true);
}

void LevelUpPartInfoPart::OnDestroy() {
    listen(false);
}

// Does nothing without a part. When the equipment is not found, curEquip keeps its earlier value,
// and the end time is noted only if that equipment lists the part.
void LevelUpPartInfoPart::selectpartsUpdate(std::string equipno, std::shared_ptr<protocol::EquipPart> part,
                                            bool) {
    auto* services = ModuleServices::current();
    if (!services || !part) return;
    refreshequips = HelperUtils::GetEquipNoByOrder(equipno);
    if (auto* block = upgradeBlock.get()) block->UpdateFreeTimeLua();
    if (auto equip = services->eqcHandle.eqcGetEquip(equipno)) curEquip = equip;
    const std::string no = part->id().value_or("");
    if (curEquip)
        for (const auto& p : curEquip->part())
            if (p->id() == no)
                if (auto* block = upgradeBlock.get()) block->parttimemaps[no] = p->uptime();
    selectequippartid = no;
    showpartinfo();
}

// The comparison and the block each keep their own copy of the equipment, so both are brought up
// to date before they draw. The block is refreshed even when no coating is found.
void LevelUpPartInfoPart::redraw(const std::shared_ptr<protocol::EquipPart>& part) {
    auto* services = ModuleServices::current();
    comparison.refreshequips = refreshequips;
    comparison.curEquip = curEquip;
    // The coating mapped to the shown turret counts; with none the rows stay as they were.
    comparison.coatingno =
        services ? services->eqcHandle.eqpGetCoatingByEquip(refreshequips[1]) : std::nullopt;
    if (comparison.coatingno) comparison.refreshPropertys(PropertyItemPanel.get(), part);
    if (auto* block = upgradeBlock.get()) {
        block->curEquip = curEquip;
        block->refreshLvupPart(part);
    }
}

// This lookup goes by the equipment's id, unlike eqcGetEquip, which takes the equipment number.
// The two must not be mixed up.
void LevelUpPartInfoPart::showpartinfo() {
    auto* services = ModuleServices::current();
    if (!services || !curEquip) return;
    redraw(services->eqcHandle.eqcGetEquipPart(curEquip->id().value_or(""), selectequippartid));
}

// Fetches the equipment again, since the held object may be out of date. If it is no longer found,
// curEquip becomes null and this method and showpartinfo do nothing until a selection finds an
// equipment.
void LevelUpPartInfoPart::equipupdate() {
    auto* services = ModuleServices::current();
    if (!services || !curEquip) return;
    curEquip = services->eqcHandle.eqcGetEquip(curEquip->equipno().value_or(""));
    if (!curEquip || curEquip->part().empty() || curEquip->part().front()->id().value_or("").empty()) return;
    auto* block = upgradeBlock.get();
    const auto shownId = block ? block->curequippartId : std::nullopt;
    // Before the block has shown a part, the first one is drawn. A missing block also ends here,
    // so the loop below can use the block without a check.
    if (!shownId) return redraw(curEquip->part().front());
    for (const auto& p : curEquip->part()) {
        if (p->id() != *shownId) continue;
        // The new end time is stored before the redraw, so the block does not draw with the former
        // one. If the equipment does not list the shown part, nothing is redrawn.
        block->parttimemaps[*shownId] = p->uptime();
        redraw(p);
        // LevelPartItem cells listen for this event and refresh their marks. This pane does not,
        // so the broadcast does not lead back here.
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_PART_NOTICE_UPDATE), false);
        return;
    }
}

void LevelUpPartInfoPart::OpencloseTank() {
    LevelUpWindow::showUnlockTankOffer();
}

void LevelUpPartInfoPart::describe(engine::TypeBuilder<LevelUpPartInfoPart>& t) {
    t.field("PropertyItemPanel", &LevelUpPartInfoPart::PropertyItemPanel)
        .field("upgradeBlock", &LevelUpPartInfoPart::upgradeBlock)
        .method("OpencloseTank", &LevelUpPartInfoPart::OpencloseTank);
}

}  // namespace game
