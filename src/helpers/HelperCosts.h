#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// What time and upgrades cost: a span of time, the crystals to finish a part's or a driver's upgrade
// early, and the per-level upgrade costs.
struct HelperCosts {
    // Cost units of a span in milliseconds; "time.buy.cost" seconds buy one unit, and only a part below
    // a whole second rounds up.
    static std::int64_t hlpGetCostByTime(std::int64_t Mseconds);
    // The speed-up cost of a span in seconds by the formula of its "time.acceler.formula" interval,
    // capped at "time.acceler.upside"; 0 for a negative span.
    static double hlpGetCostByTime(std::int32_t seconds);
    static std::int32_t hlpGetEquipSpeedCost(const std::string& key, std::int32_t time_);
    static std::int32_t hlpGetDriverSpeedCost(const std::string& key, std::int32_t time_);
    // The amount of part `key`'s upgrade at level index `lv` (the last entry past the end); `type`
    // gets its currency key.
    static std::int64_t hlpGetEquipUpCost(const std::string& key, std::int32_t lv,
                                          std::optional<std::string>& type);
    // The discounted cost of driver `key`'s upgrade at level index `lv`.
    static std::int32_t hlpGetDrvierUpCost(const std::string& key, std::int32_t lv);
};

}  // namespace game
