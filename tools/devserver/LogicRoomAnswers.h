#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DevServer.h"
#include "EnterGameSnapshot.h"
#include "LoginServers.h"

namespace devserver {

// The logic server's room-side answers: the list of timed room types open today (800) and the
// novice-step report with its experience reward (114). The reported steps and the experience they
// earned live in memory for the run.
class LogicRoomAnswers {
public:
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kNotLoggedIn = 4;
    static constexpr std::int32_t kBadStep = 5;
    static constexpr std::int32_t kStepReported = 6;
    static constexpr std::int32_t kBadReward = 7;

    struct TimedRoom {
        std::string id;
        std::int64_t showtimeMs = 0;  // from the start of the UTC day
        std::int64_t openDurationMs = 0;
    };

    // Raises std::runtime_error when the game data cannot be read.
    LogicRoomAnswers(const std::string& gameDataFile, const LoginServers& logins,
                     const EnterGameSnapshot& snapshot);
    void install(DevServer& server);

    const std::vector<TimedRoom>& timedRooms() const { return timed_; }
    // "HH:MM" or "HH:MM:SS" as milliseconds from midnight; -1 for anything else.
    static std::int64_t dayTimeMs(const std::string& text);
    // The answer's code to a novice-step report: a reward flag other than 0 or 1, a step that is not a
    // positive whole number, or one reported before, is refused.
    static std::int32_t stepCode(const std::set<std::int64_t>& reported,
                                 const std::optional<std::string>& index, std::int32_t reward);

private:
    void roomTypes(DevServer& server, const Session& session, const DecodedFrame& frame);
    void newFinish(DevServer& server, const Session& session, const DecodedFrame& frame);

    const LoginServers& logins_;
    const EnterGameSnapshot& snapshot_;
    std::vector<TimedRoom> timed_;
    std::int64_t finishExp_ = 0;
    struct Progress {
        std::set<std::int64_t> steps;
        std::int64_t exp = 0;  // earned by reported steps
    };
    std::map<std::int64_t, Progress> progress_;
};

}  // namespace devserver
