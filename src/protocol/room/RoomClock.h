#pragma once
#include <cstdint>

namespace game::protocol {

// The client's copy of the room server's clock (milliseconds). It is set at room entry from the entry
// answer and corrected by each clock-sync answer; every reading lags the estimate by 500 ms.
// Client times are UTC milliseconds of the device; arithmetic wraps instead of overflowing, so hostile
// values give wrong times but never undefined behaviour.
class RoomClock {
public:
    static constexpr std::int64_t kReadingLagMs = 500;

    // Room entry: the room time of the answer, taken as the room time at its arrival (no delay correction).
    void set(std::int64_t roomTime, std::int64_t clientNow);

    // A clock-sync answer arriving at client time `arrival`: the round trip is arrival - clientTime -
    // handleTime, and the room time at arrival is serverTime + roundTrip / 2 (truncated toward zero).
    void applySync(std::int64_t clientTime, std::int64_t serverTime, std::int64_t handleTime,
                   std::int64_t arrival);

    // Stored room time + (clientNow - stored client time) - 500.
    std::int64_t now(std::int64_t clientNow) const;

    std::int64_t storedRoomTime() const { return roomTime_; }
    std::int64_t storedClientTime() const { return clientTime_; }

private:
    std::int64_t roomTime_ = 0;
    std::int64_t clientTime_ = 0;
};

}  // namespace game::protocol
