/*
 * Supplies tank and part figures by calling script functions by name, and adds the number
 * arithmetic and summing around them. The formulas live in the scripts, so a function name, its
 * argument order and the result type asked for here must agree with the script side. The default
 * totals start from the tank's own value and add the parts in use, with table rows checked on the
 * way. Tank halves are paired by number: one starting with 1 belongs to the one starting with 2
 * that is 1000 higher.
 */
#include "helpers/HelperTank.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/EquipInfo.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/equip.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

// Turns a missing row into an error that names the number, so callers use the result without a
// null check.
const EquipInfo& equipRow(const std::string& equipno) {
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(equipno);
    if (!row) throw KeyNotFoundError(fmt::format("equip table: no row '{}'", equipno));
    return *row;
}

const EquipPartInfo& partRow(const std::string& partno) {
    const auto row = DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(partno);
    if (!row) throw KeyNotFoundError(fmt::format("equip part table: no row '{}'", partno));
    return *row;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Only the row's id crosses to the script, which finds the data again by that id. The overload for
// parts works the same way but calls a different script function, so the row's type decides which
// formula runs.
float HelperTank::hlpGetTankProperty(const std::string& propertyKey, const EquipInfo& equip,
                                     std::int32_t equipLv) {
    return Util::CallMethodPRet<float>("GetEquipPropertyCS", propertyKey, equip.id, equipLv);
}

float HelperTank::hlpGetTankProperty(const std::string& propertyKey, const EquipPartInfo& equipPart,
                                     std::int32_t equipLv) {
    return Util::CallMethodPRet<float>("GetEquipPartPropertyCS", propertyKey, equipPart.id, equipLv);
}

// The default totals use this list as a filter on the parts they add.
std::vector<std::string> HelperTank::hlpGetUseEquipPart(const std::string& equipno) {
    return Util::CallMethodPRetList<std::string>("GameHelper.GetUsedEquipparts", equipno);
}

std::string HelperTank::hlpGetUseCoatingByEquipNo(const std::string& equipno) {
    return Util::CallMethodPRet<std::string>("GameHelper.hlpGetUseCoatingByEquipNo", equipno);
}

float HelperTank::hlpGetTankPropertyMax(const std::string& propertyKey) {
    return Util::CallMethodPRet<float>("GetPropertyMax", propertyKey);
}

std::string HelperTank::hlpGetTankPropertyUnit(const std::string& propertyKey) {
    return Util::CallMethodPRet<std::string>("GetPropertyUnit", propertyKey);
}

std::string HelperTank::hlpGetTankPropertyName(const std::string& propertyKey) {
    return Util::CallMethodPRet<std::string>("GetpropertyName", propertyKey);
}

float HelperTank::GetTankBaseData(const std::string& EquipNo, const std::string& propertykey) {
    return Util::CallMethodPRet<float>("GetTankBaseCount", EquipNo, propertykey);
}

float HelperTank::GetCoatingOnEquipLvupOverCount(const std::string& equipno, const std::string& coatingno,
                                                 const std::string& propertykey) {
    return Util::CallMethodPRet<float>("GetCoatingOnEquipLvupOverCount", equipno, coatingno, propertykey);
}

float HelperTank::GetEquipLvupOverCount(const std::string& equipno, const std::string& propertykey) {
    return Util::CallMethodPRet<float>("GetTankLvOverCount", equipno, propertykey);
}

float HelperTank::GetAccessoryDataCount(const std::string& equipno,
                                        const std::vector<std::shared_ptr<protocol::Accessory>>& accessorys,
                                        const std::string& propertykey) {
    // The records are packed into one table, so the script function receives them as a single
    // argument between the number and the key.
    return Util::CallMethodPRet<float>("GetAccessoryDataCount", equipno, Util::NewRecordTable(accessorys),
                                       propertykey);
}

float HelperTank::GetReSetPropertyCount(const std::string& propertykey, float count) {
    const Player* player = Player::current();
    std::optional<std::string> turret, chassis;
    hlpGetTankUpDownPart(player ? player->curtryequipno().value_or("") : "", turret, chassis);
    const auto& equips = *DataAccessor::instance().eqpGetData();
    // Scaling applies only when the tank being tried resolves to two halves that both have rows;
    // in every other case the count comes back unchanged.
    if (!turret || !chassis || !equips.eqpGetEquip(*turret) || !equips.eqpGetEquip(*chassis)) return count;
    return Util::CallMethodPRet<float>("GetPropertyByScaleForUI", propertykey, count);
}

std::vector<std::string> HelperTank::GetPropertyKeys(const std::string& type_) {
    return Util::CallMethodPRetList<std::string>("LuaConfig.GetPropertyKey", type_);
}

std::int64_t HelperTank::hlpGetTankAttackCount(const std::string& equipno) {
    const double rating = Util::CallMethodPRet<double>("GetTankAttackCount", equipno);
    // Rounds to 15 significant digits before taking the floor, so that a tiny binary error does
    // not cost a whole point: 2.9999999999999996 becomes 3 and stays 3, where a direct floor would
    // give 2.
    return static_cast<std::int64_t>(std::floor(std::stod(fmt::format("{:.15g}", rating))));
}

// The total for a bare number, with tank and parts all taken at level 1. A tank value of 100 with
// a used part worth 20 and an unused one worth 15 gives 120.
float HelperTank::hlpGetTankPropertyDefault(const std::string& propertyKey, const std::string& equipno) {
    const EquipInfo& row = equipRow(equipno);
    float value = hlpGetTankProperty(propertyKey, row, 1);
    const auto used = hlpGetUseEquipPart(equipno);
    if (row.parts && row.parts->is_array()) {
        for (const auto& part : row.parts->as_array()) {
            // Converted to text because the list is JSON while the used parts are strings.
            const std::string partno = HelperConversions::hlpTextForm(part);
            if (contains(used, partno)) value += hlpGetTankProperty(propertyKey, partRow(partno), 1);
        }
    }
    return value;
}

// The total for a concrete record: the tank counts at its star value and each part at its own
// level, and the parts come from the record instead of the table row.
float HelperTank::hlpGetTankPropertyDefault(const std::string& propertyKey, const protocol::Equip& equip) {
    const std::string equipno = equip.equipno().value_or("");
    float value = hlpGetTankProperty(propertyKey, equipRow(equipno), equip.star());
    const auto used = hlpGetUseEquipPart(equipno);
    for (const auto& part : equip.part()) {
        if (!part) continue;
        const std::string id = part->id().value_or("");
        // The row is looked up only for a part in use, so an unused part without a row does not
        // throw.
        if (contains(used, id)) value += hlpGetTankProperty(propertyKey, partRow(id), part->lv());
    }
    return value;
}

// Slot 0 holds the number starting with 1 and slot 1 its partner starting with 2, whichever half
// was passed: "1005" and "2005" both give {"1005", "2005"}. Any other number falls back to the
// current tank.
std::array<std::string, 2> HelperTank::GetEquipNoByOrder(const std::optional<std::string>& equipno) {
    const std::string number = equipno.value_or("");
    const std::int32_t n = HelperConversions::hlpObjectToInt(number);
    if (number.starts_with("1")) return {std::to_string(n), std::to_string(n + 1000)};
    if (number.starts_with("2")) return {std::to_string(n - 1000), std::to_string(n)};
    std::array<std::string, 2> current;
    if (const auto tank = EquipCaster::eqcGetCurTankEquips(true)) {
        // At most two entries are read; a slot whose entry is missing or null stays an empty
        // string.
        for (std::size_t i = 0; i < 2 && i < tank->size(); ++i)
            if ((*tank)[i])
                current[i] =
                    std::to_string(HelperConversions::hlpObjectToInt((*tank)[i]->equipno().value_or("")));
    }
    return current;
}

// Splits a number into its turret and chassis: "1005" gives turret "2005" and chassis "1005", and
// "2005" gives the same pair.
void HelperTank::hlpGetTankUpDownPart(const std::string& equipno, std::optional<std::string>& equipturret,
                                      std::optional<std::string>& equipchassis) {
    // Cleared first, so that the early return and unmatched numbers leave no values from an
    // earlier call.
    equipturret.reset();
    equipchassis.reset();
    const std::int32_t n = HelperConversions::hlpObjectToInt(equipno);
    // Numbers above 2499 have no pair, whatever digit they start with.
    if (n > 2499) return;
    if (equipno.starts_with("1")) {
        equipturret = std::to_string(n + 1000);
        equipchassis = equipno;
    } else if (equipno.starts_with("2")) {
        equipturret = equipno;
        equipchassis = std::to_string(n - 1000);
    }
}

// Lists each number once, in the order first met, even when several records carry it. Without
// services the list is empty.
std::vector<std::string> HelperTank::hlpGetLvupedEquip(std::int32_t abovelv) {
    std::vector<std::string> out;
    auto* services = ModuleServices::current();
    if (!services) return out;
    for (const auto& equip : services->eqcHandle.eqcGetEquips()) {
        if (!equip || !protocol::EquipRules::isLevelledAbove(*equip, abovelv)) continue;
        const std::string equipno = equip->equipno().value_or("");
        if (!contains(out, equipno)) out.push_back(equipno);
    }
    return out;
}

}  // namespace game
