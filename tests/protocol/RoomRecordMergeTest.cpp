/*
 * Checks how RoomRecordMerge folds partial room messages into stored records. Each test builds a
 * stored record, merges an update into it and checks both what changed and what stayed. Fields
 * absent from an update keep their stored value, but some present ones are skipped too, depending
 * on the field, its value or the kind of message. The returned flags tell the caller which parts
 * have changed.
 */
#include <gtest/gtest.h>

#include "protocol/room/RoomRecordMerge.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"

using namespace game::protocol;

namespace {

// The stored side of the member test. Its values differ from those in the updates, so a field that
// was wrongly taken over shows.
RoomUser member() {
    RoomUser user;
    user.set_id(7);
    user.set_name("ann");
    user.set_teamid(2);
    user.set_kill(3);
    user.set_killed(1);
    user.set_controlby(0);
    auto reward = std::make_shared<RoomReward>();
    reward->set_tscore(5);
    user.set_reward(reward);
    return user;
}

std::shared_ptr<RoomTank::RoomBuff> buff(const char* id, std::int64_t endtime) {
    auto b = std::make_shared<RoomTank::RoomBuff>();
    b->set_buffid(id);
    b->set_endtime(endtime);
    return b;
}

}  // namespace

TEST(RoomRecordMergeTest, MemberUpdateTakesOnlyWhatItCarries) {
    RoomUser stored = member();
    // Holds the pointer from before the merge, so the check below proves that the same object
    // stayed and not just an equal one.
    const auto reward = stored.reward();
    RoomUser update;
    update.set_id(7);
    update.set_kill(4);
    update.set_teamid(0);      // a present 0 keeps the side
    update.set_name("other");  // identity stays
    update.set_controlby(99);  // changes only through the control hand-over
    RoomRecordMerge::user(stored, update);
    EXPECT_EQ(stored.kill(), 4);
    EXPECT_EQ(stored.killed(), 1);
    EXPECT_EQ(stored.teamid(), 2);
    EXPECT_EQ(stored.name(), "ann");
    EXPECT_EQ(stored.controlby(), 0);
    EXPECT_EQ(stored.reward(), reward);  // no reward in the update: the stored one stays

    // The word final is special only in certain places of a declaration, so it can name a
    // variable. This update has a nonzero teamid, which does replace the stored side.
    RoomUser final;
    final.set_teamid(1);
    final.set_contribute(12.9f);
    final.set_turretno("2001");
    final.set_reward(std::make_shared<RoomReward>());
    RoomRecordMerge::user(stored, final);
    EXPECT_EQ(stored.teamid(), 1);
    EXPECT_FLOAT_EQ(stored.contribute(), 12.9f);
    EXPECT_EQ(stored.turretno(), "2001");
    // Compares pointers: the stored user now shares the reward object of the update.
    EXPECT_EQ(stored.reward(), final.reward());
}

