/*
 * Estimates the room server's time from a stored pair of room time and client time that belong to
 * the same moment. set and applySync replace both halves together, and now extends the pair by the
 * client time passed since.
 */
#include "protocol/room/RoomClock.h"

namespace game::protocol {
namespace {

std::int64_t wrapAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrapSub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

}  // namespace

void RoomClock::set(std::int64_t roomTime, std::int64_t clientNow) {
    roomTime_ = roomTime;
    clientTime_ = clientNow;
}

void RoomClock::applySync(std::int64_t clientTime, std::int64_t serverTime, std::int64_t handleTime,
                          std::int64_t arrival) {
    // Sent at 1000, arrived at 1100 with handleTime 20, the round trip is 80, so a serverTime of
    // 5000 is stored as 5040.
    const std::int64_t roundTrip = wrapSub(wrapSub(arrival, clientTime), handleTime);
    set(wrapAdd(serverTime, roundTrip / 2), arrival);
}

std::int64_t RoomClock::now(std::int64_t clientNow) const {
    return wrapSub(wrapAdd(roomTime_, wrapSub(clientNow, clientTime_)), kReadingLagMs);
}

}  // namespace game::protocol
