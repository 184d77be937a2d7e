/*
 * Builds shot ids, takes them apart and issues new ones from one process-wide counter. Reading is
 * strict in split, which isFromWeapon relies on, and lenient in shooterOf, which looks no further
 * than the first '_'.
 */
#include "protocol/room/ShotId.h"

#include "protocol/room/RoomTexts.h"

namespace game::protocol {

std::string ShotId::make(std::int64_t shooterId, std::int32_t counter, std::string_view equipno) {
    return std::to_string(shooterId) + "_" + std::to_string(counter) + "_" + std::string(equipno);
}

std::optional<ShotId> ShotId::split(std::string_view id) {
    const auto first = id.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = id.find('_', first + 1);
    // The search for a third '_' rejects longer ids: "7_3_12" gives 7, 3 and 12, "7_3_1_2" gives
    // nullopt.
    if (second == std::string_view::npos || id.find('_', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return ShotId{std::string(id.substr(0, first)), std::string(id.substr(first + 1, second - first - 1)),
                  std::string(id.substr(second + 1))};
}

std::int64_t ShotId::shooterOf(std::string_view id) {
    return RoomTexts::toInt64(id.substr(0, id.find('_'))).value_or(0);
}

bool ShotId::isFromWeapon(std::string_view id, std::string_view equipno) {
    const auto parts = split(id);
    return parts && parts->equipno == equipno;
}

ShotIdCounter& ShotIdCounter::process() {
    static ShotIdCounter counter;
    return counter;
}

std::string ShotIdCounter::next(std::int64_t shooterId, std::string_view equipno) {
    // Being unsigned, the count may overflow; after 2147483647 the id carries -2147483648.
    ++count_;
    return ShotId::make(shooterId, last(), equipno);
}

}  // namespace game::protocol
