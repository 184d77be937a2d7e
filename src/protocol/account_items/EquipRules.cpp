/*
 * Derives what an equipment record means from its raw numbers: the kind from a numeric range,
 * ownership and level-up state from timers compared with the caller's server time, and level
 * checks from the parts. The functions keep no state and read only their arguments, so they can be
 * called in any order.
 */
#include "protocol/account_items/EquipRules.h"

#include <algorithm>
#include <charconv>

#include "protocol/account_items/equip.h"

namespace game::protocol {

EquipKind EquipRules::kindOf(std::string_view equipno) {
    std::int32_t n = 0;
    const auto [end, error] = std::from_chars(equipno.data(), equipno.data() + equipno.size(), n);
    // The end check refuses trailing characters, so "1001a" is Other although from_chars reads
    // 1001; empty or overflowing text fails through the error code.
    if (error != std::errc() || end != equipno.data() + equipno.size()) return EquipKind::Other;
    if (n >= 1000 && n <= 1999) return EquipKind::Chassis;
    if (n >= 2000 && n <= 2499) return EquipKind::Turret;
    if (n >= 2500 && n <= 2999) return EquipKind::SuperWeapon;
    if (n >= 3000 && n <= 3999) return EquipKind::Coating;
    if (n >= 7000 && n <= 7999) return EquipKind::Applique;
    return EquipKind::Other;
}

EquipOwnership EquipRules::ownership(const Equip& equip, std::int64_t nowSeconds) {
    if (equip.lefttime() == -1) return EquipOwnership::Forever;
    // The end moment itself is already outside: with lefttime 500, second 499 is Timed and 500 is
    // RunOut. Zero and negatives other than -1 also run out.
    if (equip.lefttime() > 0 && nowSeconds < equip.lefttime()) return EquipOwnership::Timed;
    return EquipOwnership::RunOut;
}

std::int64_t EquipRules::ownershipSecondsLeft(const Equip& equip, std::int64_t nowSeconds) {
    if (equip.lefttime() < 1) return equip.lefttime();
    return std::max<std::int64_t>(0, equip.lefttime() - nowSeconds);
}

std::int64_t EquipRules::levelUpSecondsLeft(const Equip& equip, std::int64_t nowSeconds) {
    if (equip.uptime() < 1) return equip.uptime();
    return std::max<std::int64_t>(0, equip.uptime() - nowSeconds);
}

PartLevelUp EquipRules::partLevelUp(const EquipPart& part, std::int64_t nowSeconds) {
    if (part.uptime() < 0) return PartLevelUp::Idle;
    if (part.uptime() > 0 && nowSeconds < part.uptime()) return PartLevelUp::Levelling;
    return PartLevelUp::Finished;
}

bool EquipRules::holdsLevelUpSlot(const EquipPart& part) {
    return part.uptime() >= 0;
}

int EquipRules::starIndex(const Equip& equip) {
    // Star 1 gives index 0; star 0 gives -1, which is no index.
    return equip.star() - 1;
}

bool EquipRules::isLevelledAbove(const Equip& equip, std::int32_t level) {
    if (equip.part().empty()) return equip.lv() > level;
    // Null parts are skipped and the comparison is strict: parts at 3 and 5 are not above 5.
    return std::any_of(equip.part().begin(), equip.part().end(),
                       [level](const auto& part) { return part && part->lv() > level; });
}

}  // namespace game::protocol
