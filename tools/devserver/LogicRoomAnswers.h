#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DevServer.h"
#include "LoginServers.h"
#include "PlayerStates.h"
#include "RoomSchedule.h"

namespace devserver {

// The logic server's room-side answers: the list of timed room types with their windows of today (800)
// and the novice-step report with its experience reward (114). The reported steps live in memory for the
// run; the experience they earn goes to the player's state.
class LogicRoomAnswers {
public:
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kNotLoggedIn = 4;
    static constexpr std::int32_t kBadStep = 5;
    static constexpr std::int32_t kStepReported = 6;
    static constexpr std::int32_t kBadReward = 7;

    // Raises std::runtime_error when the game data cannot be read.
    LogicRoomAnswers(const std::string& gameDataFile, const LoginServers& logins, PlayerStates& states,
                     const RoomSchedule& schedule);
    void install(DevServer& server);

    // The answer's code to a novice-step report: a reward flag other than 0 or 1, a step that is not a
    // positive whole number, or one reported before, is refused.
    static std::int32_t stepCode(const std::set<std::int64_t>& reported,
                                 const std::optional<std::string>& index, std::int32_t reward);

private:
    void roomTypes(DevServer& server, const Session& session, const DecodedFrame& frame);
    void newFinish(DevServer& server, const Session& session, const DecodedFrame& frame);

    const LoginServers& logins_;
    PlayerStates& states_;
    const RoomSchedule& schedule_;
    std::int64_t finishExp_ = 0;
    std::map<std::int64_t, std::set<std::int64_t>> steps_;  // account -> the steps it reported
};

}  // namespace devserver
