/*
 * Drops effect objects into a small physics world and checks where one frame leaves them. The
 * single test adds slabs as it goes, so a later effect meets the slabs laid before it.
 */
#include <gtest/gtest.h>

#include "battle/tanks/entity/AnchoringGround.h"
#include "core/EngineWorld.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {
namespace {

class AnchoringGroundTest : public EngineWorld {
protected:
    void slab(float top, const char* tag) {
        auto* go = engine::GameObject::Create(tag);
        go->setTag(tag);
        // The box is 1 high and centred half a unit below top, so top is its upper face: top 1
        // spans heights 0 to 1.
        go->transform()->setPosition({0, top - 0.5f, 0});
        go->AddComponent<engine::BoxCollider>()->setSize({10, 1, 10});
    }
    engine::Transform* effectAt(glm::vec3 at) {
        auto* go = engine::GameObject::Create("effect");
        go->transform()->setPosition(at);
        go->AddComponent<AnchoringGround>();
        frame();
        return go->transform();
    }
};

TEST_F(AnchoringGroundTest, TheEffectLandsOnTheGroundBelowItAndStaysAboveNone) {
    EXPECT_EQ(effectAt({20, 5, 0})->position(), glm::vec3(20, 5, 0)) << "nothing below";
    slab(-2, "Untagged");
    EXPECT_EQ(effectAt({1, 5, 2})->position(), glm::vec3(1, 5, 2)) << "only ground counts";
    // This slab lies above the untagged one, which stays in place.
    slab(1, "Ground");
    const glm::vec3 landed = effectAt({1, 5, 2})->position();
    EXPECT_NEAR(landed.x, 1.0f, 1e-4f);
    EXPECT_NEAR(landed.y, 1.0f, 1e-4f);
    EXPECT_NEAR(landed.z, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace game
