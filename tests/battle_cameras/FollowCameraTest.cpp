#include <gtest/gtest.h>

#include <algorithm>

#include <boost/json.hpp>

#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "core/ClientConfig.h"
#include "core/EngineWorld.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {
namespace {

// A main camera with the follow camera and a follow point at the origin facing +z.
class FollowCameraTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        loadConfig("[0.5,10,0.3,0.3,5,0.7,0.5,30,0.5,0.5]");
        cameraObject = world->createObject("Main Camera");
        cameraObject->setTag(engine::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();
        follow = cameraObject->AddComponent<CameraSmoothFollow>();
        point = world->createObject("CameraPoint");
        frame();
    }
    // The sample game data with the turret tuning replaced; null removes the key.
    static void loadConfig(const char* tuning) {
        auto data = boost::json::parse(readSampleData()).as_object();
        auto& config = data["config"].as_object();
        if (tuning)
            config["tank.turret.simplerotation.param"].as_object()["value"] = tuning;
        else
            config.erase("tank.turret.simplerotation.param");
        DataAccessor::instance().loadDataText(boost::json::serialize(data));
    }
    float pointYaw() const { return engine::Transform::toEuler(follow->lastQuaternion).y; }
    // A box collider centred at z on the camera's axis, in the physics world from the next step.
    engine::GameObject* addWall(float z, const glm::vec3& size) {
        auto* wall = world->createObject("Wall");
        wall->transform()->setPosition({0, 0, z});
        wall->AddComponent<engine::BoxCollider>()->setSize(size);
        frame();
        return wall;
    }
    // Long enough for the camera to come to rest behind the point.
    void settle() {
        for (int i = 0; i < 200; ++i) follow->followStep(0.02f);
    }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    CameraSmoothFollow* follow = nullptr;
    engine::GameObject* point = nullptr;
};

TEST_F(FollowCameraTest, ADragSetsItsSpeedAndTheNextStepTurnsAtHalfOfIt) {
    follow->csfInit(point, 1.0f);
    follow->csfUpdate(true, 5.0f);
    EXPECT_FLOAT_EQ(follow->curRotationSpeed, 102.0f);
    follow->followStep(0.02f);
    EXPECT_NEAR(pointYaw(), 1.02f, 1e-3);
    EXPECT_FLOAT_EQ(follow->curRotationSpeed, 51.0f);
    // A drag the other way turns the other way and restarts the acceleration time.
    follow->accTime = 3.0f;
    follow->csfUpdate(true, -5.0f);
    EXPECT_TRUE(follow->bLeftRotate);
    EXPECT_EQ(follow->accTime, 0.0f);

    ASSERT_TRUE(follow->csfSwitchScope(true));
    follow->csfUpdate(true, 5.0f);
    EXPECT_NEAR(follow->curRotationSpeed, 30.6f, 1e-4);
}

TEST_F(FollowCameraTest, ADecayingTurnStopsOnceAStepIsBelowAHundredthOfADegree) {
    follow->csfInit(point, 1.0f);
    follow->csfUpdate(true, 5.0f);
    float last = pointYaw();
    int turning = 0;
    for (int i = 0; i < 40; ++i) {
        follow->followStep(0.02f);
        if (pointYaw() != last) ++turning;
        last = pointYaw();
    }
    // 51, 25.5, ... degrees a second: the step at 0.398 °/s (0.008°) is the first one dropped.
    EXPECT_EQ(turning, 7);
    EXPECT_GT(follow->curRotationSpeed, 0.0f);
}

TEST_F(FollowCameraTest, WithoutTurretSpeedOrControlNothingTurnsButTheCameraStillFollows) {
    follow->csfInit(point, 0.0f);
    follow->csfUpdate(true, 5.0f);
    follow->cfsSimpleUpdate(1.0f, 0.0f, false);
    EXPECT_EQ(follow->curRotationSpeed, 0.0f);
    point->transform()->setPosition({3, 0, 0});
    settle();
    EXPECT_EQ(pointYaw(), 0.0f);
    EXPECT_NEAR(cameraObject->transform()->position().x, 3.0f, 1e-3);

    follow->rotationSpeed = 100.0f;
    follow->setValidControl(false);
    follow->csfUpdate(true, 5.0f);
    EXPECT_EQ(follow->curRotationSpeed, 0.0f);
}

