/*
 * Fires a gun that strikes by rays instead of a moving shell. Hits are found and reported inside
 * Fire, so the tests read them without stepping the world. The bullet itself lives on for two
 * seconds, then sends the closing report with target 0 and returns to the pool. A shot replayed
 * for another client takes the same path but sends nothing.
 */
#include <gtest/gtest.h>

#include "battle/tanks/bullets/BulletGuns.h"
#include "battle_tanks/BulletWorld.h"

namespace game {
namespace {

class BulletGunsTest : public BulletWorld {
protected:
    void SetUp() override {
        BulletWorld::SetUp();
        gunTemplate = bulletTemplate<BulletGuns>("gun");
        // Five rays for a shot. Each ray that strikes adds an id to the report, so one tank hit by
        // all of them is listed five times.
        gunTemplate->GetComponent<BulletGuns>()->damageSplit = 5;
    }
    BulletGuns* fire(std::int64_t shooter, bool isPlayer) {
        auto* gun = take<BulletGuns>(gunTemplate);
        gun->bulletId = std::to_string(shooter) + "_1_2002";
        gun->bulletMaxDistance = 50;
        gun->attackangle = 0.5f;
        gun->isPlayer = isPlayer;
        gun->Fire(shooter, {}, {0, 0, 1}, "2002", 0);
        return gun;
    }
    engine::GameObject* gunTemplate = nullptr;
};

TEST_F(BulletGunsTest, FiveRaysOnOneTankSendOneReportWithFiveIdsThenTheMissReportAfterTwoSeconds) {
    avatar(kMe, {0, 0, -0.5f});  // the shooter: its own body behind the muzzle adds nothing
    avatar(50, {0, 0, 20});
    fire(kMe, true);
    auto reports = hitReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->targetid(), std::vector<std::int64_t>(5, 50));
    EXPECT_EQ(reports[0]->hitid(), 0);
    EXPECT_EQ(reports[0]->harmindex(), 0);

    // The two runs stand on either side of the two second life: 1.9 s is too early, 2.1 s is past
    // it.
    run(1.9);
    EXPECT_EQ(hitReports().size(), 1u);
    EXPECT_TRUE(returned.empty());
    run(0.2);
    reports = hitReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]->targetid(), std::vector<std::int64_t>{0});
    EXPECT_EQ(returned, std::vector<std::string>{"1001_1_2002"});
}

TEST_F(BulletGunsTest, AReplayingClientReportsNothingAndAMissSendsNoReportFromTheShot) {
    avatar(50, {0, 0, 20});
    fire(77, false);  // another client's shooter, replayed here
    run(2.5);
    EXPECT_TRUE(hitReports().empty());
    EXPECT_EQ(returned.size(), 1u);

    peer.sent.clear();
    // The gun hangs under the muzzle, so turning the muzzle turns the rays away from the tank
    // although Fire still gets the same direction.
    muzzle->setEulerAngles({0, 180, 0});
    fire(kMe, true);  // facing away: nothing struck
    EXPECT_TRUE(hitReports().empty());
    run(2.1);
    ASSERT_EQ(hitReports().size(), 1u);
    EXPECT_EQ(hitReports()[0]->targetid(), std::vector<std::int64_t>{0});
}

TEST_F(BulletGunsTest, ABuildingIsReportedByItsRoomIdAsABuildingHitForABuildingsShot) {
    // The entity id is -9 and the room id 9, so the report shows which of them was used.
    avatar(-9, {0, 0, 20}, "npc", 9);
    auto* gun = take<BulletGuns>(gunTemplate);
    // One ray, so exactly one id is expected. The value is set on this gun and replaces the five
    // of the template.
    gun->damageSplit = 1;
    gun->bulletMaxDistance = 50;
    gun->isPlayer = true;
    gun->Fire(-4, {}, {0, 0, 1}, "2002", 0);
    ASSERT_EQ(peer.sentCount(protocol::Commands::MSG_ROOM_BUILDING_HIT), 1u);
    EXPECT_EQ(
        peer.last<protocol::RoomBuildingHitRequest>(protocol::Commands::MSG_ROOM_BUILDING_HIT)->targetid(),
        std::vector<std::int64_t>{9});
}

}  // namespace
}  // namespace game
