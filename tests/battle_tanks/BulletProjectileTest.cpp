/*
 * Flies a real shell through the physics world and reads what it reports. The shell moves toward
 * its aim point and ends by touching a body or by arriving, with one report either way. A target
 * decided beforehand, or a range of zero, skips the flight. The tests set up bodies in or out of
 * the path, fire, let the world run past the flight time and compare the reports.
 */
#include <gtest/gtest.h>

#include "battle/tanks/bullets/BulletProjectile.h"
#include "battle_tanks/BulletWorld.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

class BulletProjectileTest : public BulletWorld {
protected:
    void SetUp() override {
        BulletWorld::SetUp();
        shellTemplate = bulletTemplate<BulletProjectile>("shell");
        // Trigger contacts need a rigidbody on one side. Kinematic and without gravity, it takes
        // part in them while the flight alone decides where the shell goes.
        auto* body = shellTemplate->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->setIsKinematic(true);
        auto* trigger = shellTemplate->AddComponent<engine::BoxCollider>();
        trigger->setSize({0.2f, 0.2f, 0.2f});
        trigger->isTrigger = true;
        shellTemplate->GetComponent<BulletProjectile>()->triggerBox = trigger;
    }
    // A hitId other than 0 names a target that is already decided, and a range of 0 leaves no
    // flight at all. The defaults give an ordinary flight.
    BulletProjectile* fire(glm::vec3 aim, float flyTime, std::int64_t hitId = 0, float range = 100) {
        auto* shell = take<BulletProjectile>(shellTemplate);
        shell->bulletId = "1001_1_2001";
        shell->isPlayer = true;
        shell->bulletMaxDistance = range;
        BulletTargetInfo target;
        target.targetPosition = aim;
        target.hitId = hitId;
        shell->Fire(kMe, target, {0, 0, 1}, "2001", flyTime);
        return shell;
    }
    engine::GameObject* shellTemplate = nullptr;
};

TEST_F(BulletProjectileTest, ATouchedTankIsReportedOnceWithItsHarmSideAndTheImpactIsSilent) {
    // The body is 2 units high, so it spans y -6 to -4, well below a shell that flies at y 0.
    avatar(kMe, {0, -5, 0});  // the player's own tank, out of the way
    // The near face is at z 9, so the shell touches the tank before it reaches its aim point at z
    // 10.
    avatar(50, {0, 0, 10});
    auto* shell = fire({0, 0, 10}, 0.5f);
    run(1.0);
    const auto reports = hitReports();
    ASSERT_EQ(reports.size(), 1u) << "no closing report after the hit report";
    EXPECT_EQ(reports[0]->targetid(), std::vector<std::int64_t>{50});
    EXPECT_EQ(reports[0]->hitid(), 0);
    EXPECT_FALSE(shell->isBulletFly);
    EXPECT_EQ(returned, std::vector<std::string>{"1001_1_2001"});
}

TEST_F(BulletProjectileTest, AFriendIsNotNamedAndAMissReportsTargetZeroAtItsPoint) {
    avatar(kMe, {0, -5, 0});
    avatar(60, {0, 0, 10});
    // Makes canLockByPlayer refuse this avatar. The shell still ends its flight and reports, but
    // with target 0 in place of 60.
    TargetAvatar::friendsOfAll = {60};
    fire({0, 0, 10}, 0.5f);
    run(1.0);
    auto reports = hitReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->targetid(), std::vector<std::int64_t>{0});

    peer.sent.clear();
    // The friend still stands at z 10, so this shot goes along x, where its path is free.
    fire({10, 0, 0}, 0.5f);  // nothing there: it arrives and reports a miss
    run(1.0);
    reports = hitReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->targetid(), std::vector<std::int64_t>{0});
    EXPECT_NEAR(reports[0]->shotpoint()->x(), 10, 0.05);
}

TEST_F(BulletProjectileTest, ABuildingIsReportedByItsRoomIdWhateverItsSign) {
    avatar(kMe, {0, -5, 0});
    for (const std::int64_t roomId : {-12, 12}) {
        SCOPED_TRACE(roomId);
        peer.sent.clear();
        // The entity ids become -42 and -18. Both are negative and differ from the room ids -12
        // and 12, so neither the id nor its sign can be mixed up unnoticed.
        auto& building = avatar(-30 + roomId, {0, 0, 10}, "npc", roomId);
        fire({0, 0, 10}, 0.5f);
        run(1.0);
        const auto reports = hitReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]->targetid(), std::vector<std::int64_t>{roomId});
        EXPECT_EQ(reports[0]->harmindex(), 0);
        // Without this, the first building would still stand in the path of the second shot. The
        // frame lets the destruction take effect.
        engine::Object::Destroy(building.gameObject());
        frame();
    }
}

TEST_F(BulletProjectileTest, ADecidedHitStrikesOnTheNextPhysicsStepWithoutMovingAndNoRangeStrikesAtOnce) {
    // No avatar 50 exists here, so the strike rests on the id alone and not on a contact.
    auto* decided = fire({0, 0, 30}, 1.0f, 50);
    const glm::vec3 start = decided->transform()->position();
    EXPECT_TRUE(decided->isBulletFly);
    // A few physics steps, far less than the flight time of 1 s.
    run(0.04);
    EXPECT_FALSE(decided->isBulletFly);
    EXPECT_EQ(decided->transform()->position(), start);

    peer.sent.clear();
    // Nothing runs between this call and the checks: the strike and its report happen inside Fire.
    auto* noRange = fire({0, 0, 30}, 1.0f, 0, 0);
    EXPECT_FALSE(noRange->isBulletFly);
    EXPECT_EQ(hitReports().size(), 1u);
}

}  // namespace
}  // namespace game
