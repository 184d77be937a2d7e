#pragma once
#include <cstdint>

namespace game {

// A row of the boss damage ranking: a player, the damage dealt and how often killed.
struct DPSbeKilled {
    DPSbeKilled(std::int64_t tankid, int dps, int bekilledCount)
        : tankid(tankid), dps(dps), bekilledCount(bekilledCount) {}

    std::int64_t tankid;
    int dps;
    int bekilledCount;
};

}  // namespace game
