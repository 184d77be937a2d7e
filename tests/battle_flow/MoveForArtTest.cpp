/*
 * Drives a tank preview with simulated stick axes and checks how its body, turret, track rays and
 * follow camera move together. One fixture loads the sample scene, the other builds a model by
 * hand so that parts can be left out. A test sets the stick, runs a number of frames and compares
 * positions, yaw and the preview's stored speed. The stick axes are shared state that outlives a
 * test, so both fixtures reset them in TearDown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/flow/MoveForArt.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TurretController.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/InputAxes.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "resources/AudioManager.h"
#include "resources/TankLoader.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

// Sets both axes each time, so nothing of an earlier stick position remains; the values stay until
// the next call or the reset.
void stick(float h, float v) {
    engine::InputAxes::setAxis("Horizontal", h);
    engine::InputAxes::setAxis("Vertical", v);
}

// Brings a difference of yaws into -180 to 180, so that crossing north does not look like a near
// full turn: 350 - 10 = 340 becomes -20, and 359.9 becomes -0.1.
float wrap180(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// The sample "PreviewTank" scene on 0.02 s physics steps: a 4 x 1.6 x 8 chassis model drawn at a tenth of
// its units (`bodySize` 0.52) whose
// track rays sit just inside the front of its box (a ray ignores the box it starts in), a turret, the
// main camera, the preview's defaults.
class PreviewTankTest : public SampleWorld {
protected:
    void SetUp() override {
        // The world must be up before the scene is loaded into it.
        SampleWorld::SetUp();
        engine::SceneManager::setSceneFolder(std::string(GAME_SOURCE_DIR) + "/assets/sample/scenes");
        engine::SceneManager::LoadScene("PreviewTank");
        root = engine::GameObject::Find("PreviewTank")->transform();
        preview = root->gameObject()->GetComponent<MoveForArt>();
        ASSERT_NE(preview, nullptr);
    }
    void TearDown() override {
        engine::InputAxes::reset();
        SampleWorld::TearDown();
    }
    // One frame is one physics step of 0.02 s, so steps(50) is a second of driving.
    void steps(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The yaw in the world, which also changes when the body turns under the turret.
    float turretYaw() const { return preview->turretControl->transform()->eulerAngles().y; }
    // A wide wall across the tank's heading whose near face is `gap` ahead of the track rays.
    void wallAhead(float gap) {
        const glm::vec3 forward = root->forward();
        auto* wall = engine::GameObject::Create("Wall");
        // The wall is 1 thick and placed by its centre, so half of that is added to put the near
        // face at `gap`. It starts from the left ray, but with a width of 20 it covers the right
        // one as well.
        wall->transform()->setPosition(preview->leftTrackRayCaster->position() + forward * (gap + 0.5f));
        // The wall takes the tank's rotation and heading as they are now, so a test must turn the
        // tank before calling this.
        wall->transform()->setRotation(root->rotation());
        wall->AddComponent<engine::BoxCollider>()->setSize({20, 3, 1});
    }

    engine::Transform* root = nullptr;
    MoveForArt* preview = nullptr;
};

TEST_F(PreviewTankTest, TheSceneBringsItsLoaderAudioAndFollowCameraAndMakesTheBodyKinematic) {
    // The preview needs a frame to find its parts and set up the camera before they can be
    // checked.
    frame();
    EXPECT_EQ(TankLoader::instance(), root->gameObject()->GetComponent<TankLoader>());
    EXPECT_EQ(AudioManager::instance(), root->gameObject()->GetComponent<AudioManager>());
    ASSERT_NE(preview->chassisControl, nullptr);
    EXPECT_TRUE(preview->chassisControl->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FLOAT_EQ(preview->bodySize, 0.52f);
    EXPECT_EQ(preview->leftTrackRayCaster->gameObject()->name(), "leftTrackRay");

    CameraSmoothFollow* follow = CameraSmoothFollow::instance;
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->gameObject(), engine::Camera::main()->gameObject());
    ASSERT_TRUE(preview->cameraPoint);
    EXPECT_EQ(follow->CameraPoint.get(), preview->cameraPoint.get());
    EXPECT_EQ(follow->rotationSpeed, 90.0f);
    engine::Transform* point = preview->cameraPoint->transform();
    EXPECT_EQ(point->parent(), root);
    const glm::vec3 base = preview->chassisControl->GetTurretBasePoint()->position();
    // The camera point stands over the turret's base in x and z, but at a fixed height of 0.5
    // instead of the base's own.
    EXPECT_NEAR(glm::length(point->position() - glm::vec3(base.x, 0.5f, base.z)), 0, 1e-5);

    const TurretController& turret = *preview->turretControl;
    EXPECT_EQ(turret.operateType_, TurretController::OT_CAMERA);
    EXPECT_EQ(turret.rotateSpeed, 90.0f);
    EXPECT_TRUE(turret.isValidControl_);
}

TEST_F(PreviewTankTest, FullStickFromRestDrivesOnePointFiveThreeUnitsThenTheSpeedDecaysToRest) {
    frame();
    stick(0, 1);
    // 100 steps are 2 s. The distance and the speed pin the acceleration curve, so a change to it
    // shows up here.
    steps(100);
    EXPECT_NEAR(root->position().z, 1.528f, 0.001f);
    EXPECT_NEAR(root->position().x, 0, 1e-4);
    EXPECT_NEAR(preview->lastSpeed_, 0.983f, 5e-4);
    EXPECT_NEAR(wrap180(root->eulerAngles().y), 0, 1e-3);

    stick(0, 0);
    int stepsToRest = 0;
    // The limit of 1000 steps ends the loop if the speed never reaches exactly 0; the step count
    // below then fails.
    while (preview->lastSpeed_ != 0 && stepsToRest < 1000) {
        frame();
        ++stepsToRest;
        // A speed other than 0 must be at least 0.01, so the last step goes straight to 0 instead
        // of creeping on through ever smaller values.
        if (preview->lastSpeed_ != 0) {
            EXPECT_GE(preview->lastSpeed_, 0.01f) << "snaps only below 0.01";
        }
    }
    EXPECT_EQ(stepsToRest, 113);
    const glm::vec3 rest = root->position();
    steps(10);
    // Compared exactly, since a tank at rest must not drift even by a rounding error.
    EXPECT_EQ(root->position(), rest);
}

TEST_F(PreviewTankTest, TheStickSlightlyBackOrCentredTurnsOnlyTheTurret) {
    frame();
    // Centred, a little back and barely forward: none of these is enough to drive, though the
    // stick is fully to the side.
    for (const float v : {0.0f, -0.3f, 0.05f}) {
        // The turret keeps its yaw from the pass before, so each pass measures from a fresh
        // starting value.
        const float yaw = root->eulerAngles().y, turret = turretYaw();
        const glm::vec3 at = root->position();
        stick(1, v);
        steps(50);
        EXPECT_GT(std::abs(wrap180(turretYaw() - turret)), 5.0f) << v;
        EXPECT_EQ(root->eulerAngles().y, yaw) << v;
        EXPECT_EQ(root->position(), at) << v;
        EXPECT_EQ(preview->lastSpeed_, 0) << v;
    }
}

TEST_F(PreviewTankTest, FullStickBackReversesWithTheTurnMirrored) {
    frame();
    // The heading is kept from before the drive because the body turns while it reverses.
    const glm::vec3 ahead = root->forward();
    stick(0.3f, -1);
    steps(50);
    EXPECT_TRUE(preview->useBack);
    // In reverse the sideways input changes sign, 0.3 to -0.3.
    EXPECT_FLOAT_EQ(preview->lastH, -0.3f);
    EXPECT_LT(preview->lastSpeed_, -0.5f);
    // A negative projection on the old heading shows real movement backwards, where the speed
    // alone would not.
    EXPECT_LT(glm::dot(root->position(), ahead), -0.2f);
    EXPECT_TRUE(CameraSmoothFollow::instance->bLeftRotate) << "a stick to the right turns the camera left";
}

TEST_F(PreviewTankTest, AnObstacleWithinReachOfTheTrackRaysStopsTheStepWhileTheBodyStillTurns) {
    // Facing -z too: the step is turned into the world by the chassis, so the rays reach as far.
    for (const float facing : {0.0f, 180.0f}) {
        SCOPED_TRACE(facing);
        // Loads the scene afresh for each facing, so the wall, speed and turret yaw of the last
        // pass are gone. The framework's own TearDown then ends the last pass.
        TearDown();
        SetUp();
        root->setEulerAngles({0, facing, 0});
        frame();
        wallAhead(0.22f);
        stick(0, 1);
        steps(60);
        EXPECT_NEAR(glm::length(root->position()), 0, 1e-5);
        // The wall holds back the position and not the speed: after 60 steps of full stick the
        // speed has built up although the tank has not moved.
        EXPECT_GT(preview->lastSpeed_, 0.5f) << "a blocked step keeps the speed";
        // The stick to the side moves the turret alone, giving the body a yaw to follow once the
        // stick is forward again.
        stick(1, 0);  // the turret turns away
        steps(30);
        ASSERT_GT(std::abs(wrap180(turretYaw() - facing)), 5.0f);
        stick(0, 1);
        steps(20);
        EXPECT_NEAR(glm::length(root->position()), 0, 1e-5);
        EXPECT_GT(std::abs(wrap180(root->eulerAngles().y - facing)), 1.0f) << "the body follows the turret";
    }
}

// A model built by hand: root with the preview, a 2 x 0.8 x 4 chassis and a turret over it, either of
// them or the box left out; a main camera.
class PreviewModelTest : public SampleWorld {
protected:
    void TearDown() override {
        engine::InputAxes::reset();
        SampleWorld::TearDown();
    }
    // Builds the model with the named parts in or out. MoveForArt is added last, when the chassis
    // and turret already hang under the root, so that it can find them.
    MoveForArt* build(bool turret, bool chassis, bool box) {
        auto* camera = engine::GameObject::Create("Main Camera");
        // The tag is what makes this camera the main one.
        camera->setTag(engine::Camera::MainCameraTag);
        camera->AddComponent<engine::Camera>();
        auto* model = engine::GameObject::Create("Model");
        auto* body = engine::GameObject::Create("Chassis");
        body->transform()->SetParent(model->transform(), false);
        if (chassis) body->AddComponent<ChassisController>();
        if (box) body->AddComponent<engine::BoxCollider>()->setSize({2, 0.8f, 4});
        auto* top = engine::GameObject::Create("Turret");
        top->transform()->SetParent(body->transform(), false);
        top->transform()->setLocalPosition({0, 0.6f, 0});
        if (turret) top->AddComponent<TurretController>();
        return model->AddComponent<MoveForArt>();
    }
};

TEST_F(PreviewModelTest, WithoutAControllerOrBoxItLogsOnceAndStaysStill) {
    struct Case {
        bool turret, chassis, box;
        const char* missing;
    };
    for (const Case& c :
         {Case{false, true, true, "turret controller"}, Case{true, false, true, "chassis controller"},
          Case{true, true, false, "box collider"}}) {
        SCOPED_TRACE(c.missing);
        // A capture for each case, so the count of 1 covers that case's 20 frames and shows that
        // the message is not repeated each frame.
        engine::LogCapture log;
        MoveForArt* preview = build(c.turret, c.chassis, c.box);
        stick(0, 1);
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_EQ(log.count("stays still"), 1u);
        EXPECT_TRUE(log.contains(c.missing));
        EXPECT_EQ(preview->transform()->position(), glm::vec3(0));
        // Both the model and the camera go, as the next build() makes its own; the frame after
        // lets the removal take effect.
        engine::Object::Destroy(preview->gameObject());
        engine::Object::Destroy(engine::GameObject::Find("Main Camera"));
        frame();
    }
}

TEST_F(PreviewModelTest, AModelWithoutTrackRaysGetsThemAtTheTrackSidesAndDrives) {
    MoveForArt* preview = build(true, true, true);
    stick(0, 1);
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_TRUE(preview->leftTrackRayCaster && preview->rightTrackRayCaster);
    engine::Transform* chassis = preview->chassisControl->transform();
    EXPECT_EQ(preview->leftTrackRayCaster->parent(), chassis);
    // The box is 2 wide, so its sides are at -1 and 1 and the rays sit a little inside them, at
    // -0.8 and 0.8 in the chassis's own space.
    EXPECT_EQ(preview->leftTrackRayCaster->localPosition(), glm::vec3(-0.8f, 0.1f, 0));
    EXPECT_EQ(preview->rightTrackRayCaster->localPosition(), glm::vec3(0.8f, 0.1f, 0));
    EXPECT_GT(preview->transform()->position().z, 0.05f);
}

}  // namespace
}  // namespace game