// The third argument of tank() says which parts the message speaks for. Buffs, equipment and
// bullets are merged only if their flag is set; plain numbers and the paint are taken either way.
TEST(RoomRecordMergeTest, TankPartsFollowTheCarryingMessage) {
    RoomTank stored;
    stored.set_id(7);
    stored.set_chassisEquipno("1001");
    stored.set_turretEquipno("2001");
    stored.set_bullet(3);
    stored.set_view(1000);
    stored.buffs().push_back(buff("buff_a", 10));

    RoomTank update;
    update.set_id(7);
    update.set_curHealthpoint(0);
    update.set_attack(12.5f);
    update.set_view(50);
    update.set_paintEquipno("3001");
    update.set_chassisEquipno("1002");
    update.set_turretEquipno("2600");
    update.set_bullet(9);
    update.set_fireprepare(1);

    // A move broadcast: numbers and paint only.
    RoomTank moved = stored;
    // No flag is set, so the chassis, turret and bullets in the update are ignored, and its empty
    // buff list does not clear the stored one. The copy leaves the stored tank untouched for the
    // second merge.
    auto change = RoomRecordMerge::tank(moved, update, {});
    EXPECT_FALSE(change.equipmentChanged);
    EXPECT_FALSE(change.bulletsApplied);
    EXPECT_TRUE(moved.curHealthpointSpecified());
    // Zero is a real value here: a present health of 0 is stored, unlike a teamid of 0 in a member
    // update.
    EXPECT_EQ(moved.curHealthpoint(), 0);
    EXPECT_FLOAT_EQ(moved.attack(), 12.5f);
    EXPECT_FLOAT_EQ(moved.view(), 1000);  // view keeps the first record's value
    EXPECT_EQ(moved.paintEquipno(), "3001");
    EXPECT_EQ(moved.chassisEquipno(), "1001");
    EXPECT_EQ(moved.bullet(), 3);
    EXPECT_EQ(moved.buffs().size(), 1u);
    EXPECT_FALSE(moved.fireprepareSpecified());

    // An equipment broadcast: everything, the empty buff list included.
    change = RoomRecordMerge::tank(stored, update, {.buffs = true, .equipment = true, .bullets = true});
    EXPECT_TRUE(change.equipmentChanged);
    EXPECT_TRUE(change.bulletsApplied);
    EXPECT_EQ(stored.chassisEquipno(), "1002");
    EXPECT_EQ(stored.turretEquipno(), "2600");
    EXPECT_EQ(stored.bullet(), 9);
    // With the buffs flag set, an empty list means that the tank has no buffs, so buff_a goes.
    EXPECT_TRUE(stored.buffs().empty());

    RoomTank noBullets;
    // A bullet count of 0 is not applied even with its flag set, so the stored 9 stays.
    noBullets.set_bullet(0);
    noBullets.set_turretEquipno("2600");  // unchanged turret: no model update
    change = RoomRecordMerge::tank(stored, noBullets, {.equipment = true, .bullets = true});
    EXPECT_FALSE(change.equipmentChanged);
    EXPECT_FALSE(change.bulletsApplied);
    EXPECT_EQ(stored.bullet(), 9);
}

// Points are sorted by time, then each takes the values it lacks from the one before it, and the
// first takes them from the target pose.
TEST(RoomRecordMergeTest, MovePointsAreOrderedAndFilledFromTheirPredecessor) {
    RoomTank tank;
    auto later = std::make_shared<RoomTank::RoomMovePoint>();
    later->set_lastMoveTime(200);
    later->set_x(5);
    auto earlier = std::make_shared<RoomTank::RoomMovePoint>();
    earlier->set_lastMoveTime(100);
    earlier->set_z(3);
    earlier->set_chassisAngle(90);
    tank.movePoint() = {later, earlier};

    const TankPose target{.x = 1, .y = 2, .z = 0, .chassisAngle = 10, .turretAngle = 20, .gunAngle = 30};
    const auto points = RoomRecordMerge::movePoints(tank, target);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].time, 100);
    // The first point lacks x and gets 1 from the target, but keeps its own z of 3 and chassis
    // angle of 90.
    EXPECT_FLOAT_EQ(points[0].pose.x, 1);
    EXPECT_FLOAT_EQ(points[0].pose.z, 3);
    EXPECT_FLOAT_EQ(points[0].pose.chassisAngle, 90);
    EXPECT_EQ(points[1].time, 200);  // the latest is the target
    EXPECT_FLOAT_EQ(points[1].pose.x, 5);
    // The later point lacks z and gets 3 from its predecessor, not 0 from the target. No point
    // carries a gun angle, so the target's 30 passes through both.
    EXPECT_FLOAT_EQ(points[1].pose.z, 3);
    EXPECT_FLOAT_EQ(points[1].pose.chassisAngle, 90);
    EXPECT_FLOAT_EQ(points[1].pose.gunAngle, 30);

    RoomTank timeOnly;
    timeOnly.movePoint().push_back(std::make_shared<RoomTank::RoomMovePoint>());
    // A point without any pose field ends up with the target pose.
    EXPECT_FLOAT_EQ(RoomRecordMerge::movePoints(timeOnly, target)[0].pose.turretAngle, 20);
}

