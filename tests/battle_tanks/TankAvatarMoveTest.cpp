#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/EngineWorld.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "protocol/room/room_tank.h"
#include "resources/TankLoader.h"

namespace game {
namespace {

using Point = protocol::RoomTank::RoomMovePoint;

// A sample; an absent coordinate or angle is left out of the record.
std::shared_ptr<Point> sample(std::int64_t time, std::optional<float> x, std::optional<float> y = 0.0f,
                              std::optional<float> z = 0.0f,
                              std::optional<float> chassisAngle = std::nullopt) {
    auto p = std::make_shared<Point>();
    p->set_lastMoveTime(time);
    if (x) p->set_x(*x);
    if (y) p->set_y(*y);
    if (z) p->set_z(*z);
    if (chassisAngle) p->set_chassisAngle(*chassisAngle);
    return p;
}

// A remote tank in an empty world with a sync interval of 0.1 s; each frame is one physics step.
class TankAvatarMoveTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        engine::GameObject::Create("EntityManager")->AddComponent<EntityManager>();
        loader = engine::GameObject::Create("TankLoader")->AddComponent<TankLoader>();
        loader->tankMoveFrequency = 0.1f;
        tank = engine::GameObject::Create("TankAvatar_7")->AddComponent<TankAvatar>();
        frame();  // first enable, and a step that sets the interpolation clock
    }
    engine::Transform& body() { return *tank->transform(); }
    void place(glm::vec3 at, float yaw = 0) {
        body().setPosition(at);
        body().setEulerAngles({0, yaw, 0});
    }

    TankLoader* loader = nullptr;
    TankAvatar* tank = nullptr;
};

TEST_F(TankAvatarMoveTest, ASampleWithinTenMetresIsApproachedAtItsSpeedAndFartherOnesAreTakenAtOnce) {
    struct Case {
        float targetX;
        glm::vec3 expected;
    };
    // Offset 5 m in 0.1 s: 50 m/s, 1 m a step, the tank keeping its height.
    for (const Case& c : {Case{9, {1, 1, 0}}, Case{10, {10, 3, 0}}, Case{0.5f, {0.5f, 3, 0}}}) {
        place({0, 1, 0});
        tank->addMovePoints({sample(1, c.targetX - 5, 3.0f), sample(2, c.targetX, 3.0f)}, true);
        frame();
        const glm::vec3 at = body().position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.targetX;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.targetX;
        EXPECT_NEAR(at.z, c.expected.z, 1e-3) << c.targetX;
    }
}

TEST_F(TankAvatarMoveTest, ASampleWithoutOffsetLeavesANearTankWhereItIs) {
    place({0, 0, 0});
    tank->addMovePoints({sample(1, 4.0f)}, true);  // the first sample: no predecessor, no speed
    frame();
    EXPECT_NEAR(body().position().x, 0, 1e-6);
    tank->addMovePoints({sample(2, 12.0f)}, false);  // 12 m away: placed on it
    frame();
    EXPECT_NEAR(body().position().x, 12, 1e-6);
}

// The peer stops at 5 and reports once more from there (its turret turned) before this tank arrived:
// the standing sample is finished at the speed the tank came with, not left a metre short.
TEST_F(TankAvatarMoveTest, AStandingSampleBeforeTheTankArrivedIsReachedAtTheSpeedItCame) {
    place({0, 0, 0});
    tank->addMovePoints({sample(1, 0.0f), sample(2, 5.0f)}, true);  // 50 m/s: 1 m a step
    frame();
    EXPECT_NEAR(body().position().x, 1, 1e-3);
    tank->addMovePoints({sample(3, 5.0f)}, false);
    frame();
    EXPECT_NEAR(body().position().x, 2, 1e-3);
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_NEAR(body().position().x, 5, 1e-6);
}

