/*
 * Checks how GameAvatarControl brings its owner to a destination: at once through setOwner and
 * gacReset, or step by step through onControlUpdate, which works from the time since its previous
 * call.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/tanks/entity/GameAvatarControl.h"
#include "core/EngineWorld.h"
#include "engine/Transform.h"

namespace game {
namespace {

class GameAvatarControlTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        model = engine::GameObject::Create("model")->transform();
        // Starts away from the origin and turned, so a placement at zero shows up as a change.
        model->setPosition({3, 1, 4});
        model->setEulerAngles({0, 45, 0});
    }
    // The next update sees `seconds` elapsed since the previous one.
    void stepBy(double seconds, float speed) {
        // The frame only moves the clock; the control is not a component here and has to be
        // updated by hand.
        frame(seconds);
        control.onControlUpdate(speed);
    }
    engine::Transform* model = nullptr;
    GameAvatarControl control;
};

TEST_F(GameAvatarControlTest, TheOwnerIsPlacedAtTheDestinationAtOnce) {
    EXPECT_FALSE(control.isValid());
    control.gacReset();  // no owner: nothing to place
    control.setOwner(model);
    EXPECT_TRUE(control.isValid());
    EXPECT_EQ(model->position(), glm::vec3(0.0f)) << "a destination never set is the origin";
    EXPECT_NEAR(glm::length(model->eulerAngles()), 0.0f, 1e-3f);

    control.destPosition = {1, 2, 3};
    control.destDirection = {0, 90, 0};
    control.gacReset();
    EXPECT_EQ(control.position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(control.direction().y, 90.0f, 1e-3f);
}

TEST_F(GameAvatarControlTest, AStepMovesOverTheGroundAndReachesANearDestinationExactly) {
    control.setOwner(model);
    control.destPosition = {0, 0, 0};
    control.gacReset();
    stepBy(0.3, 0);  // the first update measures from time 0: settle the clock first
    control.destPosition = {10, 7, 0};

    // 4 m/s for 0.25 s is 1 m along x. The height of 7 is taken over only when the last step
    // arrives.
    stepBy(0.25, 4.0f);
    EXPECT_NEAR(model->position().x, 1.0f, 1e-4f);
    EXPECT_EQ(model->position().y, 0.0f) << "the height stays until the destination is reached";
    stepBy(0.25, 4.0f);
    EXPECT_NEAR(model->position().x, 2.0f, 1e-4f);
    stepBy(0.3, 40.0f);  // 12 m of travel for 8 m left
    EXPECT_EQ(model->position(), glm::vec3(10, 7, 0));

    // A disabled control ignores the new destination and leaves its owner where it stands.
    control.setControlEnable(false);
    control.destPosition = {0, 0, 0};
    stepBy(0.25, 4.0f);
    EXPECT_EQ(model->position(), glm::vec3(10, 7, 0));
}

TEST_F(GameAvatarControlTest, TheRotationTurnsByEightTimesTheElapsedFractionAndLeavesANearTargetAlone) {
    // Setting the owner turns it to the unset direction, so the turn starts from 0 and not from 45
    // degrees.
    control.setOwner(model);
    stepBy(0.3, 0);
    control.destDirection = {0, 80, 0};
    // 8 * 0.0625 = 0.5, so 40 of the 80 degrees; the next step gives 8 * 0.25 = 2, which is capped
    // at 1.
    stepBy(0.0625, 0);  // half the way
    EXPECT_NEAR(model->eulerAngles().y, 40.0f, 1e-2f);
    stepBy(0.25, 0);  // a fraction above 1 is the whole way
    EXPECT_NEAR(model->eulerAngles().y, 80.0f, 1e-2f);

    const glm::quat before = model->rotation();
    // The gap is tiny, and the rotation is compared exactly because it must not be written at all.
    control.destDirection = model->eulerAngles() + glm::vec3(0, 0.0003f, 0);
    stepBy(0.05, 0);
    EXPECT_EQ(model->rotation(), before);
}

}  // namespace
}  // namespace game
