/*
 * Builds a small tank in an engine world and steps it frame by frame to check how its controller
 * handles wheels, tracks and hull. A test calls build first, because drive, wheel and the stored
 * pointers rely on the objects it creates. Drive hands throttle and steering to the controller and
 * then runs a frame, so the physics outcome, such as wheel rpm and ground contact, feeds the
 * controller's next call. The tests then read back its wheel records, track means, friction,
 * torques and debug labels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "battle/tanks/chassis/TankTracksController.h"
#include "engine/DebugGui.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::WheelCollider;

// A tracked vehicle with two road wheels and two bones per side, over a floor unless told otherwise.
class TankTracksTest : public EngineTest {
protected:
    // The flag also decides gravity: without a floor the tank floats in place instead of falling,
    // so its wheels stay in the air for the whole test.
    void build(bool withFloor) {
        if (withFloor) {
            auto* floor = GameObject::Create("floor");
            // One unit high and centred at -0.5, the floor has its top at y = 0.
            floor->transform()->setPosition({0, -0.5f, 0});
            floor->AddComponent<engine::BoxCollider>()->setSize({200, 1, 200});
        }
        tank = GameObject::Create("tank");
        tank->SetActive(false);  // set up first, then Awake
        // Wheel centres start at 0.9 - 0.3 = 0.6; with a radius of 0.4 they end 0.2 above the
        // floor, so tests on the ground let the tank settle first.
        tank->transform()->setPosition({0, 0.9f, 0});
        tank->AddComponent<engine::BoxCollider>()->setSize({2, 0.4f, 4});
        body = tank->AddComponent<engine::Rigidbody>();
        body->mass = 1000;
        body->useGravity = withFloor;
        auto* templ = child("template", {0, 0, 0});
        auto* wc = templ->gameObject()->AddComponent<WheelCollider>();
        wc->radius = 0.4f;
        wc->mass = 30;
        // The curve is read into a copy, so the changes count only once it is set back on the
        // collider.
        auto grip = wc->sidewaysFriction();
        grip.extremumValue = 2.0f;
        grip.asymptoteValue = 1.0f;
        wc->setSidewaysFriction(grip);
        // Its own inactive flag keeps the template out of play when the tank is activated below.
        templ->gameObject()->SetActive(false);
        tracks = tank->AddComponent<TankTracksController>();
        tracks->wheelCollider = Ref<GameObject>(templ->gameObject());
        for (float x : {-1.0f, 1.0f}) {
            auto& wheels = x < 0 ? tracks->leftTrackWheels : tracks->rightTrackWheels;
            auto& bones = x < 0 ? tracks->leftTrackBones : tracks->rightTrackBones;
            // The front wheel comes first, so index 0 is the one at z = 1.5. Wheel and bone are
            // added in the same pass, which gives equal indexes the same place along the track.
            for (float z : {1.5f, -1.5f}) {
                wheels.emplace_back(child(x < 0 ? "L" : "R", {x, -0.3f, z}));
                bones.emplace_back(child("bone", {x, 0.1f, z}));
            }
            auto* track = child(x < 0 ? "leftTrack" : "rightTrack", {x, 0, 0});
            auto* r = track->gameObject()->AddComponent<engine::MeshRenderer>();
            // Each track gets a material of its own, so the two sides can scroll their textures
            // apart.
            r->sharedMaterials = {
                std::make_shared<engine::Material>("Track", std::set<std::string>{"_MainTex"})};
            (x < 0 ? tracks->leftTrack : tracks->rightTrack) = Ref<GameObject>(track->gameObject());
        }
        tank->SetActive(true);
    }
    // The tank must exist already: the position is relative to it, and not kept from the world.
    Transform* child(const std::string& name, glm::vec3 p) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(tank->transform(), false);
        go->transform()->setLocalPosition(p);
        return go->transform();
    }
    // Input is given again before each frame. A step is 0.02 s, so 100 steps make 2 seconds.
    void drive(float accel, float steer, int steps) {
        for (int i = 0; i < steps; ++i) {
            tracks->UpdateWheels(accel, steer);
            frame();
        }
    }
    // Looks at the left side only; at() throws on an index with no wheel record.
    WheelCollider& wheel(int i) { return *tracks->leftTrackWheelData.at(i).col; }

    GameObject* tank = nullptr;
    engine::Rigidbody* body = nullptr;
    TankTracksController* tracks = nullptr;
};

TEST_F(TankTracksTest, SetupGivesEveryRoadWheelACopyOfTheTemplateAndNudgesTheVehicle) {
    build(true);
    EXPECT_EQ(tracks->wheelsCount, 4);
    ASSERT_EQ(tracks->leftTrackWheelData.size(), 2u);
    EXPECT_EQ(wheel(0).name(), "Collider_L");
    EXPECT_FLOAT_EQ(wheel(0).radius, 0.4f);
    EXPECT_FLOAT_EQ(wheel(0).mass, 30.0f);
    EXPECT_FLOAT_EQ(wheel(0).sidewaysFriction().extremumValue, 2.0f);
    // No frame has run yet, so this shift along z comes from the setup itself.
    EXPECT_FLOAT_EQ(tank->transform()->position().z, 0.01f);
    // A radius of 0.5 rolls pi metres a turn: 100 turns a minute make 314.159 m, times 60 gives
    // 18849.556 m, or 18.849556 km, an hour.
    EXPECT_FLOAT_EQ(TankTracksController::RPMtoKMPH(0.5f, 100), 18.849556f);
}

TEST_F(TankTracksTest, WheelsWithoutGroundHangBelowTheirStartAndTheMeanTakesAllWheels) {
    build(false);
    drive(1, 0, 10);
    const auto& w = tracks->leftTrackWheelData[0];
    // Wheel and bone drop by the same 0.05 from their own start heights: -0.3 to -0.35 and 0.1 to
    // 0.05.
    EXPECT_NEAR(w.wheelTransform->localPosition().y, -0.3f - 0.05f, 1e-5);
    EXPECT_NEAR(w.boneTransform->localPosition().y, 0.1f - 0.05f, 1e-5);
    // Off the ground the motor spins the wheels up freely: the mean is that of all wheels.
    tracks->UpdateWheels(1, 0);
    // The last frame changed the wheel speeds after the mean was taken. The extra update without a
    // frame takes it again from the very rpm values read below.
    EXPECT_GT(tracks->leftTrackMiddleRPM, 0.0f);
    const float mean = (wheel(0).rpm() + wheel(1).rpm()) / 2;
    EXPECT_FLOAT_EQ(tracks->leftTrackMiddleRPM, mean);
    const glm::vec2 offset = tracks->leftTrackTextureOffset;
    // The scroll offset wraps within one texture length instead of growing without end.
    EXPECT_GE(offset.y, 0.0f);
    EXPECT_LT(offset.y, 1.0f);
    EXPECT_EQ(
        tracks->leftTrack->GetComponent<engine::Renderer>()->sharedMaterials[0]->GetTextureOffset("_MainTex"),
        offset);
}

TEST_F(TankTracksTest, TurningOnTheSpotTurnsTheHullByTorqueWithLooserSideGrip) {
    build(true);
    drive(0, 0, 100);  // settle
    ASSERT_TRUE(wheel(0).isGrounded());
    drive(0, 1, 1);
    // Steering without throttle puts no drive on the wheel; the turn comes from the hull's
    // rotation.
    EXPECT_FLOAT_EQ(wheel(0).motorTorque, 0.0f);
    EXPECT_NEAR(tracks->rotationVector.y, 6.5f, 0.05f);  // the stay curve at about 0 km/h, summed
    // Both factors apply to the template's grip: 2.0 becomes 0.2 and 1.0 becomes 0.08.
    EXPECT_FLOAT_EQ(wheel(0).sidewaysFriction().extremumValue, 2.0f * 0.1f);
    EXPECT_FLOAT_EQ(wheel(0).sidewaysFriction().asymptoteValue, 1.0f * 0.08f);
    drive(0, 1, 50);
    EXPECT_GT(body->angularVelocity().y, 0.1f);
}

TEST_F(TankTracksTest, ThrottleAgainstABackwardTurningWheelDrivesAndBrakes) {
    build(true);
    drive(0, 0, 100);
    drive(-1, 0, 50);
    // The wheel must really be turning backward here, or the next step would not reach the case
    // under test.
    ASSERT_LT(wheel(0).rpm(), 0.0f);
    drive(1, 0, 1);
    EXPECT_GT(wheel(0).motorTorque, 0.0f);
    EXPECT_GE(wheel(0).brakeTorque, 1000.0f);  // the acceleration brake curve starts at 1000
}

TEST_F(TankTracksTest, TheDebugDisplayShowsSpeedAndTrackValuesOnlyWhenAsked) {
    build(false);
    drive(1, 0, 5);
    // Reads the controls anew at each call, so it shows what the latest frame drew.
    const auto labels = [&] {
        std::vector<std::string> out;
        for (const auto& c : engine::DebugGui::of(*world).controls())
            if (c.kind == engine::DebugGui::Control::Kind::Label) out.push_back(c.label);
        return out;
    };
    EXPECT_TRUE(labels().empty());
    tracks->showDebugInfo = true;
    tracks->debugInfoStyle.fontSize = 20;
    // The switch takes effect with the next frame, so one more step is needed before the labels
    // are read.
    drive(1, 0, 1);
    const auto shown = labels();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].rfind("Speed: ", 0), 0u);
    EXPECT_EQ(shown[1], fmt::format("Left track RPM: {:.1f}", tracks->leftTrackMiddleRPM));
    // The speed is that of the track's mean rpm on a wheel of radius 0.4, the template's.
    EXPECT_EQ(shown[2], fmt::format("Left track speed: {:.1f} km/h",
                                    TankTracksController::RPMtoKMPH(0.4f, tracks->leftTrackMiddleRPM)));
    EXPECT_EQ(engine::DebugGui::of(*world).controls().front().style.fontSize, 20);
}

}  // namespace
}  // namespace game
