/*
 * Drives a car on four wheel colliders through suspension, motor, brake and sideways friction, and
 * checks the friction curve by itself. The fixture builds the floor and car, torques() sets the
 * same values on the wheels, and run() lets frames pass before body and wheels are read. Torques
 * stay set until changed, so each phase of a test sets both motor and brake.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

// A one-tonne body on four wheels above a wide floor.
class WheelColliderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        floor = GameObject::Create("floor");
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->setSize({200, 1, 200});
        car = GameObject::Create("car");
        // The wheel centres end up at 0.9 - 0.3 = 0.6, so a wheel of radius 0.4 starts 0.2 above
        // the floor's top at 0.
        car->transform()->setPosition({0, 0.9f, 0});
        car->AddComponent<BoxCollider>()->setSize({2, 0.4f, 4});
        body = car->AddComponent<Rigidbody>();
        body->mass = 1000;
        for (glm::vec3 p : {glm::vec3(-1, -0.3f, 1.5f), glm::vec3(1, -0.3f, 1.5f),
                            glm::vec3(-1, -0.3f, -1.5f), glm::vec3(1, -0.3f, -1.5f)}) {
            auto* go = GameObject::Create("wheel");
            go->transform()->SetParent(car->transform(), false);
            go->transform()->setLocalPosition(p);
            auto* w = go->AddComponent<WheelCollider>();
            w->radius = 0.4f;
            wheels.push_back(w);
        }
    }
    void run(double seconds) {
        // Time is counted in frames of 0.02 s, so run(0.5) makes 25; a remainder shorter than a
        // frame is dropped.
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) frame();
    }
    void torques(float motor, float brake) {
        for (auto* w : wheels) w->motorTorque = motor, w->brakeTorque = brake;
    }

    GameObject *floor = nullptr, *car = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, SuspensionCarriesTheBodyMotorDrivesAndBrakeStops) {
    // The car first has to drop onto its springs and stop bouncing, or the force read below would
    // not be its resting share.
    run(3);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    // Each wheel carries a quarter of the weight: 1000 * 9.81 / 4 = 2452.5, give or take 60.
    EXPECT_NEAR(hit.force, 1000 * 9.81f / 4, 60.0f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    // Lying on the floor, the box of height 0.4 would have its centre at 0.2.
    EXPECT_GT(car->transform()->position().y, 0.3f);  // held above the floor, not resting on it

    torques(600, 0);
    run(2);
    EXPECT_GT(body->velocity().z, 1.0f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f);
    EXPECT_GT(wheels[0]->rpm(), 0.0f);

    torques(0, 3000);
    run(3);
    EXPECT_NEAR(body->velocity().z, 0.0f, 0.05f);
    EXPECT_NEAR(wheels[0]->rpm(), 0.0f, 1.0f);
}

TEST_F(WheelColliderTest, SidewaysFrictionHoldsASlidingBody) {
    run(2);
    // The wheels roll along z, so a speed along x is pure sideways slip; with no torque set,
    // friction alone has to stop it.
    body->setVelocity({3, 0, 0});
    run(2);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.1f);
}

TEST_F(WheelColliderTest, AWheelOffTheGroundSpinsFreelyUntilBraked) {
    Object::DestroyImmediate(floor);
    // Without gravity the car stays in place once its floor is gone. The next frame lets the
    // wheels notice that they have lost contact.
    body->useGravity = false;
    frame();
    EXPECT_FALSE(wheels[0]->isGrounded());
    torques(100, 0);
    run(0.5);
    const float spinning = wheels[0]->rpm();
    EXPECT_GT(spinning, 100.0f);
    // A wheel with no contact has nothing to push against, so its torque must not move the body.
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4);
    torques(0, 500);
    run(1);
    // The brake has to end at zero exactly, without turning the wheel backwards.
    EXPECT_FLOAT_EQ(wheels[0]->rpm(), 0.0f);
}

TEST(WheelFrictionCurveTest, RisesToTheExtremumThenFallsToTheAsymptote) {
    // The expected values show the shape: a peak of 1.0 at slip 0.4 and a floor of 0.5 from slip
    // 0.8 on, both multiplied by the last number, 2. Halfway down, at 0.6, that is 0.75 * 2 = 1.5.
    // A slip of -0.4 gives the same value as 0.4.
    const WheelFrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    struct Case {
        float slip, value;
    };
    for (const Case k : {Case{0, 0}, Case{0.2f, 1.0f}, Case{0.4f, 2.0f}, Case{-0.4f, 2.0f}, Case{0.6f, 1.5f},
                         Case{0.8f, 1.0f}, Case{5, 1.0f}})
        EXPECT_FLOAT_EQ(c.Evaluate(k.slip), k.value) << k.slip;
}

}  // namespace
