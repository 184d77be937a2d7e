#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// The open windows of the timed room types (room rows with "istimer" 1: "showtime" from the start of
// the UTC day, open for "openduration" ms), judged on the logic server's clock. The room-type list
// tells the clients these windows and the team server refuses a timed room type outside of its window,
// both from here.
class RoomSchedule {
public:
    using Clock = std::function<std::int64_t()>;  // the logic server's time, ms since 1970 UTC

    struct TimedRoom {
        std::string id;
        std::int64_t showtimeMs = 0;  // from the start of the UTC day
        std::int64_t openDurationMs = 0;
    };
    struct Window {
        std::string id;
        std::int64_t start = 0, end = 0;
    };

    // Raises std::runtime_error when the game data cannot be read. An empty clock is the wall clock.
    RoomSchedule(const std::string& gameDataFile, Clock now);

    std::int64_t now() const { return now_(); }
    const std::vector<TimedRoom>& timedRooms() const { return timed_; }
    // Each timed room type's window of the current day, in the game data's order.
    std::vector<Window> today() const;
    // Whether a room type is open now: an untimed one always is; a timed one from the start of its
    // window to its end, both included.
    bool open(const std::string& roomType) const;

    // "HH:MM" or "HH:MM:SS" as milliseconds from midnight; -1 for anything else.
    static std::int64_t dayTimeMs(const std::string& text);

private:
    std::vector<TimedRoom> timed_;
    Clock now_;
};

}  // namespace devserver