// Adding an id that is already held updates its end time in place, so buff_a stays first and goes
// from 10 to 30.
TEST(RoomRecordMergeTest, BuffsAreKeptOncePerIdAndRemovedFirstMatchFirst) {
    RoomTank tank;
    RoomRecordMerge::addBuff(tank, "buff_a", 10);
    RoomRecordMerge::addBuff(tank, "buff_b", 20);
    RoomRecordMerge::addBuff(tank, "buff_a", 30);
    ASSERT_EQ(tank.buffs().size(), 2u);
    EXPECT_EQ(tank.buffs()[0]->endtime(), 30);

    // A second buff_b is put in directly, past addBuff. One removal takes the older entry with 20
    // and leaves the one with 40.
    tank.buffs().push_back(buff("buff_b", 40));
    EXPECT_TRUE(RoomRecordMerge::removeBuff(tank, "buff_b"));
    ASSERT_EQ(tank.buffs().size(), 2u);
    EXPECT_EQ(tank.buffs()[1]->endtime(), 40);
    EXPECT_FALSE(RoomRecordMerge::removeBuff(tank, "buff_x"));
}

// Unlike tanks, buildings have no flag for buffs: an update about health alone still empties the
// stored list, because its own list is empty.
TEST(RoomRecordMergeTest, BuildingUpdatesReplaceTheBuffListAlways) {
    RoomBuilding stored;
    stored.set_id(-5);
    stored.set_x(1);
    stored.set_z(2);
    stored.set_angle(45);
    stored.buffs().push_back(std::make_shared<RoomBuilding::RoomBuff>());

    RoomBuilding health;
    health.set_curHealthpoint(10);
    auto change = RoomRecordMerge::building(stored, health);
    EXPECT_TRUE(change.health);
    EXPECT_FALSE(change.angle || change.position);
    EXPECT_EQ(stored.curHealthpoint(), 10);
    EXPECT_TRUE(stored.buffs().empty());
    EXPECT_FLOAT_EQ(stored.angle(), 45);

    RoomBuilding zOnly;
    zOnly.set_z(9);
    zOnly.set_fireKeepTime(2500);
    change = RoomRecordMerge::building(stored, zOnly);
    // One coordinate is enough to report a move. The x that the update lacks keeps its stored 1.
    EXPECT_TRUE(change.position);
    EXPECT_FLOAT_EQ(stored.x(), 1);
    EXPECT_FLOAT_EQ(stored.z(), 9);
    EXPECT_EQ(stored.fireKeepTime(), 2500);
}

// A team's score is the sum over all points: 30 + 45 = 75 red for team 1 and 50 + 20 = 70 blue for
// team 2. Team 0 has no score and gets 0.
TEST(RoomRecordMergeTest, CapturePointsAndCaptureScores) {
    RoomTeamCaptureBattle battle;
    for (auto [red, blue] : {std::pair{30, 50}, std::pair{45, 20}}) {
        auto point = std::make_shared<RoomCapture>();
        point->set_id("p");
        point->set_redscore(red);
        point->set_bluescore(blue);
        battle.capture().push_back(point);
    }
    EXPECT_EQ(RoomRecordMerge::captureScore(battle, 1), 75);
    EXPECT_EQ(RoomRecordMerge::captureScore(battle, 2), 70);
    EXPECT_EQ(RoomRecordMerge::captureScore(battle, 0), 0);

    RoomCapture update;
    update.set_id("other");
    update.set_state(3);
    update.set_teamid(2);
    // The merge writes through the list's pointer, so the battle sees the new team. Neither the id
    // nor the state of the update is taken, and the flags stay false for scores and counts that it
    // does not carry.
    const auto change = RoomRecordMerge::capturePoint(*battle.capture()[0], update);
    EXPECT_TRUE(change.team);
    EXPECT_FALSE(change.redScore || change.blueScore || change.redNum || change.blueNum);
    EXPECT_EQ(battle.capture()[0]->teamid(), 2);
    EXPECT_EQ(battle.capture()[0]->redscore(), 30);
    EXPECT_EQ(battle.capture()[0]->id(), "p");
    EXPECT_FALSE(battle.capture()[0]->stateSpecified());
}
