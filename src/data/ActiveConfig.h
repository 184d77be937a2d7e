#pragma once
#include <string_view>

namespace game {

// The activity types that the activity service and screens key their handlers by.
class ActiveConfig {
public:
    static constexpr std::string_view ACT_TYPE_FESTIVALBUY_TIME = "festivalbuy_time";
    static constexpr std::string_view ACT_TYPE_COST_TOTAL = "cost_total";
    static constexpr std::string_view ACT_TYPE_DISCOUNT_LVUP = "discount_lvup";
};

}  // namespace game
