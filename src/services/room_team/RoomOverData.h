#pragma once
#include <cstdint>

namespace game {

// The local player's figures after a battle, as the room-over broadcast gives them.
class RoomOverData {
public:
    RoomOverData() = default;
    RoomOverData(std::int64_t exp, std::int32_t teamscore, std::int64_t militaryscore, std::int32_t termlv)
        : exp(exp), teamscore(teamscore), militaryscore(militaryscore), termlv(termlv) {}

    std::int64_t exp = 0;
    std::int32_t teamscore = 0;
    std::int64_t militaryscore = 0;
    std::int32_t termlv = 0;
};

}  // namespace game
