#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::protocol {

// One entry of `OnLineStateResponse.Data.states`: the user id in decimal, '_', the state as a decimal
// number (0 offline, 1 online, 2 in battle; the friend cache takes any other number as offline).
struct OnlineStateEntry {
    std::string userId;
    std::int32_t state = 0;

    // nullopt for an entry without '_' or whose parts are not decimal integers.
    static std::optional<OnlineStateEntry> parse(std::string_view entry);
};

}  // namespace game::protocol
