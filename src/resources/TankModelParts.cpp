/*
 * Turns a PvE tank row into model paths: for each part it takes an equipment number from the row
 * and looks up that equipment's asset. The result is all or nothing, since one failed lookup
 * discards the parts already found. A caller can then apply the chassis and turret paths to a
 * caster.
 */
#include "resources/TankModelParts.h"

#include <boost/json.hpp>

#include "core/ClientConfig.h"
#include "data/DataEquip.h"
#include "data/DataPveNpc.h"
#include "resources/PaperdollCaster.h"

namespace game {
namespace {

// The equipment number of the first triple under `key`, as text.
std::optional<std::string> firstEquip(const PveNpcInfo& row, std::string_view key) {
    // The first entry may be an array or a bare value: [101, 1, 1] and 101 both give "101". Text
    // is taken as it is, other kinds of value give nullopt, and so does an exception from the row.
    try {
        const auto& list = row.getEquips(key);
        if (list.empty() || !list[0]) return std::nullopt;
        const boost::json::value& v = *list[0];
        const boost::json::value& number = v.is_array() && !v.as_array().empty() ? v.as_array()[0] : v;
        if (number.is_string()) return std::string(number.as_string());
        if (number.is_int64()) return std::to_string(number.as_int64());
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

std::optional<TankModelParts> TankModelParts::ofPveTank(const std::string& tankId, const DataPveNpc& tanks,
                                                        const DataEquip& equips) {
    // Points into the table's own row and is used only within this call.
    const PveNpcInfo* row = nullptr;
    try {
        row = &tanks.npcGet(tankId);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    TankModelParts parts;
    // Pairs each key with the member it fills. A missing paint fails the tank as well, although
    // `applyTo` does not use it.
    for (auto [key, into] : {std::pair{"chassis", &parts.chassis}, std::pair{"turret", &parts.turret},
                             std::pair{"paint", &parts.paint}}) {
        auto number = firstEquip(*row, key);
        auto equip = number ? equips.eqpGetEquip(*number) : nullptr;
        if (!equip) return std::nullopt;
        *into = equip->assets;
    }
    return parts;
}

std::optional<TankModelParts> TankModelParts::forBattleType(const std::string& battleType,
                                                            const DataPveNpc& tanks,
                                                            const DataEquip& equips) {
    if (battleType != ClientConfig::BATTLE_TYPE_TUTORIAL_FB) return std::nullopt;
    return ofPveTank(kTutorialTank, tanks, equips);
}

void TankModelParts::applyTo(PaperdollSpace::PaperdollCaster& caster) const {
    caster.padSetModel(kChassisPart, chassis, false, nullptr, false);
    caster.padSetModel(kTurretPart, turret, false, nullptr, false);
}

}  // namespace game