TEST_F(TankAvatarMoveTest, OutOfOrderSamplesEndOnTheLatestMoveTimeWithTheOffsetOfTheReceivedOrder) {
    tank->addMovePoints({sample(5, 3.0f), sample(9, 7.0f), sample(7, 5.0f)}, true);
    ASSERT_TRUE(tank->curMovePoint_);
    EXPECT_EQ(tank->curMovePoint_->lastMoveTime, 9);
    EXPECT_FLOAT_EQ(tank->curMovePoint_->pos.x, 7);
    EXPECT_FLOAT_EQ(tank->curMovePoint_->offset.x, 4);  // from the sample received before it
    EXPECT_TRUE(tank->movePoints.empty());
}

TEST_F(TankAvatarMoveTest, MissingFieldsComeFromThePreviousSampleAndNonFiniteSamplesAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    tank->addMovePoints({sample(1, std::nullopt, 2.0f, 3.0f, 45.0f)}, true);
    EXPECT_EQ(tank->curMovePoint_->pos, glm::vec3(0, 2, 3));  // no predecessor: x is 0
    tank->addMovePoints({sample(2, 6.0f, std::nullopt, std::nullopt), sample(3, nan)}, false);
    ASSERT_EQ(tank->curMovePoint_->lastMoveTime, 2);
    EXPECT_EQ(tank->curMovePoint_->pos, glm::vec3(6, 2, 3));
    EXPECT_FLOAT_EQ(tank->curMovePoint_->chassisAngle, 45);
    EXPECT_EQ(tank->curMovePoint_->offset, glm::vec3(6, 0, 0));
    tank->addMovePoints({sample(4, std::numeric_limits<float>::infinity())}, false);
    EXPECT_EQ(tank->curMovePoint_->lastMoveTime, 2);  // the only sample was dropped
}

TEST_F(TankAvatarMoveTest, AYawErrorOfThirtyDegreesSnapsAndASmallerOneTurns) {
    place({0, 0, 0});
    tank->addMovePoints({sample(1, 0.0f, 0.0f, 0.0f, 30.0f)}, true);
    frame();
    EXPECT_NEAR(body().eulerAngles().y, 30, 1e-3);

    place({0, 0, 0});
    tank->addMovePoints({sample(2, 0.0f, 0.0f, 0.0f, 29.0f)}, true);
    frame();
    // 29 degrees to turn in 0.1 s: a fifth of it in one 0.02 s step.
    EXPECT_NEAR(body().eulerAngles().y, 29 * 0.2f, 0.05f);
}

TEST_F(TankAvatarMoveTest, AMoveFrequencyThatCannotTimeTheMovesFallsBackToTwoTenths) {
    for (const float f : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        loader->tankMoveFrequency = f;
        place({0, 0, 0});
        tank->addMovePoints({sample(1, -4.0f), sample(2, 1.0f)}, true);  // 5 m in 0.2 s: 0.5 m a step
        frame();
        EXPECT_NEAR(body().position().x, 0.5f, 1e-3) << f;
    }
}

TEST_F(TankAvatarMoveTest, ADeadTankDoesNotMove) {
    place({0, 0, 0});
    tank->isDead = true;
    tank->addMovePoints({sample(1, 20.0f)}, true);
    frame();
    EXPECT_EQ(body().position(), glm::vec3(0));
}

TEST(TankAvatarMovePoints, ComparisonOrdersByMoveTimeWithNullsFirst) {
    auto a = std::make_shared<MovePointData>(), b = std::make_shared<MovePointData>();
    a->lastMoveTime = 100;
    b->lastMoveTime = 250;
    EXPECT_LT(TankAvatar::MovePointsComparison(a, b), 0);
    EXPECT_GT(TankAvatar::MovePointsComparison(b, a), 0);
    EXPECT_EQ(TankAvatar::MovePointsComparison(nullptr, a), -1);
    EXPECT_EQ(TankAvatar::MovePointsComparison(a, nullptr), 1);
    EXPECT_EQ(TankAvatar::MovePointsComparison(nullptr, nullptr), 0);
}

}  // namespace
}  // namespace game
