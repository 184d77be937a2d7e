/*
 * Checks how a turret turns, pitches its barrel and finds its fire direction, and how equipment
 * values are looked up by level. The fixture hangs the turret under a chassis that tests can turn,
 * so that local and world yaw differ. A test either feeds angles straight to turretSync, or picks
 * an operate type, calls turretInit and lets frames do the turning. The level lookup needs no
 * world and reads small JSON arrays.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cmath>
#include <memory>

#include "base/Services.h"
#include "battle/tanks/entity/TurretController.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/FakeRoomTeamServices.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Signed local yaw in degrees (-180, 180].
float yaw(const Transform& t) {
    // Euler angles here may come as 0 to 360: 341.2 is returned as -18.8, while 180 stays 180.
    const float y = t.localEulerAngles().y;
    return y > 180 ? y - 360 : y;
}

// A turret on a chassis, with a barrel and an animator that takes "barrelAngle", under a main camera.
class TurretTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        chassis = GameObject::Create("chassis");
        auto* go = GameObject::Create("turret");
        go->transform()->SetParent(chassis->transform(), false);
        auto* barrel = GameObject::Create("barrel");
        barrel->transform()->SetParent(go->transform(), false);
        animator = go->AddComponent<engine::Animator>();
        animator->addParameter("barrelAngle", engine::Animator::ParameterType::Float);
        animator->addParameter("fire", engine::Animator::ParameterType::Trigger);
        turret = go->AddComponent<TurretController>();
        turret->barrelTrans = Ref<Transform>(barrel->transform());
        turret->animator = Ref<engine::Animator>(animator);
    }
    // Turning this one moves the turret's world yaw while its local yaw stays, which is how the
    // tests tell the two apart.
    GameObject* chassis = nullptr;
    engine::Animator* animator = nullptr;
    TurretController* turret = nullptr;
};

TEST_F(TurretTest, SyncTurnsAtTheGivenSpeedSnapsFromThirtyAndFollowsZero) {
    turret->turretSync(20, 0, 60, false);
    EXPECT_NEAR(yaw(*turret->transform()), 1.2f, 1e-3);  // 60 deg/s over one 0.02 s step

    // With the last argument true the angles are set at once, which gives the next call a known
    // start.
    turret->turretSync(0, 0, 60, true);
    // 40 degrees off is beyond the limit of 30, so the yaw jumps to the aim instead of moving 1.2
    // degrees.
    turret->turretSync(40, 0, 60, false);
    EXPECT_NEAR(yaw(*turret->transform()), 40.0f, 1e-3);

    // Back to the front: a received yaw of exactly 0 is an aim like any other.
    turret->turretSync(0, 0, 60, false);
    EXPECT_NEAR(yaw(*turret->transform()), 0.0f, 1e-3);
    // From -20 the front is only 20 degrees away, so one step of 1.2 leads to -18.8.
    turret->turretSync(-20, 0, 60, true);
    turret->turretSync(0, 0, 60, false);
    EXPECT_NEAR(yaw(*turret->transform()), -18.8f, 1e-3);
}

TEST_F(TurretTest, ResetPlacesTurretAndBarrel) {
    turret->turretSync(75, 10, 60, true);
    EXPECT_NEAR(yaw(*turret->transform()), 75.0f, 1e-3);
    EXPECT_NEAR(turret->getBarrelAngle(false), 10.0f, 1e-3);
    // Takes the current angle as the reference, after which no change is reported until the turret
    // moves again.
    turret->getTurretAngle(true, true);
    EXPECT_FALSE(turret->isTurretAngleChange());
    // The aim is 5 degrees off, so the turret turns by one step only, and that already counts as a
    // change.
    turret->turretSync(80, 10, 60, false);
    EXPECT_TRUE(turret->isTurretAngleChange());
}

TEST_F(TurretTest, BarrelPitchGoesToTheAnimatorClampedAndFolded) {
    struct Case {
        float pitch, expected;
    };
    // Pitches above 180 fold to negative ones before the clamp to -60..30: 350 becomes -10, 320
    // becomes -40, and 250 becomes -110 and then -60. 45 is cut to 30.
    for (const Case c : {Case{45, 30}, Case{250, -60}, Case{350, -10}, Case{10, 10}, Case{320, -40}})
        EXPECT_FLOAT_EQ(TurretController::barrelAnimatorAngle(c.pitch), c.expected) << c.pitch;

    // Aiming at a target damps the parameter toward the clamped pitch.
    auto* aim = GameObject::Create("target");
    // Straight ahead, so the turret has no yaw to make up and only the pitch matters.
    aim->transform()->setPosition(glm::vec3(0, 0, 10));
    turret->target = Ref<Transform>(aim->transform());
    turret->turretSetOperateType(TurretController::OT_AI);
    turret->turretInit(glm::quat(1, 0, 0, 0));
    turret->barrelTrans->setLocalEulerAngles(glm::vec3(250, 0, 0));
    // The parameter nears its goal gradually; 400 frames are 8 seconds, enough to come within
    // 0.05.
    for (int i = 0; i < 400; ++i) frame();
    EXPECT_NEAR(animator->GetFloat("barrelAngle"), -60.0f, 0.05f);
}

TEST_F(TurretTest, AiTurretKeepsWorldAimUnderATurningChassisAndSwingsBackWithoutTarget) {
    auto* aim = GameObject::Create("target");
    aim->transform()->setPosition(glm::vec3(10, 0, 0));
    turret->target = Ref<Transform>(aim->transform());
    turret->rotateSpeed = 90;
    turret->turretSetOperateType(TurretController::OT_AI);
    turret->turretInit(glm::quat(1, 0, 0, 0));
    // At 90 deg/s a frame turns 1.8 degrees, so the quarter turn takes 50 frames and the rest is
    // margin.
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_NEAR(turret->transform()->eulerAngles().y, 90.0f, 0.01f);

    // The world aim stays at 90, so the local yaw has to drop to 60, and it does so within one
    // frame.
    chassis->transform()->setEulerAngles(glm::vec3(0, 30, 0));
    frame();
    EXPECT_NEAR(turret->transform()->eulerAngles().y, 90.0f, 0.01f);

    // An empty target sends the turret home at 60 deg/s, not at its rotateSpeed of 90: 1.2 degrees
    // in the frame instead of 1.8.
    turret->target = Ref<Transform>();
    frame();  // 60 deg/s toward the chassis front from 60 degrees off
    EXPECT_NEAR(yaw(*turret->transform()), 60.0f - 1.2f, 1e-2);
}

TEST_F(TurretTest, CameraTurretTurnsTowardTheCameraYawAndHoldsItUnderATurningChassis) {
    // The test keeps its own pointer to the fake, so it can switch simple driving on later while
    // the turret is running.
    auto flow = std::make_shared<fakes::RoomFlowFake>();
    world->facility<Services>().provide<RoomFlow>(flow);
    // The camera is also pitched by 10 degrees, so the check below can show that none of it
    // reaches the turret.
    engine::Camera::main()->transform()->setEulerAngles(glm::vec3(10, 90, 0));
    turret->rotateSpeed = 45;
    turret->turretSetOperateType(TurretController::OT_CAMERA);
    frame();
    EXPECT_FLOAT_EQ(yaw(*turret->transform()), 0.0f);  // nothing turns before turretInit
    turret->turretInit(glm::quat(1, 0, 0, 0));
    frame();
    EXPECT_NEAR(turret->transform()->eulerAngles().y, 0.9f, 1e-3);  // 45 deg/s over one step
    // 90 degrees at 0.9 a frame take 100 frames; 150 more make sure the turret has arrived and
    // stays.
    for (int i = 0; i < 150; ++i) frame();
    EXPECT_NEAR(turret->transform()->eulerAngles().y, 90.0f, 1e-3);
    EXPECT_NEAR(turret->transform()->localEulerAngles().x, 0.0f, 1e-3);  // only the yaw is kept

    // To hold 90 in the world the turret's local yaw must go from 90 to 50.
    chassis->transform()->setEulerAngles(glm::vec3(0, 40, 0));
    frame();
    EXPECT_NEAR(turret->transform()->eulerAngles().y, 90.0f, 1e-3);

    // Simple driving: the camera's yaw at once; a speed of 0 leaves the turret where it is.
    flow->simple = true;
    engine::Camera::main()->transform()->setEulerAngles(glm::vec3(0, 200, 0));
    frame();
    EXPECT_NEAR(turret->transform()->eulerAngles().y, 200.0f, 1e-3);
    turret->rotateSpeed = 0;
    engine::Camera::main()->transform()->setEulerAngles(glm::vec3(0, 250, 0));
    frame();
    EXPECT_NEAR(turret->transform()->eulerAngles().y, 200.0f, 1e-3);
}

// A yaw of 90 turns forward from +z to +x, so a level barrel fires along (1, 0, 0).
TEST_F(TurretTest, FireForwardFollowsWorldYawAndBarrelPitch) {
    chassis->transform()->setEulerAngles(glm::vec3(0, 90, 0));
    turret->barrelTrans->setLocalEulerAngles(glm::vec3(0, 0, 0));
    const glm::vec3 f = turret->turretGetFireForward();
    EXPECT_NEAR(f.x, 1.0f, 1e-4);
    EXPECT_NEAR(f.z, 0.0f, 1e-4);
}

// Malformed text makes the parser throw, which fails the test that passed it.
JsonValuePtr values(const char* text) {
    return std::make_shared<const boost::json::value>(boost::json::parse(text));
}

// Levels count from 1, so level 1 reads the first entry. 0 and -2 fall back to 100, while 4 and 99
// stop at the last, 140.
TEST(EquipLevelValueTest, LevelsOutsideTheArrayTakeTheNearestEntryAndMissingArraysGiveZero) {
    const auto speeds = values("[100, 120, 140]");
    struct Case {
        int level;
        float expected;
    };
    for (const Case c :
         {Case{1, 100}, Case{3, 140}, Case{0, 100}, Case{-2, 100}, Case{4, 140}, Case{99, 140}})
        EXPECT_FLOAT_EQ(EquipLevelValue::getFloat("2001", "flyvelocity", speeds, c.level), c.expected)
            << c.level;
    // A null array and an empty one both give 0 instead of an error.
    EXPECT_EQ(EquipLevelValue::getInt("2001", "clipCount", nullptr, 1), 0);
    EXPECT_EQ(EquipLevelValue::getInt("2001", "clipCount", values("[]"), 1), 0);
    // Where an entry is itself an array its first number counts: level 2 picks [40] and gives 40.
    EXPECT_EQ(EquipLevelValue::getInt("2001", "initbullet", values("[[30, 2], [40]]"), 2), 40);
    // A number written as text is converted as well.
    EXPECT_EQ(EquipLevelValue::getInt("2001", "oncebullet", values("[\"3\"]"), 1), 3);
}

}  // namespace
}  // namespace game
