#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace game::protocol {

class Driver;
class Skin;

enum class DriverLevelUp { None, Running, Over };

// What the driver and skin records mean, as their readers derive it. Times are server seconds.
struct DriverSkinRules {
    static bool isPlaced(const Driver& driver);
    static DriverLevelUp levelUp(const Driver& driver, std::int64_t nowSeconds);
    // Seconds until a running level-up ends; 0 when none runs.
    static std::int64_t levelUpSecondsLeft(const Driver& driver, std::int64_t nowSeconds);
    // A driver row lists one level-up duration per level; beyond them the driver is at the top.
    static bool isAtHighestLevel(const Driver& driver, std::size_t levelUpDurationCount);
    // Place to driver, over the placed drivers; of two in one place the later one in the list wins.
    static std::map<std::int32_t, std::shared_ptr<Driver>> placeMap(
        const std::vector<std::shared_ptr<Driver>>& drivers);

    static bool neverExpires(const Skin& skin);
    static bool isExpired(const Skin& skin, std::int64_t nowSeconds);
    static bool isWornAndValid(const Skin& skin, std::int64_t nowSeconds);
    // The first worn and valid skin in list order, or null.
    static std::shared_ptr<Skin> skinInUse(const std::vector<std::shared_ptr<Skin>>& skins,
                                           std::int64_t nowSeconds);
    // For the first skin of the kind: lefttime itself when below 1 (-1 for ever), else the seconds
    // left, never below 0; 0 when no skin of the kind is held.
    static std::int64_t skinSecondsLeft(const std::vector<std::shared_ptr<Skin>>& skins,
                                        std::string_view skinno, std::int64_t nowSeconds);
};

}  // namespace game::protocol
