/*
 * Pins the text form shooter_counter_equipno: the counter builds it, and splitting, weapon
 * matching and shooter lookup take it apart again. Splitting and weapon matching insist on exactly
 * three parts, while the shooter lookup also takes shorter text and falls back to 0.
 */
#include <gtest/gtest.h>

#include "protocol/room/ShotId.h"

using game::protocol::ShotId;
using game::protocol::ShotIdCounter;

TEST(RoomShotIdTest, CounterIsSharedByAllWeaponsAndStartsAtOne) {
    ShotIdCounter counter;
    EXPECT_EQ(counter.next(1000, "2001"), "1000_1_2001");
    EXPECT_EQ(counter.next(1000, "2600"), "1000_2_2600");
    EXPECT_EQ(counter.next(-7, "2001"), "-7_3_2001");
    EXPECT_EQ(counter.last(), 3);
}

TEST(RoomShotIdTest, SplitNeedsExactlyThreeParts) {
    const auto parts = ShotId::split("-7_3_2001");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->shooter, "-7");
    EXPECT_EQ(parts->counter, "3");
    EXPECT_EQ(parts->equipno, "2001");
    // Two underscores alone still make three parts, all empty, so "__" is the one entry that
    // splits. The string_view makes == compare characters instead of pointers.
    for (const char* id : {"1000_1", "1000_1_2001_9", "1000", "", "__"}) {
        EXPECT_EQ(ShotId::split(id).has_value(), std::string_view(id) == "__") << id;
    }
}

TEST(RoomShotIdTest, FireIsReplayedOnlyByTheWeaponOfItsFirstShot) {
    EXPECT_TRUE(ShotId::isFromWeapon("1000_1_2001", "2001"));
    EXPECT_FALSE(ShotId::isFromWeapon("1000_1_2001", "2002"));
    EXPECT_FALSE(ShotId::isFromWeapon("1000_2001", "2001"));
    EXPECT_FALSE(ShotId::isFromWeapon("1000_1_2001_x", "2001"));
}

TEST(RoomShotIdTest, ShooterIsTheTextBeforeTheFirstUnderscore) {
    struct Case {
        const char* id;
        std::int64_t shooter;
    };
    // The whole leading part must be a number: "12x" gives 0, not 12. Without an underscore the
    // full text counts, so "77" gives 77.
    const Case cases[] = {{"1000_1_2001", 1000}, {"-12_5_2001", -12}, {"abc_1_2001", 0},
                          {"_1_2001", 0},        {"77", 77},          {"", 0},
                          {"12x_1_1", 0}};
    for (const auto& c : cases) EXPECT_EQ(ShotId::shooterOf(c.id), c.shooter) << c.id;
}
