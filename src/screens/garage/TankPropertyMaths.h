#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/PlayerModules.h"
#include "screens/garage/GaragePropertyLineData.h"

namespace game::protocol {
class Equip;
}

namespace game {

struct EquipInfo;
struct EquipPartInfo;

// The tank property sums of the comparing windows over a worn set [chassis, turret, coating]:
// the worn value of a key, what the equipment outside one slot adds, and the viewed piece's own terms.
class TankPropertyMaths {
public:
    // The level each term is counted at: 1, the record's own, or the highest the row allows.
    enum class Level { base, current, max };

    // The values of one piece (and of the equipment it is counted with) at the three levels.
    struct Counts {
        float base = 0, current = 0, max = 0;
    };

    explicit TankPropertyMaths(Records<protocol::Equip> worn);

    // Whether the worn set holds its three entries, each with an equipment row.
    bool complete() const;
    const Records<protocol::Equip>& worn() const { return worn_; }

    // The worn chassis and turret with their parts; 0 for an incomplete worn set.
    float getUseEquipProperty(const std::string& propertyKey) const;
    // What the worn equipment outside the slot of `equipType` adds. `appliqueCountsTank`: an applique
    // counts the worn chassis and turret (the property window) or nothing (the equipment windows).
    float getPropertyButEquipType(const std::string& propertyKey, const std::string& equipType, Level level,
                                  bool appliqueCountsTank) const;
    // The viewed piece's own terms: its parts and, unless a coating or applique, the piece itself.
    // `owned` is the player's record of it, or none.
    static Counts pieceCounts(const std::string& propertyKey, const EquipInfo& row,
                              const std::shared_ptr<protocol::Equip>& owned);

    // The property window's line of a key for the viewed equipment `equipno`.
    GaragePropertyLineData line(const std::string& propertyKey, const std::string& equipno,
                                const std::shared_ptr<protocol::Equip>& owned) const;

    // The bullets per shot of a row (its first "oncebullet"), 0 without one.
    static float bulletsPerShot(const EquipInfo& row);
    // The first value of a per-level list, 0 without one.
    static float firstOf(const EquipInfo& row, bool clip);
    // `value` written with one decimal and read back.
    static float dec1(float value);
    // The highest level of a part while its equipment has `star` stars; the last cap for a star past
    // the list, 0 for an empty list or star 0.
    static int partCap(const EquipPartInfo& part, int star);
    static int maxStar(const EquipInfo& row);
    // The part numbers a row lists, in its order.
    static std::vector<std::string> partsOf(const EquipInfo& row);
    // An owned piece's parts and the piece itself at one of the three levels.
    static float pieceTerms(const std::string& key, const protocol::Equip& equip, const EquipInfo& equipInfo,
                            Level level);
    // The formulas E and P; a missing row counts 0.
    static float equipTerm(const std::string& key, const EquipInfo& row, int level);
    static float partTerm(const std::string& key, const std::string& partno, int level);

private:
    std::shared_ptr<const EquipInfo> row(int slot) const;
    float slotTerms(const std::string& key, int slot, Level level) const;

    Records<protocol::Equip> worn_;
};

}  // namespace game
