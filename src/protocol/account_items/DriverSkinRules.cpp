/*
 * Reads the state of drivers and skins from their records and a current time passed in by the
 * caller. A driver's lvtime and a skin's positive lefttime are both end times in seconds, on the
 * same clock as nowSeconds. The skin lookups build on the expiry tests, so a change to those also
 * changes which skin counts as in use.
 */
#include "protocol/account_items/DriverSkinRules.h"

#include <algorithm>

#include "protocol/account_items/driver.h"
#include "protocol/account_items/skin.h"

namespace game::protocol {

bool DriverSkinRules::isPlaced(const Driver& driver) {
    return driver.used() >= 1;
}

DriverLevelUp DriverSkinRules::levelUp(const Driver& driver, std::int64_t nowSeconds) {
    if (driver.lvtime() < 1) return DriverLevelUp::None;
    // With lvtime 100, second 99 is still Running with 1 second left, and second 100 is Over.
    return nowSeconds < driver.lvtime() ? DriverLevelUp::Running : DriverLevelUp::Over;
}

std::int64_t DriverSkinRules::levelUpSecondsLeft(const Driver& driver, std::int64_t nowSeconds) {
    if (levelUp(driver, nowSeconds) != DriverLevelUp::Running) return 0;
    return driver.lvtime() - nowSeconds;
}

bool DriverSkinRules::isAtHighestLevel(const Driver& driver, std::size_t levelUpDurationCount) {
    // Each duration leads to one further level, so 4 durations make level 5 the highest.
    return static_cast<std::int64_t>(driver.lv()) >= static_cast<std::int64_t>(levelUpDurationCount) + 1;
}

std::map<std::int32_t, std::shared_ptr<Driver>> DriverSkinRules::placeMap(
    const std::vector<std::shared_ptr<Driver>>& drivers) {
    std::map<std::int32_t, std::shared_ptr<Driver>> places;
    for (const auto& driver : drivers) {
        // When two drivers share a place, the later one in the list wins.
        if (driver && isPlaced(*driver)) places[driver->used()] = driver;
    }
    return places;
}

bool DriverSkinRules::neverExpires(const Skin& skin) {
    return skin.lefttime() == -1;
}

bool DriverSkinRules::isExpired(const Skin& skin, std::int64_t nowSeconds) {
    // The -1 mark has to be ruled out first, because the subtraction would make it look long
    // expired.
    return !neverExpires(skin) && skin.lefttime() - nowSeconds < 1;
}

bool DriverSkinRules::isWornAndValid(const Skin& skin, std::int64_t nowSeconds) {
    return skin.used() == 1 && !isExpired(skin, nowSeconds);
}

std::shared_ptr<Skin> DriverSkinRules::skinInUse(const std::vector<std::shared_ptr<Skin>>& skins,
                                                 std::int64_t nowSeconds) {
    const auto found = std::find_if(skins.begin(), skins.end(), [nowSeconds](const auto& skin) {
        return skin && isWornAndValid(*skin, nowSeconds);
    });
    return found == skins.end() ? nullptr : *found;
}

std::int64_t DriverSkinRules::skinSecondsLeft(const std::vector<std::shared_ptr<Skin>>& skins,
                                              std::string_view skinno, std::int64_t nowSeconds) {
    const auto found = std::find_if(skins.begin(), skins.end(), [skinno](const auto& skin) {
        return skin && skin->skinno() && *skin->skinno() == skinno;
    });
    if (found == skins.end()) return 0;
    const std::int32_t lefttime = (*found)->lefttime();
    // Zero and negative values pass through unchanged, so a caller can still recognise -1 as never
    // expiring.
    if (lefttime < 1) return lefttime;
    return std::max<std::int64_t>(0, lefttime - nowSeconds);
}

}  // namespace game::protocol
