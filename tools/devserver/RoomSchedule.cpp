/*
 * Reads the timed rows of the game data's room table once, at construction, and turns a row's
 * start time and duration into an absolute window on demand. Both today() and open() read the
 * clock afresh and place the window on the UTC day of that reading, so nothing has to be refreshed
 * at midnight. A start time that does not parse is kept as -1, which today() leaves out and open()
 * answers as closed.
 */
#include "RoomSchedule.h"

#include "GameDataFile.h"
#include "Replies.h"
#include "protocol/room/RoomTypeSchedule.h"

namespace devserver {
namespace {

namespace json = boost::json;

constexpr std::int64_t kDayMs = 86'400'000;

// A timed room's window on the UTC day of `now`.
RoomSchedule::Window windowOf(const RoomSchedule::TimedRoom& room, std::int64_t now) {
    // The double modulo keeps the remainder from 0 to 86,399,999 for negative times too, so the
    // day starts at or before now: 90,000,000 gives 86,400,000, and -1 gives -86,400,000.
    const std::int64_t day = now - ((now % kDayMs) + kDayMs) % kDayMs;
    return {room.id, day + room.showtimeMs, day + room.showtimeMs + room.openDurationMs};
}

}  // namespace

std::int64_t RoomSchedule::dayTimeMs(const std::string& text) {
    // Two or three fields of one or two digits each, separated by ':'.
    int fields[3] = {0, 0, 0};
    int count = 0;
    std::size_t pos = 0;
    while (count < 3) {
        const std::size_t end = text.find(':', pos);
        const std::string part = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (part.empty() || part.size() > 2 || part.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        // At most two digits get this far, so stoi can neither throw nor overflow.
        fields[count++] = std::stoi(part);
        if (end == std::string::npos) break;
        pos = end + 1;
        if (count == 3) return -1;
    }
    const auto [h, m, sec] = fields;
    if (count < 2 || h > 23 || m > 59 || sec > 59) return -1;
    // "01:30" leaves sec at 0 and gives (90 * 60 + 0) * 1000 = 5,400,000.
    return ((h * 60 + m) * 60 + sec) * 1000LL;
}

RoomSchedule::RoomSchedule(const std::string& gameDataFile, Clock now)
    : now_(now ? std::move(now) : Clock(wallClockMs)) {
    const json::object tables = readGameData(gameDataFile);
    const auto* rooms = tables.if_contains("room");
    if (!rooms || !rooms->is_object()) return;
    for (const auto& [id, row] : rooms->as_object()) {
        if (!row.is_object() || rowNumber(row.as_object().if_contains("istimer")) != 1) continue;
        const auto* show = row.as_object().if_contains("showtime");
        const std::int64_t start = show && show->is_string() ? dayTimeMs(std::string(show->as_string())) : -1;
        // Kept without a usable time too: such a timed room is never open.
        timed_.push_back({std::string(id), start, rowNumber(row.as_object().if_contains("openduration"))});
    }
}

std::vector<RoomSchedule::Window> RoomSchedule::today() const {
    const std::int64_t now = now_();
    std::vector<Window> out;
    for (const TimedRoom& room : timed_)
        if (room.showtimeMs >= 0) out.push_back(windowOf(room, now));
    return out;
}

bool RoomSchedule::open(const std::string& roomType) const {
    const std::int64_t now = now_();
    for (const TimedRoom& room : timed_) {
        if (room.id != roomType) continue;
        if (room.showtimeMs < 0) return false;
        const Window w = windowOf(room, now);
        return !game::protocol::RoomTypeSchedule::outsideTime(w.start, w.end, now);
    }
    // A type without a timed row counts as open, and so does an id the game data does not know.
    return true;
}

}  // namespace devserver
