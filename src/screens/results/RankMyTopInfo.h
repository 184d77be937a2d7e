#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "core/Callback.h"

namespace game {

// What a score-tier cell shows: the band whose tier it lists, the moment (server seconds) its countdown
// runs to, and what its "all rankings" button calls.
class RankMyTopInfo {
public:
    RankMyTopInfo(std::string rankid, std::int32_t ranktimepoint, Callback<> showrankAllmethod)
        : rankid(std::move(rankid)),
          ranktimepoint(ranktimepoint),
          showrankAllmethod(std::move(showrankAllmethod)) {}

    std::string rankid;
    std::int32_t ranktimepoint = 0;
    Callback<> showrankAllmethod;
};

}  // namespace game
