/*
 * Merges server equipment records into one list and answers questions about it by equipment
 * number, record id or tank. eqcUpdate replaces or appends records, notes the worn coatings per
 * tank, then tells the script module and broadcasts. The lookups scan the list and return the
 * shared records themselves, so a caller holds the stored object and not a copy. Kinds come from
 * EquipRules::kindOf, the link from a coating to its tank from the equipment table, and the time
 * checks use the server clock held by Player.
 */
#include "services/inventory/EquipCaster.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/EquipInfo.h"
#include "engine/Debug.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/equip.h"
#include "services/ModuleServices.h"
#include "services/inventory/InventoryNet.h"

namespace game {
namespace {

using protocol::EquipKind;
using protocol::EquipRules;

// The player's clock counts milliseconds; the division drops the rest, so 1999 gives 1. Without a
// player it reads 0.
std::int64_t nowSeconds() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() / 1000 : 0;
}

std::shared_ptr<EquipInfo> rowOf(const std::string& equipno) {
    return DataAccessor::instance().eqpGetData()->eqpGetEquip(equipno);
}

bool isTemp(const protocol::Equip& e) {
    return EquipRules::kindOf(inventory::str(e.equipno())) == EquipKind::SuperWeapon;
}

// A super weapon takes the turret's place, so both kinds compete for the same slot in
// eqcGetCurTankEquips.
bool isTurret(EquipKind kind) {
    return kind == EquipKind::Turret || kind == EquipKind::SuperWeapon;
}

}  // namespace

void EquipCaster::eqcLogout() {
    Util::CallMethodP("EquipCaster.EquipLogout");
    equips_.clear();
    Tank_CoatingMaps.clear();
}

// Notes a coating under the tank number of its table row, the key eqpGetCoatingByEquip looks up.
// Records that are not worn or are no coating are passed over.
void EquipCaster::noteCoating(const protocol::Equip& equip) {
    if (equip.used() != 1 || EquipRules::kindOf(inventory::str(equip.equipno())) != EquipKind::Coating)
        return;
    const auto row = rowOf(inventory::str(equip.equipno()));
    if (!row) {
        engine::Debug::LogWarning("worn coating " + inventory::str(equip.equipno()) +
                                  " has no row: no tank to note it for");
        return;
    }
    // Assignment overwrites, so a coating worn later on the same tank replaces the earlier one.
    Tank_CoatingMaps[row->tank_no] = inventory::str(equip.equipno());
}

void EquipCaster::eqcUpdate(const Records<protocol::Equip>& equips) {
    if (equips.empty()) return;
    // The first fill takes the list over as it is, null records included, which is why the loops
    // over equips_ test each entry before using it.
    if (equips_.empty()) {
        equips_ = equips;
        Tank_CoatingMaps.clear();
        for (const auto& e : equips_)
            if (e) noteCoating(*e);
    } else {
        // The size is taken before the loop, so incoming records are matched against those held
        // before this update and not against ones it appends.
        const std::size_t n = equips_.size();
        for (const auto& record : equips) {
            if (!record) continue;
            bool matched = false;
            // The scan goes on after a match, so every earlier record with this number is
            // replaced. A stored record without a number matches nothing, since an absent optional
            // never equals a string.
            for (std::size_t i = 0; i < n; ++i)
                if (equips_[i] && equips_[i]->equipno() == inventory::str(record->equipno())) {
                    equips_[i] = record;
                    matched = true;
                }
            if (!matched) equips_.push_back(record);
            noteCoating(*record);
        }
    }
    // The script module hears of the change with the changed records.
    Util::CallMethodP("EquipCaster.EquipUpdate", Util::NewRecordTable(equips));
    // Sent last, when the list and the coating map are already up to date for listeners that read
    // them.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_UPDATE), false);
}

std::shared_ptr<protocol::Equip> EquipCaster::eqcGetEquip(const std::string& equipno) const {
    for (const auto& e : equips_)
        if (e && inventory::str(e->equipno()) == equipno) return e;
    return nullptr;
}

std::shared_ptr<protocol::Equip> EquipCaster::eqcGetEquipById(const std::string& equipid) const {
    for (const auto& e : equips_)
        if (e && e->id() == equipid) return e;
    return nullptr;
}

namespace {
// Keeps looking after a match, so of several parts with the same id the last one wins; the
// equipment lookups above return the first match. Null equipment gives null, which lets callers
// pass a failed lookup straight in.
std::shared_ptr<protocol::EquipPart> lastPart(const std::shared_ptr<protocol::Equip>& equip,
                                              const std::string& partno) {
    if (!equip) return nullptr;
    std::shared_ptr<protocol::EquipPart> found;
    for (const auto& part : equip->part())
        if (part && part->id() == partno) found = part;
    return found;
}
}  // namespace

std::shared_ptr<protocol::EquipPart> EquipCaster::eqcGetEquipPartByEquipno(
    const std::string& equipno, const std::string& equippartno) const {
    return lastPart(eqcGetEquip(equipno), equippartno);
}

std::shared_ptr<protocol::EquipPart> EquipCaster::eqcGetEquipPart(const std::string& equipid,
                                                                  const std::string& equippartno) const {
    return lastPart(eqcGetEquipById(equipid), equippartno);
}

