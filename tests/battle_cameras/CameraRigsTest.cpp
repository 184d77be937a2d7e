/*
 * Checks three camera rigs by running them in an engine world and reading the main camera's
 * transform afterwards. The base fixture creates the tagged main camera and runs a frame; the
 * derived fixtures call that set-up first, because they and cam() rely on the camera object, and
 * then add the rig under test. Time advances only through frame(), so expected angles and
 * distances follow from the seconds passed to it. Input arrives through static axes, game events
 * through the messenger, and the patrol also depends on a FrameHost put into the services before
 * it is activated.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/flow/cameras/CameraFollow.h"
#include "battle/flow/cameras/CameraPatrol.h"
#include "battle/flow/cameras/CameraRun.h"
#include "core/CameraPatrolService.h"
#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/DebugGui.h"
#include "engine/GameObject.h"
#include "engine/InputAxes.h"
#include "engine/Transform.h"
#include "engine/ui/EventHandlers.h"

namespace game {
namespace {

class CameraRigsTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        // Axis values are static and would carry over from one test to the next, so they are
        // cleared both here and in TearDown.
        engine::InputAxes::reset();
        cameraObject = world->createObject("Main Camera");
        cameraObject->setTag(engine::Camera::MainCameraTag);
        cameraObject->AddComponent<engine::Camera>();
        frame();
    }
    void TearDown() override {
        engine::InputAxes::reset();
        EngineWorld::TearDown();
    }
    engine::Transform& cam() { return *cameraObject->transform(); }
    engine::GameObject* cameraObject = nullptr;
};

// The garage camera around a tank point at the origin, the camera 1.2 behind it.
class CameraRunTest : public CameraRigsTest {
protected:
    void SetUp() override {
        CameraRigsTest::SetUp();
        run = world->createObject("GarageCamera")->AddComponent<CameraRun>();
        cam().setPosition({0, 0, -1.2f});
        frame();
    }
    // The object has to exist before the message goes out: a message sent without a TankPoint
    // leaves the camera unmoved, as the first test shows. Each call creates a further TankPoint.
    void ready() {
        world->createObject("TankPoint");
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), false);
    }
    // Calls the handler directly with a default event, so the movement can come only from the two
    // axes set here.
    void drag(float mouseX, float mouseY) {
        engine::InputAxes::setAxis("Mouse X", mouseX);
        engine::InputAxes::setAxis("Mouse Y", mouseY);
        engine::ui::PointerEventData e;
        run->OnDrag(e);
    }
    CameraRun* run = nullptr;
};

TEST_F(CameraRunTest, NothingMovesUntilTheTankPointIsFound) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), false);
    frame(0.5);
    drag(1, 0);
    EXPECT_EQ(cam().position(), glm::vec3(0, 0, -1.2f));
    ready();
    // Two frames of 0.25 s make 0.5 s, and 0.5 * 20 gives the 10 degrees expected. The drag made
    // before the tank point was found has not stopped the orbit.
    frame(0.25);
    frame(0.25);
    EXPECT_NEAR(cam().eulerAngles().y, 10.0f, 1e-2);  // 20 degrees a second about the tank
}

TEST_F(CameraRunTest, TheZoomStaysWithinItsLimitsWhateverTheScroll) {
    ready();
    // With the orbit off, the wheel alone drives the camera here.
    run->isrun = false;
    // Positive scroll brings the camera nearer and negative scroll takes it away. Seven steps back
    // after three forward are enough to end exactly on the upper limit of 5.
    for (float wheel : {1.0f, 1.0f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f}) {
        engine::InputAxes::setAxis("Mouse ScrollWheel", wheel);
        frame();
        EXPECT_GE(run->normalDistance, 1.0f);
        EXPECT_LE(run->normalDistance, 5.0f);
    }
    EXPECT_EQ(run->normalDistance, 5.0f);
    EXPECT_NEAR(glm::length(cam().position()), 5.0f, 1e-3);
}

TEST_F(CameraRunTest, ADragClampsThePitchReadAsASignedAngle) {
    ready();
    struct Case {
        float pitch, expected;
    };
    // Angles read back from the transform run from 0 to 360, so an expected -10 is compared as 350
    // and -20 as 340.
    const auto readBack = [](float degrees) { return degrees < 0 ? degrees + 360.0f : degrees; };
    // A camera tipped 10 degrees upward reads 350: it stays at -10 instead of jumping to the top limit.
    for (const Case c : {Case{85, 80}, Case{350, -10}, Case{300, -20}, Case{30, 30}}) {
        cam().setEulerAngles({c.pitch, 0, 0});
        // A drag without movement leaves the clamp as the only change: 85 comes down to 80, 300
        // counts as -60 and rises to -20, and 30 is within the limits and stays.
        drag(0, 0);
        EXPECT_NEAR(cam().eulerAngles().x, readBack(c.expected), 1e-2) << c.pitch;
    }
}

TEST_F(CameraRunTest, ADragStopsTheOrbitUntilItEndsWhenTheOrbitWasOn) {
    ready();
    drag(1, 0);
    EXPECT_FALSE(run->isrun);
    engine::ui::PointerEventData e;
    run->OnEndDrag(e);
    EXPECT_TRUE(run->isrun);

    // Cleared before ready(), so that the message meets a stopped orbit. The end of the first drag
    // switched the orbit back on; the end of this one must not.
    run->isrun = false;
    ready();  // found while the orbit was off: it stays off after a drag
    drag(1, 0);
    run->OnEndDrag(e);
    EXPECT_FALSE(run->isrun);
}

TEST_F(CameraRigsTest, TheFollowerKeepsItsYawWhenTheTargetFacesIt) {
    auto* follower = world->createObject("Follower")->AddComponent<CameraFollow>();
    auto* target = world->createObject("Target");
    follower->cmfSetTarget(target);
    frame();
    cam().setPosition({0, 4, -20});
    cam().setEulerAngles({0, 0, 0});
    target->transform()->setEulerAngles({0, 180, 0});  // facing the camera
    frame();
    EXPECT_NEAR(cam().position().z, -20.0f, 1e-3);  // still on its own side
    EXPECT_NEAR(cam().eulerAngles().y, 0.0f, 1e-2);

    // A target with yaw 90 faces +x, so the place behind it lies towards negative x. After a
    // single frame x is strictly between 0 and -20, which shows a gradual swing and not a jump.
    target->transform()->setEulerAngles({0, 90, 0});  // turned aside: the camera swings after it
    frame();
    EXPECT_GT(cam().position().x, -20.0f);
    EXPECT_LT(cam().position().x, 0.0f);
}

// The start-up layer as far as the patrol asks it: the application root exists.
struct RunningApplication : FrameHost {
    void reloadBattleAIInfo() override {}
    bool qualityLow() override { return false; }
    std::string curShowSWeaponShopno() override { return {}; }
    void preloadObjects(bool, std::function<void(float)>) override {}
    void collectGarbage(bool, bool) override {}
    float roomConfig(std::string_view) override { return 0; }
    // The answer the patrol tests depend on: where it is overridden with false, cmpLookAt moves
    // nothing.
    bool gameManagerExists() override { return true; }
};

// Two viewpoints: "near" where the camera stands (turned), "far" 10 away.
class CameraPatrolTest : public CameraRigsTest {
protected:
    void SetUp() override {
        CameraRigsTest::SetUp();
        services().provide<FrameHost>(std::make_shared<RunningApplication>());
        // Created inactive and switched on only once both viewpoints and the component are
        // attached, so the patrol finds the complete set when it becomes active.
        auto* root = world->createObject("Patrol", nullptr, false);
        auto* near = world->createObject("near", root->transform());
        near->transform()->setEulerAngles({0, 90, 0});
        auto* far = world->createObject("far", root->transform());
        far->transform()->setPosition({10, 0, 0});
        patrol = root->AddComponent<CameraPatrol>();
        root->SetActive(true);
        frame();
    }
    Callback<> counting() {
        return Callback<>([this] { ++fired; });
    }
    CameraPatrol* patrol = nullptr;
    int fired = 0;
};

TEST_F(CameraPatrolTest, ACallbackDistanceAboveTheStartFiresAtOnceWhileTheMoveGoesOn) {
    // The way is 10 long and the callback distance 20, so the condition already holds at the
    // start.
    patrol->cmpLookAt("far", 0.5f, 20.0f, counting(), false);
    frame();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(patrol->cmpIsRunning());
    EXPECT_GT(cam().position().x, 0.0f);
    // At most 300 frames of 0.1 s, or 30 s of game time, so a move that never ends fails the next
    // check and doesn't hang the test.
    for (int i = 0; i < 300 && patrol->cmpIsRunning(); ++i) frame(0.1);
    EXPECT_FALSE(patrol->cmpIsRunning());
    EXPECT_NEAR(cam().position().x, 10.0f, 0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(CameraPatrolTest, AMoveWithoutAWayStillTurnsAndLands) {
    patrol->cmpLookAt("near", 10.0f, 0.0f, counting(), false);
    for (int i = 0; i < 100 && patrol->cmpIsRunning(); ++i) frame();
    EXPECT_FALSE(patrol->cmpIsRunning());
    EXPECT_EQ(fired, 1);
    const glm::vec3 euler = cam().eulerAngles();
    // "near" is where the camera already stands, so the way has length zero. A turn computed as a
    // share of that way would divide by zero and give a yaw that is not finite.
    EXPECT_TRUE(std::isfinite(euler.y));
    EXPECT_NEAR(euler.y, 90.0f, 0.1);
    EXPECT_EQ(cam().position(), glm::vec3(0.0f));
}

TEST_F(CameraPatrolTest, AnUnknownViewpointIsLoggedAndChangesNothing) {
    patrol->cmpLookAt("far", 0.5f, 0.0f, counting(), false);
    // Opened after the valid request, so it captures only what the unknown name causes.
    engine::LogCapture log;
    patrol->cmpLookAt("nowhere", 0.0f, 0.0f, counting(), false);
    EXPECT_TRUE(log.contains("nowhere"));
    EXPECT_TRUE(patrol->cmpIsRunning());
    EXPECT_EQ(patrol->curCameraName(), "far");
    EXPECT_EQ(fired, 0);
}

TEST_F(CameraPatrolTest, ALevelReleaseStopsTheMoveAndLeavesTheCallbackPending) {
    patrol->cmpLookAt("far", 0.5f, 0.0f, counting(), false);
    frame();
    // Stops the move through the registered service, not through the component pointer.
    Services::current().get<CameraPatrolService>().stopCameraPatrol();
    const glm::vec3 stopped = cam().position();
    frame();
    EXPECT_EQ(cam().position(), stopped);
    EXPECT_EQ(fired, 0);
    // The call is static and takes no patrol. It runs the pending callback and uses it up, so the
    // second call leaves the count at 1.
    CameraPatrol::cameraMoveFinished();
    EXPECT_EQ(fired, 1);
    CameraPatrol::cameraMoveFinished();
    EXPECT_EQ(fired, 1);
}

TEST_F(CameraPatrolTest, WithoutTheApplicationRootNothingMoves) {
    struct ShuttingDown : RunningApplication {
        bool gameManagerExists() override { return false; }
    };
    // Replaces the host after the patrol has been set up, so the patrol has to ask for the current
    // one when cmpLookAt is called.
    services().provide<FrameHost>(std::make_shared<ShuttingDown>());
    patrol->cmpLookAt("far", 0.0f, 0.0f, counting(), false);
    // No frame has run since the call, so this covers what cmpLookAt does on its own.
    EXPECT_EQ(cam().position(), glm::vec3(0.0f));
    EXPECT_EQ(fired, 0);
}

TEST_F(CameraPatrolTest, TheDebugPanelListsTheViewpointsAsButtons) {
    patrol->isDebug = true;
    frame();
    auto& gui = engine::DebugGui::of(*world);
    std::vector<std::string> buttons;
    for (const auto& c : gui.controls())
        if (c.kind == engine::DebugGui::Control::Kind::Button) buttons.push_back(c.label);
    // "far" comes first although "near" was created first, so the list is not in creation order.
    EXPECT_EQ(buttons, (std::vector<std::string>{"far", "near"}));
    gui.press("far");
    frame();
    EXPECT_EQ(patrol->curCameraName(), "far");
    EXPECT_TRUE(patrol->cmpIsRunning());
    EXPECT_EQ(patrol->switchSpeed, 1.5f);
}

}  // namespace
}  // namespace game
