/*
 * Builds the rows that compare a part's properties now, one level up and at the maximum.
 * refreshPropertys calls rows, which takes totals over both equips in refreshequips, swaps in the
 * part's next level and then applies unit scaling and the coating's share. The equips, curEquip
 * and coatingno are read as they stand, so they have to be set before a refresh. A part with a
 * buff gets one more row, computed from the buff's expression.
 */
#include "screens/upgrade_driver/PartPropertyComparison.h"

#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/EquipInfo.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/TankPropertyMaths.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using Level = TankPropertyMaths::Level;
constexpr auto dec1 = &TankPropertyMaths::dec1;

}  // namespace

// Splits the number at the first underscore: "X_2" gives equip X and index 2, and the type of X
// picks the list. The order of the keys is the order given here. A number without an underscore,
// another type or an unlisted index yields an empty list.
std::vector<std::string> PartPropertyComparison::keysOfPart(const std::string& partno) {
    const auto cut = partno.find('_');
    if (cut == std::string::npos) return {};
    const std::string equipno = partno.substr(0, cut), index = partno.substr(cut + 1);
    const std::string type = HelperUtils::hlpGetItemType(equipno);
    if (type == "itm_type_pd_turret") {
        if (index == "1") return {"ui_property_atk", "ui_property_breakarmor"};
        if (index == "2") return {"ui_property_atk", "ui_property_firerate"};
    } else if (type == "itm_type_pd_chassis") {
        if (index == "1")
            return {"ui_property_hp", "ui_accessory_property_farm", "ui_accessory_property_barm",
                    "ui_accessory_property_sarm", "ui_accessory_property_accelspeed"};
        if (index == "2") return {"ui_property_hp", "ui_property_maxspeed"};
        if (index == "3")
            return {"ui_accessory_property_farm", "ui_accessory_property_barm", "ui_accessory_property_sarm",
                    "ui_accessory_property_accelspeed", "ui_property_maxspeed"};
    }
    return {};
}

// Sums the key over both equips at one level setting. An equip that is not owned or has no data
// row adds nothing, so the total may cover just one of them.
float PartPropertyComparison::total(const std::string& key, int level) const {
    auto* services = ModuleServices::current();
    if (!services) return 0;
    const auto& equips = *DataAccessor::instance().eqpGetData();
    float sum = 0;
    for (const auto& no : refreshequips) {
        const auto owned = services->eqcHandle.eqcGetEquip(no);
        const auto row = equips.eqpGetEquip(no);
        if (owned && row) sum += TankPropertyMaths::pieceTerms(key, *owned, *row, static_cast<Level>(level));
    }
    return sum;
}

float PartPropertyComparison::getUseEquipProperty(const std::string& key) const {
    return total(key, static_cast<int>(Level::current));
}

float PartPropertyComparison::getUseEquipMinMaxProperty(const std::string& key, bool isMaxLv) const {
    return total(key, static_cast<int>(isMaxLv ? Level::max : Level::base));
}

std::vector<GaragePropertyLineData> PartPropertyComparison::rows(const protocol::EquipPart& part) {
    std::vector<GaragePropertyLineData> out;
    const std::string partno = part.id().value_or("");
    const auto partInfo = DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(partno);
    if (!partInfo || !curEquip) return out;
    const int cap = TankPropertyMaths::partCap(*partInfo, curEquip->star());
    const int lv = part.lv();
    const auto& equips = *DataAccessor::instance().eqpGetData();
    const auto turret = equips.eqpGetEquip(refreshequips[1]);
    const auto coating = coatingno ? equips.eqpGetEquip(*coatingno) : nullptr;
    EquipPartproperty(partno);
    for (const auto& key : propertyMaps) {
        float cur = getUseEquipProperty(key);
        float max = getUseEquipMinMaxProperty(key, true);
        // Only this part moves up a level, so its old term is swapped for the new one and the rest
        // of the total stays. Both levels are capped: with cap 10, level 4 adds term(5) - term(4),
        // while level 10 adds term(10) - term(10), which is 0.
        float next = cur + TankPropertyMaths::partTerm(key, partno, std::min(lv + 1, cap)) -
                     TankPropertyMaths::partTerm(key, partno, std::min(lv, cap));
        float bar = HelperUtils::hlpGetTankPropertyMax(key);
        if (key == "ui_property_firerate") {
            // Done after next is formed, because partTerm and the totals share the unscaled unit.
            // Without a turret row e is 0 and the three values become 0; the bar then keeps its
            // unmultiplied maximum.
            const float e = turret ? TankPropertyMaths::bulletsPerShot(*turret) : 0;
            for (float* v : {&cur, &next, &max}) *v = *v > 0 ? e * dec1(*v) : 0;
            bar = e > 0 ? e * dec1(bar) : dec1(bar);
        } else if (key == "ui_property_maxspeed") {
            // The bar is scaled too, so that it stays comparable with the values.
            for (float* v : {&cur, &next, &max, &bar}) *v *= 36;
        }
        const float coat = coating ? TankPropertyMaths::equipTerm(key, *coating, 1) : 0;
        if (coat > 0) {
            // The coating's share is taken of the next value and added to the current one as well.
            const float k = coat / 1000;
            // A coat of 50 gives k = 0.05. With cur 180 and next 200, b is 10 and they become 190
            // and 210, so the gain of 20 from the level is unchanged.
            const float b = k * next;
            next += b;
            cur += b;
            max += k * next;
        }
        GaragePropertyLineData row;
        row.propertyKey = key;
        row.originalVal = dec1(cur);
        row.newVal = dec1(next);
        // Taken between the values already passed through dec1, so the change agrees with the two
        // numbers in the row.
        row.changeVal = dec1(dec1(next) - dec1(cur));
        row.LvMaxUpVal = dec1(max);
        row.maxVal = bar;
        out.push_back(row);
    }
    if (!partInfo->buff.empty()) {
        if (const auto buff = DataAccessor::instance().bufGetData()->buffGetShared(partInfo->buff)) {
            const float v = HelperConversions::hlpObjectToFloat(buff->value);
            // The part of the buff that depends on level, with LV replaced by the given level. If
            // add were LV*2 and value 10, level 3 below the cap would give newVal 10 + 8 = 18 and
            // changeVal 18 - 16 = 2.
            const auto f = [&](int level) {
                return static_cast<float>(
                    HelperUtils::hlpExpression(buff->add, {{"LV", std::to_string(level)}}));
            };
            GaragePropertyLineData row;
            row.propertyKey = buff->itemNameKey;
            row.originalVal = v + f(1);
            row.newVal = v + f(std::min(lv + 1, cap));
            row.changeVal = row.newVal - (v + f(lv));
            row.maxVal = HelperUtils::hlpGetTankPropertyMax(partInfo->buff);
            out.push_back(row);
        }
    }
    return out;
}

void PartPropertyComparison::refreshPropertys(ItemPanel* panel,
                                              const std::shared_ptr<protocol::EquipPart>& part) {
    // With no panel or part the old rows stay; a part for which rows finds nothing passes an empty
    // list on.
    if (!panel || !part) return;
    auto data = std::make_shared<PanelData>();
    for (auto& row : rows(*part)) data->push_back(row);
    panel->itpRefreshItem(data, kCell, {}, -1, false, false);
}

}  // namespace game
