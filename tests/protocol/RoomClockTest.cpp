/*
 * Checks how RoomClock derives room time from a sync answer or an entry time, and that now() reads
 * 500 behind it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "protocol/room/RoomClock.h"

using game::protocol::RoomClock;

TEST(RoomClockTest, SyncAnswerCorrectsForHalfTheRoundTrip) {
    RoomClock clock;
    // The round trip is 5140 - 5000 - 40 = 100, so half of it, 50, is added to 10000.
    clock.applySync(/*clientTime*/ 5000, /*serverTime*/ 10000, /*handleTime*/ 40, /*arrival*/ 5140);
    EXPECT_EQ(clock.storedRoomTime(), 10050);
    EXPECT_EQ(clock.now(5140 + 300), 10050 + 300 - 500);
}

TEST(RoomClockTest, NegativeRoundTripMovesTheClockBackRoundedTowardZero) {
    RoomClock clock;
    clock.applySync(5000, 10000, 0, 4997);  // round trip -3, half of it -1
    // Rounding down would give -2 and 9998 instead.
    EXPECT_EQ(clock.storedRoomTime(), 9999);
}

TEST(RoomClockTest, EntryTimeIsTakenWithoutCorrectionAndReadWithTheLag) {
    RoomClock clock;
    clock.set(42'000, 1'000'000);
    EXPECT_EQ(clock.now(1'001'000), 42'000 + 1000 - 500);
    clock.applySync(1'000'000, 7'000, 0, 1'001'000);  // a later sync replaces the entry setting
    EXPECT_EQ(clock.now(1'001'000), 7'000 + 500 - 500);
}

TEST(RoomClockTest, HostileTimesWrapInsteadOfOverflowing) {
    RoomClock clock;
    const auto max = std::numeric_limits<std::int64_t>::max();
    // No value is expected here; the test passes once both calls return.
    clock.applySync(std::numeric_limits<std::int64_t>::min(), max, -1, max);
    (void)clock.now(std::numeric_limits<std::int64_t>::min());
    SUCCEED();
}
