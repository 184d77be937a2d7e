/*
 * Drives the flight component on its own, with a bare target and no bullet around it. ptShoot
 * starts a flight, stepping the world moves it, and a counter shows whether the end callback came.
 * The tests cover pacing by a given flight time, the choice between a straight and a curved path,
 * and a flight cut short by disabling the component.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/tanks/bullets/BulletFly.h"
#include "core/EngineWorld.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {
namespace {

class BulletFlyTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        fly = engine::GameObject::Create("bullet")->AddComponent<BulletFly>();
        fly->checkFlyStartTrans = fly->transform();
        target = engine::GameObject::Create("target")->transform();
    }
    // The speed is fixed at 5, but a flight time above zero takes over: 40 units in 2 s is 20
    // units per second.
    void shoot(float flyTime, bool guided = false) {
        fly->isGuidance = guided;
        fly->ptShoot(
            target, fly->transform()->forward(), [this] { ++ended; }, 5, flyTime);
    }
    BulletFly* fly = nullptr;
    engine::Transform* target = nullptr;
    // A count and not a flag, so that a second call of the end callback would show.
    int ended = 0;
};

TEST_F(BulletFlyTest, ATimedFlightPacesByItsStartDistanceAndEndsOnceItHasCoveredIt) {
    target->setPosition({0, 0, 40});
    shoot(2.0f);
    run(1.0);
    EXPECT_NEAR(fly->transform()->position().z, 20.0f, 0.5f) << "40 units in 2 s";
    EXPECT_EQ(ended, 0);
    // The target has no collider: the ray never stops the flight, its distance does.
    run(1.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(fly->move);
    const glm::vec3 at = fly->transform()->position();
    run(1.0);
    EXPECT_EQ(fly->transform()->position(), at);
}

TEST_F(BulletFlyTest, ATargetFarOffTheForwardAxisCurvesAndANearlyStraightOneGoesStraight) {
    struct Case {
        float degrees;
        bool curves;
    };
    // The limit lies between the two angles. At 30 units, 1 degree puts the target about 0.52 to
    // the side and 2 degrees about 1.05.
    for (const Case c : {Case{1.0f, false}, Case{2.0f, true}}) {
        SCOPED_TRACE(c.degrees);
        // Both cases share one bullet, so its pose is reset before each shot.
        fly->transform()->setPosition({0, 0, 0});
        fly->transform()->setEulerAngles({0, 0, 0});
        const float r = glm::radians(c.degrees);
        target->setPosition({30 * std::sin(r), 0, 30 * std::cos(r)});
        shoot(0);
        frame();
        // The straight flight flies to the level point ahead; the curving one bends toward the target.
        run(0.2);
        const float x = fly->transform()->position().x;
        if (c.curves)
            EXPECT_GT(x, 0.01f);
        else
            EXPECT_NEAR(x, 0.0f, 1e-3f);
        // Ends the unfinished flight, because disabling stops it, and leaves the component ready
        // for the next case.
        fly->setEnabled(false);
        fly->setEnabled(true);
    }
}

TEST_F(BulletFlyTest, DisablingEndsTheFlightWithoutTheCallback) {
    target->setPosition({0, 0, 40});
    shoot(0, true);
    // Long enough to be under way, far too short to cover 40 units.
    run(0.02);
    fly->setEnabled(false);
    run(1.0);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(fly->move);
}

}  // namespace
}  // namespace game
