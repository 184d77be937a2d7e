/*
 * Checks which face of a tank's body a shot strikes: 0 for the front or no tank, 1 for either
 * side, 2 for the rear. The shot is a world point and a direction, judged against a box that turns
 * and moves with the tank's transform.
 */
#include "battle/tanks/bullets/BombPointToBodyBlock.h"
#include "engine/EngineFixture.h"

namespace game {
namespace {

class BombPointToBodyBlockTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tank = engine::GameObject::Create("Tank")->transform();
        block.init({1, 0, 2});
    }
    engine::Transform* tank = nullptr;
    BombPointToBodyBlock block;
};

TEST_F(BombPointToBodyBlockTest, FaceOfAnUnturnedBody) {
    struct Case {
        glm::vec3 at, forward;
        int harm;
    };
    // The last shot's line runs through the tank's centre, moving 3 in x for every 4 in z. The box
    // is twice as long as wide, so at 3/4, above the corner's 1/2, the line enters through the
    // side.
    const Case cases[] = {
        {{0, 0, 5}, {0, 0, -1}, 0},         // front
        {{5, 0, 0}, {-1, 0, 0}, 1},         // right side
        {{-5, 0, 0}, {1, 0, 0}, 1},         // left side
        {{0, 0, -5}, {0, 0, 1}, 2},         // rear
        {{0, 7, 5}, {0, -0.8f, -0.6f}, 0},  // height and tilt do not matter
        {{3, 0, 4}, {-0.6f, 0, -0.8f}, 1},  // slanting past the front corner into the right side
    };
    for (const auto& c : cases)
        EXPECT_EQ(block.check(tank, c.at, c.forward), c.harm) << c.at.x << " " << c.at.y << " " << c.at.z;
}

TEST_F(BombPointToBodyBlockTest, TheFacesTurnAndMoveWithTheTank) {
    tank->setEulerAngles({0, 180, 0});
    EXPECT_EQ(block.check(tank, {0, 0, 5}, {0, 0, -1}), 2);
    EXPECT_EQ(block.check(tank, {0, 0, -5}, {0, 0, 1}), 0);

    tank->setEulerAngles({0, 90, 0});  // the front now looks along +x
    tank->setPosition({10, 3, 0});
    EXPECT_EQ(block.check(tank, {15, 0, 0}, {-1, 0, 0}), 0);
    EXPECT_EQ(block.check(tank, {10, 0, 5}, {0, 0, -1}), 1);
    // The shot came in at height 0, yet the stored point has the tank's height of 3.
    EXPECT_FLOAT_EQ(block.bulletPos.y, 3);
}

TEST_F(BombPointToBodyBlockTest, NoTankIsAFrontHit) {
    // From this point a tank at the origin would be hit in the rear.
    EXPECT_EQ(block.check(nullptr, {0, 0, -5}, {0, 0, 1}), 0);
}

TEST(BombPointToBodyBlockDirections, SignOfTheTurnSeenFromAbove) {
    // Turning from +z to +x gives 1 and the reverse -1. Opposite directions give 0, whatever their
    // lengths.
    EXPECT_EQ(BombPointToBodyBlock::GetDirFromV3ToV3({0, 0, 1}, {1, 0, 0}), 1);
    EXPECT_EQ(BombPointToBodyBlock::GetDirFromV3ToV3({1, 0, 0}, {0, 0, 1}), -1);
    EXPECT_EQ(BombPointToBodyBlock::GetDirFromV3ToV3({0, 0, 1}, {0, 0, -3}), 0);
    EXPECT_EQ(BombPointToBodyBlock::ProjectDir({1, 5, -2}), glm::vec3(1, 0, -2));
}

}  // namespace
}  // namespace game
