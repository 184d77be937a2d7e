#include <gtest/gtest.h>

#include <functional>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

class SyncTest : public EngineTest {};

// Colliders that have been in the world for a few steps change between two queries, with no step
// between them: the second query sees each change.
TEST_F(SyncTest, AQueryAfterAChangeSeesItWithoutAStep) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, BoxCollider& box, SphereCollider& ball)> change;
        float expected;  // the first hit along +x from the origin afterwards
    };
    const Case cases[] = {
        {"the parent moves",
         [](GameObject& parent, BoxCollider&, SphereCollider&) {
             parent.transform()->setPosition({-2, 0, 0});
         },
         3.5f},
        {"the parent moves, then the box within it",
         [](GameObject& parent, BoxCollider& box, SphereCollider&) {
             parent.transform()->setPosition({-2, 0, 0});
             box.transform()->setLocalPosition({4, 0, 0});
         },
         1.5f},
        {"the box grows",
         [](GameObject&, BoxCollider& box, SphereCollider&) { box.setSize(glm::vec3(3.0f)); }, 4.5f},
        {"the box grows through its type's field, as documents and scripts write it",
         [](GameObject&, BoxCollider& box, SphereCollider&) {
             const FieldInfo* size = box.type().findField("size");
             *static_cast<glm::vec3*>(size->address(box)) = glm::vec3(3.0f);
             size->wrote(box);
         },
         4.5f},
        {"the ball moves and grows",
         [](GameObject&, BoxCollider&, SphereCollider& ball) {
             ball.transform()->setPosition({4, 0, 0});
             ball.setRadius(1.0f);
         },
         3.0f},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("box");
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->setLocalPosition({6, 0, 0});
        auto* box = child->AddComponent<BoxCollider>();
        auto* ball = GameObject::Create("ball")->AddComponent<SphereCollider>();
        ball->transform()->setPosition({20, 0, 0});
        for (int i = 0; i < 3; ++i) frame();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50.0f)) << c.name;
        EXPECT_NEAR(hit.distance, 5.5f, 1e-3f) << c.name;
        c.change(*parent, *box, *ball);
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50.0f)) << c.name;
        EXPECT_NEAR(hit.distance, c.expected, 1e-3f) << c.name;
        Object::DestroyImmediate(parent);
        Object::DestroyImmediate(ball->gameObject());
    }
}

}  // namespace
