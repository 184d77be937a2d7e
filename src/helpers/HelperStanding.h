#pragma once
#include <cstdint>

namespace game {

// The player's standing as the garage, driver, VIP and stamina screens ask for it.
struct HelperStanding {
    // VIP is on while the player's record is held and its expiry lies ahead or its level is 1 or more.
    static bool hlpGetPlyVipIsOn();
    // Seconds between automatic stamina refills, shortened by the VIP level's percentage.
    static std::int32_t GetPowerBetweenTime();
};

}  // namespace game
