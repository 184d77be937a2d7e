/*
 * Checks when a tank's or building's movement is worth sending. A filter compares a pose with the
 * last one it was told about, so reported() or sent() must follow a send to move that baseline.
 * Tank filters also hold reports back until their interval has passed.
 */
#include <gtest/gtest.h>

#include "protocol/room/MoveReportFilter.h"

using game::protocol::BuildingMoveFilter;
using game::protocol::MoveReportFilter;
using game::protocol::TankPose;

TEST(RoomMoveReportTest, SmallChangesAndHeightAloneSendNothing) {
    MoveReportFilter filter(100, /*compareGun*/ false);
    // Sets the baseline to the zero pose; changed() does not move it, so the cases below are
    // independent of each other.
    filter.reported(TankPose{}, 0);
    struct Case {
        TankPose pose;
        bool changed;
    };
    const Case cases[] = {
        {{.x = 0.0005f, .turretAngle = 0.005f}, false},
        {{.y = 0.002f}, false},
        {{.gunAngle = 30}, false},  // a player's own tank does not compare the gun
        {{.x = 0.002f}, true},
        {{.z = -0.002f}, true},
        {{.chassisAngle = 0.02f}, true},
        {{.turretAngle = 0.02f}, true},
        {{.turretAngle = 360.0f}, false},  // the same direction as 0
        {{.turretAngle = 359.995f}, false},
        {{.turretAngle = 180.0f}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filter.changed(c.pose), c.changed) << c.pose.x << " " << c.pose.turretAngle;
}

TEST(RoomMoveReportTest, ComputerTanksAlsoCompareTheGun) {
    MoveReportFilter filter(200, /*compareGun*/ true);
    filter.reported(TankPose{.gunAngle = 350}, 0);
    // Angles compare around the circle: -10.005 is 349.995, only 0.005 away from 350, while 5 is
    // 15 away.
    EXPECT_FALSE(filter.changed(TankPose{.gunAngle = -10.005f}));
    EXPECT_TRUE(filter.changed(TankPose{.gunAngle = 5}));
}

TEST(RoomMoveReportTest, AtMostOneReportPerIntervalWhileTheChangeStaysPending) {
    MoveReportFilter filter(100, false);
    const TankPose moved{.x = 1};
    EXPECT_FALSE(filter.waiting(1000));
    EXPECT_TRUE(filter.due(moved, 1000));  // no report yet
    filter.reported(moved, 1000);
    const TankPose further{.x = 2};
    // With an interval of 100 after the report at 1000, 1099 still waits and 1100 is free. The
    // refused pose is not stored, so it still counts as a change then.
    EXPECT_TRUE(filter.waiting(1099));
    EXPECT_FALSE(filter.due(further, 1099));
    EXPECT_FALSE(filter.waiting(1100));
    EXPECT_TRUE(filter.due(further, 1100));
    EXPECT_FALSE(filter.due(moved, 5000));  // unchanged since the last report
}

TEST(RoomMoveReportTest, BuildingsReportAnyChangeOfPositionOrDirection) {
    BuildingMoveFilter filter;
    // Before the first sent() the baseline is zero for both vectors.
    EXPECT_FALSE(filter.changed(glm::vec3(0), glm::vec3(0)));
    EXPECT_FALSE(filter.changed(glm::vec3(5e-6f, 0, 0), glm::vec3(0)));  // squared distance 2.5e-11
    EXPECT_TRUE(filter.changed(glm::vec3(0), glm::vec3(0, 0, 1)));
    filter.sent(glm::vec3(1, 2, 3), glm::vec3(0, 0, 1));
    EXPECT_FALSE(filter.changed(glm::vec3(1, 2, 3), glm::vec3(0, 0, 1)));
    EXPECT_TRUE(filter.changed(glm::vec3(1, 2, 3), glm::vec3(1, 0, 0)));  // only the turret turned
}