// Equipment that is not owned gives 0 here but -1 in eqcGetLvUpTime, so the two results need
// different tests.
int EquipCaster::eqcGetLeftTime(const std::string& equipno) const {
    const auto e = eqcGetEquip(equipno);
    return e ? static_cast<int>(EquipRules::ownershipSecondsLeft(*e, nowSeconds())) : 0;
}

int EquipCaster::eqcGetLvUpTime(const std::string& equipno) const {
    const auto e = eqcGetEquip(equipno);
    return e ? static_cast<int>(EquipRules::levelUpSecondsLeft(*e, nowSeconds())) : -1;
}

bool EquipCaster::eqcHasSuperEquip() const {
    return std::any_of(equips_.begin(), equips_.end(), [](const auto& e) { return e && isTemp(*e); });
}

std::string EquipCaster::eqcGetCurSuperEquip() const {
    for (const auto& e : equips_)
        if (e && e->used() == 1 && isTemp(*e)) return inventory::str(e->equipno());
    return {};
}

std::optional<std::string> EquipCaster::eqpGetCoatingByEquip(const std::string& equipno) const {
    const auto it = Tank_CoatingMaps.find(equipno);
    return it == Tank_CoatingMaps.end() ? std::nullopt : std::optional(it->second);
}

// The argument is first a row number; the tank_no of that row is then used as the equipment number
// to find among the owned records. Null means either no row or no such record.
std::shared_ptr<protocol::Equip> EquipCaster::eqcGetDefaultPaintByTankId(const std::string& tank_no) const {
    const auto row = rowOf(tank_no);
    if (!row) {
        engine::Debug::LogError("no equipment row " + tank_no);
        return nullptr;
    }
    return eqcGetEquip(row->tank_no);
}

Records<protocol::Equip> EquipCaster::eqcGetPaintEquipByTankId(const std::string& tank_no,
                                                               bool onlyCanUsed) const {
    Records<protocol::Equip> out;
    const std::int64_t nowMs = Player::current() ? Player::current()->plyGetCurSeverTime() : 0;
    for (const auto& coating : DataAccessor::instance().eqpGetData()->eqpGetCoatingEquipsByTank_No(tank_no)) {
        const auto owned = eqcGetEquip(coating);
        if (!owned) continue;
        // lefttime is compared as a point in time in seconds: 1700 becomes 1700000 and passes
        // while the clock is below that. Zero or less is filtered out. Widening to 64 bits before
        // multiplying keeps the product from overflowing an int.
        if (onlyCanUsed &&
            !(owned->lefttime() > 0 && static_cast<std::int64_t>(owned->lefttime()) * 1000 > nowMs))
            continue;
        out.push_back(owned);
    }
    return out;
}

// Static, so it reads the equipment of the current ModuleServices and not of a particular object.
// One pass fills three slots, and list order matters because a coating can be met before its
// turret.
std::optional<Records<protocol::Equip>> EquipCaster::eqcGetCurTankEquips(bool isInoreTmpEquip) {
    const ModuleServices* services = ModuleServices::current();
    if (!services || services->eqcHandle.equips_.empty()) return std::nullopt;
    const Records<protocol::Equip>& owned = services->eqcHandle.equips_;
    Records<protocol::Equip> slots(3);
    for (const auto& e : owned) {
        if (!e || e->used() != 1) continue;
        const bool temp = isTemp(*e);
        if (isInoreTmpEquip && temp) continue;
        const EquipKind kind = EquipRules::kindOf(inventory::str(e->equipno()));
        if (kind == EquipKind::Chassis) {
            if (temp || !slots[0]) slots[0] = e;
        } else if (isTurret(kind)) {
            // A super weapon always takes the slot, even from a turret already there; a plain
            // turret takes it just when it is empty.
            if (temp || !slots[1]) slots[1] = e;
        } else if (kind == EquipKind::Coating && !slots[2]) {
            const auto row = rowOf(inventory::str(e->equipno()));
            if (!row) continue;
            std::string tank;
            if (slots[1]) {
                tank = inventory::str(slots[1]->equipno());
            } else {
                // The coating came before any turret, so the first worn plain turret is fetched
                // ahead of its turn to have a tank to compare with. A super weapon met later still
                // replaces it.
                for (const auto& t : owned)
                    if (t && t->used() == 1 &&
                        EquipRules::kindOf(inventory::str(t->equipno())) == EquipKind::Turret) {
                        slots[1] = t;
                        tank = inventory::str(t->equipno());
                        break;
                    }
            }
            // A worn coating made for another tank is left out, and the slot stays open for a
            // later one.
            if (row->tank_no == tank) slots[2] = e;
        }
    }
    return slots;
}

void EquipCaster::eqcLoginDebug() {
    eqcUpdate({});
    if (!equips_.empty()) return;
    // Used when nothing is held: two worn one-star records go straight into the list, without the
    // script call or the broadcast of eqcUpdate.
    for (const char* no : {"1001", "2001"}) {
        auto e = std::make_shared<protocol::Equip>();
        e->set_equipno(no);
        e->set_used(1);
        e->set_star(1);
        equips_.push_back(e);
    }
}

}  // namespace game
