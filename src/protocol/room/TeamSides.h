#pragma once
#include <cstdint>

namespace game::protocol {

// The two sides of a team battle: team 1 owns the red scores, team 2 the blue ones. The client reads a
// score pair as the player's own team's and the other team's.
struct TeamSides {
    // Own: the red score for team 1, the blue one otherwise.
    static std::int32_t own(std::int32_t red, std::int32_t blue, std::int64_t myTeam) {
        return myTeam == 1 ? red : blue;
    }
    // Other: the red score for team 2, the blue one otherwise.
    static std::int32_t other(std::int32_t red, std::int32_t blue, std::int64_t myTeam) {
        return myTeam == 2 ? red : blue;
    }
    // The player's result from a winning team id: 0 for no winner, 1 when the player's team won, 2 when
    // the other team (1 or 2) won; any other value is kept as it is (and shows as a defeat).
    static std::int64_t result(std::int64_t winTeam, std::int64_t myTeam) {
        if (winTeam == 0) return 0;
        if (winTeam == myTeam) return 1;
        if (winTeam == 1 || winTeam == 2) return 2;
        return winTeam;
    }
};

}  // namespace game::protocol
