#include <gtest/gtest.h>

#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TankHull.h"
#include "battle_tanks/BuffTestWorld.h"
#include "core/ClientConfig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {
namespace {

// Tanks with the sample's chassis body, 2 wide and 4 long, on the tanks' layer.
class TankHullTest : public BuffTestWorld {
protected:
    TankAvatar* bodied(std::int64_t id, const glm::vec3& at) {
        TankAvatar* t = tank(id, 2);
        engine::GameObject* chassis = t->chassisControl->gameObject();
        auto* body = chassis->AddComponent<engine::BoxCollider>();
        body->setSize({2, 0.8f, 4});
        body->setCenter({0, 0.4f, 0});
        chassis->setLayer(ClientConfig::LAYER_AVATAR);
        t->transform()->setPosition(at);
        return t;
    }
};

// A tank 4 long stands at the origin. Another may not drive or turn into its body, nor deeper once it
// stands in it, while a move away from it, out of it or along its side is made. A dead tank is no
// body to meet.
TEST_F(TankHullTest, ADriveOrTurnIntoAnotherTanksBodyIsRefusedAndOneAwayOrAlongItIsMade) {
    TankAvatar* standing = bodied(2001, {0, 0, 0});
    TankAvatar* moving = bodied(2002, {0, 0, 4.5f});
    frame();
    const auto pose = [](float x, float z, float yaw) {
        return TankHull::Pose{{x, 0, z}, glm::quat(glm::radians(glm::vec3(0, yaw, 0)))};
    };
    struct Case {
        TankHull::Pose from, to;
        bool pressed;
        const char* what;
    };
    for (const Case& c : {Case{pose(0, 4.5f, 0), pose(0, 4.3f, 0), false, "up to it"},
                          Case{pose(0, 4.5f, 0), pose(0, 3.9f, 0), true, "into it"},
                          Case{pose(0, 3.5f, 0), pose(0, 3.4f, 0), true, "deeper"},
                          Case{pose(0, 3.5f, 0), pose(0, 3.6f, 0), false, "out of it"},
                          Case{pose(2.1f, 0, 0), pose(2.1f, 0, 30), true, "turned into it"},
                          Case{pose(2.1f, 0, 0), pose(2.1f, 1, 0), false, "along its side"}}) {
        moving->transform()->setPosition(c.from.position);
        moving->transform()->setRotation(c.from.rotation);
        frame();
        EXPECT_EQ(TankHull::pressesInto(*moving, c.from, c.to), c.pressed) << c.what;
    }
    standing->isDead = true;
    EXPECT_FALSE(TankHull::pressesInto(*moving, pose(0, 4.5f, 0), pose(0, 3.9f, 0))) << "a dead tank";
}

}  // namespace
}  // namespace game
