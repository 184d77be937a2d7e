#pragma once
#include <cstdint>
#include <string_view>

namespace game::protocol {

class Equip;
class EquipPart;

// Kind of an owned piece, from the range of its equipment number.
enum class EquipKind { Chassis, Turret, SuperWeapon, Coating, Applique, Other };

// Ownership time of a piece: -1 for ever, a positive moment while it lies ahead, run out otherwise.
enum class EquipOwnership { Forever, Timed, RunOut };

// Level-up timer of a part: negative idle, 0 or a moment already passed finished, else levelling.
enum class PartLevelUp { Idle, Levelling, Finished };

// What the equipment records mean, as their readers derive it. Times are server seconds.
struct EquipRules {
    // 1000-1999 chassis, 2000-2499 turret, 2500-2999 super weapon, 3000-3999 coating, 7000-7999
    // applique; anything else, a text that is no number included, is Other.
    static EquipKind kindOf(std::string_view equipno);

    static EquipOwnership ownership(const Equip& equip, std::int64_t nowSeconds);
    // lefttime itself when below 1, else the seconds until it, never below 0.
    static std::int64_t ownershipSecondsLeft(const Equip& equip, std::int64_t nowSeconds);
    // uptime itself when below 1 (no level-up runs), else the seconds until it, never below 0.
    static std::int64_t levelUpSecondsLeft(const Equip& equip, std::int64_t nowSeconds);

    static PartLevelUp partLevelUp(const EquipPart& part, std::int64_t nowSeconds);
    // A finished part still holds its level-up slot until its timer goes negative.
    static bool holdsLevelUpSlot(const EquipPart& part);

    // Index of the piece's star into star-keyed lists of the equipment rows.
    static int starIndex(const Equip& equip);
    // Whether the piece has been levelled above a level: through its parts, or its own level when
    // it has none.
    static bool isLevelledAbove(const Equip& equip, std::int32_t level);
};

}  // namespace game::protocol