TEST_F(FollowCameraTest, TheStickBandsFollowItsPosition) {
    follow->csfInit(point, 100.0f);
    // Pushed forward at 0.2: band 1, capped at 5 however long it is held.
    float top = 0;
    for (int i = 0; i < 300; ++i) {
        follow->cfsSimpleUpdate(0.2f, 0.5f, false);
        top = std::max(top, follow->curRotationSpeed);
    }
    EXPECT_LE(top, 5.0f);
    EXPECT_GT(top, 0.0f);
    // Not pushed: band 0, which starts at its base speed of 10.
    follow->cfsSimpleUpdate(0.0f, 0.0f, false);
    follow->cfsSimpleUpdate(0.2f, 0.0f, false);
    EXPECT_GE(follow->curRotationSpeed, 10.0f);
    EXPECT_LT(follow->curRotationSpeed, 10.1f);
}

TEST_F(FollowCameraTest, TheScopeViewSwitchesLensMaskPitchAndHeight) {
    follow->csfInit(point, 1.0f);
    ASSERT_TRUE(follow->csfSwitchScope(true));
    EXPECT_EQ(camera->fieldOfView, 15.0f);
    EXPECT_EQ(camera->cullingMask, -66081);
    EXPECT_EQ(follow->cameraHeight, -0.1f);
    EXPECT_EQ(follow->cameraRotateOffset, glm::vec3(1.5f, 0, 0));

    follow->cameraHeight = 3.0f;
    camera->fieldOfView = 40.0f;
    EXPECT_FALSE(follow->csfSwitchScope(false));
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_EQ(camera->cullingMask, -65569);
    EXPECT_EQ(follow->cameraHeight, 0.1f);
    for (int i = 0; i < 5; ++i) follow->followStep(0.02f);
    EXPECT_NEAR(cameraObject->transform()->eulerAngles().x, 10.0f, 1e-3);
    // The room service's scope switch goes through the same call.
    follow->csfSwitchScope(true);
    FollowCameraScope().switchScopeOff();
    EXPECT_FALSE(follow->curScope);

    engine::Object::DestroyImmediate(camera);
    EXPECT_FALSE(follow->csfSwitchScope(true));
    EXPECT_FALSE(follow->curScope);
}

TEST_F(FollowCameraTest, AWallBehindThePointDrawsTheCameraToTheHitKeepingItsHeight) {
    auto* wall = addWall(-0.6f, {4, 4, 0.2f});  // its front face 0.5 behind
    follow->csfInit(point, 1.0f);
    settle();
    const glm::vec3 at = cameraObject->transform()->position();
    EXPECT_NEAR(at.z, -0.5f, 1e-3);
    EXPECT_NEAR(at.x, 0.0f, 1e-3);
    EXPECT_NEAR(at.y, 0.1f, 1e-3);

    // Tanks never block the camera.
    wall->setLayer(ClientConfig::LAYER_PLAYER);
    frame();
    settle();
    EXPECT_NEAR(cameraObject->transform()->position().z, -0.93f, 1e-3);
}

// A scene that sets the camera further back than the default: a wall between it and the point still
// holds it on the point's side, as at a spawn point close to the arena's edge.
TEST_F(FollowCameraTest, AWallWithinAFarCamerasDistanceHoldsItOnThePointsSide) {
    follow->cameraDistance = 7.0f;
    auto* wall = addWall(-5.5f, {40, 6, 1});  // its front face 5 behind
    follow->csfInit(point, 1.0f);
    settle();
    EXPECT_NEAR(cameraObject->transform()->position().z, -5.0f, 1e-3);
    wall->transform()->setPosition({0, 0, -9.5f});
    frame();
    settle();
    EXPECT_NEAR(cameraObject->transform()->position().z, -7.0f, 1e-3) << "a wall beyond it changes nothing";
}

TEST_F(FollowCameraTest, APreviewDrivesTheCameraUntilTheNextInit) {
    auto* killer = world->createObject("KillerView");
    killer->transform()->setPosition({5, 2, 5});
    follow->csfInit(point, 1.0f);
    follow->OnDead();
    follow->csfPreView(killer, false);
    EXPECT_EQ(cameraObject->transform()->position(), glm::vec3(5, 2, 5));
    const auto routine = follow->previewHandle.state().lock();
    killer->transform()->setPosition({6, 2, 6});
    frame();
    EXPECT_EQ(cameraObject->transform()->position(), glm::vec3(6, 2, 6));

    auto* other = world->createObject("OtherView");
    follow->csfPreView(other, true);
    EXPECT_EQ(follow->previewHandle.state().lock(), routine);  // the same routine follows the new target
    follow->csfPreView(nullptr, false);
    EXPECT_EQ(follow->previewTarget.get(), other);

    follow->csfInit(point, 1.0f);
    frame();
    EXPECT_TRUE(!follow->previewHandle || follow->previewHandle.isDone());
    settle();
    EXPECT_NEAR(cameraObject->transform()->position().z, -0.93f, 1e-3);
}

