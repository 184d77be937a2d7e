#pragma once
#include <optional>
#include <string>

namespace game {

class DataEquip;
class DataPveNpc;

namespace PaperdollSpace {
class PaperdollCaster;
}

// The model paths a tank is assembled from, and its paint's asset.
struct TankModelParts {
    static constexpr int kTurretPart = 1;
    static constexpr int kChassisPart = 2;
    static constexpr const char* kTutorialTank = "pve_tank_1";

    std::string chassis, turret, paint;

    // The first chassis, turret and paint of a PvE tank row, by their equipment rows' assets; nullopt when
    // the row or one of its equipment rows is missing.
    static std::optional<TankModelParts> ofPveTank(const std::string& tankId, const DataPveNpc& tanks,
                                                   const DataEquip& equips);
    // The tutorial tank for the first-battle type; nullopt for every other battle type.
    static std::optional<TankModelParts> forBattleType(const std::string& battleType, const DataPveNpc& tanks,
                                                       const DataEquip& equips);
    // Records chassis and turret on the loader, without a refresh.
    void applyTo(PaperdollSpace::PaperdollCaster& caster) const;
};

}  // namespace game