// A tank's view point inside its body (a hull larger than the point was placed for): the camera shows
// the tank from outside it, its follow distance off the hull along the view, and in front of a wall
// behind it; a view point clear of its body is kept as it is.
TEST_F(FollowCameraTest, AViewPointInsideItsTanksBodyIsShownFromOutsideIt) {
    auto* tank = world->createObject("Killer");
    tank->transform()->setPosition({10, 0, 0});
    auto* hull = world->createObject("Chassis");
    hull->transform()->SetParent(tank->transform(), false);
    auto* box = hull->AddComponent<engine::BoxCollider>();
    box->setCenter({0, 0.4f, 0});
    box->setSize({2, 0.8f, 4});
    hull->setLayer(ClientConfig::LAYER_AVATAR);
    auto* view = world->createObject("Preview");
    view->transform()->SetParent(tank->transform(), false);
    view->transform()->setLocalPosition({0.45f, 0.541f, 1.028f});
    view->transform()->setLocalEulerAngles({12, 213, 0});
    frame();

    follow->csfInit(point, 1.0f);
    follow->OnDead();
    follow->csfPreView(view, false);
    const auto local = [&] {
        return tank->transform()->InverseTransformPoint(cameraObject->transform()->position());
    };
    const auto outsideTheHull = [&](const glm::vec3& p) {
        return std::abs(p.x) > 1.0f || std::abs(p.z) > 2.0f || p.y < 0.0f || p.y > 0.8f;
    };
    EXPECT_TRUE(outsideTheHull(local()));
    const glm::vec3 look = view->transform()->forward();
    const glm::vec3 off = cameraObject->transform()->position() - view->transform()->position();
    EXPECT_NEAR(glm::length(glm::cross(off, look)), 0.0f, 1e-3) << "on the view's line";
    EXPECT_GT(glm::length(off), follow->cameraDistance);
    EXPECT_LT(glm::length(off), follow->cameraDistance + 1.5f)
        << "the hull's depth along the view and no more";
    EXPECT_NEAR(glm::dot(cameraObject->transform()->forward(), look), 1.0f, 1e-4);

    // It follows the tank, and a wall behind the view holds it on the tank's side.
    tank->transform()->setPosition({20, 0, 0});
    const glm::vec3 wallAt = view->transform()->position() - look * 1.6f;
    auto* wall = world->createObject("Wall");
    wall->transform()->setPosition(wallAt - look * 0.5f);
    wall->transform()->setRotation(view->transform()->rotation());
    wall->AddComponent<engine::BoxCollider>()->setSize({20, 20, 1});
    frame();
    frame();
    EXPECT_NEAR(glm::distance(cameraObject->transform()->position(), view->transform()->position()), 1.5f,
                1e-2);

    // A view point in front of the hull is the camera's place itself.
    engine::Object::DestroyImmediate(wall);
    view->transform()->setLocalPosition({0, 1, 8});
    frame();
    EXPECT_NEAR(glm::distance(cameraObject->transform()->position(), view->transform()->position()), 0.0f,
                1e-4);
}

struct TuningCase {
    const char* text;  // null: the key is missing
    float s0, minSpeedS0, minHorizontalS1, damp;
};

class FollowCameraTuningTest : public FollowCameraTest, public ::testing::WithParamInterface<TuningCase> {};

TEST_P(FollowCameraTuningTest, ABadTuningKeepsWhatWasReadAndLogsOnce) {
    const TuningCase& c = GetParam();
    loadConfig(c.text);
    engine::LogCapture log;
    auto* other = world->createObject("Other")->AddComponent<CameraSmoothFollow>();
    EXPECT_EQ(log.count("tank.turret.simplerotation.param"), 1u);
    EXPECT_EQ(other->simpleAccAdaptorS0, c.s0);
    EXPECT_EQ(other->simpleMinSpeedS0, c.minSpeedS0);
    EXPECT_EQ(other->simpleMinHorizontalS1, c.minHorizontalS1);
    EXPECT_EQ(other->dampRotationSpeedAdapator, c.damp);
    EXPECT_EQ(CameraSmoothFollow::instance, other);
}

INSTANTIATE_TEST_SUITE_P(Tuning, FollowCameraTuningTest,
                         ::testing::Values(TuningCase{nullptr, 0.5f, 10, 0.3f, 0.5f},
                                           TuningCase{"not json", 0.5f, 10, 0.3f, 0.5f},
                                           TuningCase{"[1, 2, 3]", 1, 2, 3, 0.5f}));

}  // namespace
}  // namespace game
