/*
 * Checks that physics queries agree with the scene after objects change, both before and after a
 * step. Colliders first settle in the world for a few frames, then a transform, shape, layer or
 * component changes and a ray tells where the world now has them. The first two tests query with
 * no frame after the change. The other two let the step move a body, by a requested move or by
 * gravity, and compare the ray's answer with the transform.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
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
        // Unchanged, the box's near face is at 6 - 0.5 = 5.5. With the parent at -2 it is at 4 -
        // 0.5 = 3.5.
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
             // Both levels of the hierarchy count: -2 + 4 puts the centre at 2 and the near face
             // at 1.5. Following only one of the two moves would give another distance.
             box.transform()->setLocalPosition({4, 0, 0});
         },
         1.5f},
        {"the box grows",
         [](GameObject&, BoxCollider& box, SphereCollider&) { box.setSize(glm::vec3(3.0f)); }, 4.5f},
        {"the box grows through its type's field, as documents and scripts write it",
         [](GameObject&, BoxCollider& box, SphereCollider&) {
             // Writing through the field's address runs no setter, so wrote() has to follow the
             // write to report it. The result must equal that of setSize: 6 - 1.5 = 4.5.
             const FieldInfo* size = box.type().findField("size");
             *static_cast<glm::vec3*>(size->address(box)) = glm::vec3(3.0f);
             size->wrote(box);
         },
         4.5f},
        {"the ball moves and grows",
         [](GameObject&, BoxCollider&, SphereCollider& ball) {
             // The ball starts at 20, behind the box. At 4 with radius 1 its near side is at 3, so
             // it becomes the first hit.
             ball.transform()->setPosition({4, 0, 0});
             ball.setRadius(1.0f);
         },
         3.0f},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("box");
        // With false the child keeps its local values under the new parent. The parent is at the
        // origin, so the local x of 6 set next is also the world x.
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->setLocalPosition({6, 0, 0});
        auto* box = child->AddComponent<BoxCollider>();
        auto* ball = GameObject::Create("ball")->AddComponent<SphereCollider>();
        ball->transform()->setPosition({20, 0, 0});
        // The frames put the colliders into the world first, so that the change meets colliders
        // already there and not newly added ones.
        for (int i = 0; i < 3; ++i) frame();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50.0f)) << c.name;
        // Confirms the starting state; without it a stale answer could not be told from a wrong
        // set-up.
        EXPECT_NEAR(hit.distance, 5.5f, 1e-3f) << c.name;
        c.change(*parent, *box, *ball);
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50.0f)) << c.name;
        EXPECT_NEAR(hit.distance, c.expected, 1e-3f) << c.name;
        // Both objects must go before the next case, or a leftover box would be hit ahead of the
        // new one at 5.5.
        Object::DestroyImmediate(parent);
        Object::DestroyImmediate(ball->gameObject());
    }
}

// Every collider of an object follows its moves and layer changes, with no step between the queries.
TEST_F(SyncTest, RaysFollowEveryColliderOfAnObjectAndItsLayer) {
    GameObject* go = GameObject::Create("pair");
    go->setLayer(2);
    go->transform()->setPosition({6, 0, 0});
    auto* box = go->AddComponent<BoxCollider>();
    // The centre is an offset from the object, so the sphere sits at 6 - 3 = 3 and is met at 2.5,
    // before the box at 5.5.
    go->AddComponent<SphereCollider>()->setCenter({-3, 0, 0});
    for (int i = 0; i < 3; ++i) frame();
    auto hits = [](int mask = Physics::DefaultRaycastLayers) {
        std::vector<float> out;
        // ElementsAre compares in order, so the hits are also expected nearest first.
        for (auto& h : Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 50.0f, mask)) out.push_back(h.distance);
        return out;
    };
    using ::testing::ElementsAre;
    auto at = [](float d) { return ::testing::FloatNear(d, 1e-3f); };
    EXPECT_THAT(hits(), ElementsAre());  // layer 2 is out of the default mask
    // A mask of -1 has all its bits set and so takes in layer 2.
    EXPECT_THAT(hits(-1), ElementsAre(at(2.5f), at(5.5f)));
    go->setLayer(0);
    EXPECT_THAT(hits(), ElementsAre(at(2.5f), at(5.5f)));
    // Both colliders shift by the same 4: 2.5 becomes 6.5 and 5.5 becomes 9.5.
    go->transform()->setPosition({10, 0, 0});
    EXPECT_THAT(hits(), ElementsAre(at(6.5f), at(9.5f)));
    // With the box gone the sphere must still follow the object: 8 - 3 - 0.5 = 4.5.
    Object::DestroyImmediate(box);
    go->transform()->setPosition({8, 0, 0});
    EXPECT_THAT(hits(), ElementsAre(at(4.5f)));
    go->setLayer(2);
    EXPECT_THAT(hits(), ElementsAre());
    EXPECT_THAT(hits(1 << 2), ElementsAre(at(4.5f)));
}

// A shell (a kinematic sphere trigger on a lone object) is moved by MovePosition and changed before the
// step makes the move: whatever the change, the step leaves the shell where the move sent it, with its
// shape as the change left it, and the old spot empty.
TEST_F(SyncTest, AShellChangedBeforeTheStepMovesWhereItsMoveSentIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject& shell, SphereCollider& ball)> change;
        // An unchanged shell has radius 0.5 about y = 0, so its top is at 0.5. Raising the centre
        // by 1 gives 1.5.
        float top;  // the height of the top of the shell a ray from above finds, or 0 for none
    };
    const Case cases[] = {
        {"nothing", [](GameObject&, SphereCollider&) {}, 0.5f},
        {"its radius grows", [](GameObject&, SphereCollider& ball) { ball.setRadius(1.0f); }, 1.0f},
        {"its centre is raised",
         [](GameObject&, SphereCollider& ball) {
             ball.setCenter({0, 1, 0});
         },
         1.5f},
        {"its object takes another layer", [](GameObject& shell, SphereCollider&) { shell.setLayer(0); },
         0.5f},
        {"it is turned and grown",
         [](GameObject& shell, SphereCollider&) {
             // Turning a centred sphere leaves its height alone; the scale of 2 doubles the radius
             // to 1. The turn and scale must not cancel the move still waiting for the step.
             shell.transform()->setRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
             shell.transform()->setLocalScale(glm::vec3(2.0f));
         },
         1.0f},
        {"its object takes a child",
         [](GameObject& shell, SphereCollider&) {
             GameObject::Create("fin")->transform()->SetParent(shell.transform(), false);
         },
         0.5f},
        {"its object takes a second collider",
         [](GameObject& shell, SphereCollider&) { shell.AddComponent<SphereCollider>()->setRadius(0.25f); },
         0.5f},
        {"it turns solid", [](GameObject&, SphereCollider& ball) { ball.isTrigger = false; }, 0.5f},
        {"its collider goes", [](GameObject&, SphereCollider& ball) { Object::DestroyImmediate(&ball); },
         0.0f},
    };
    for (const Case& c : cases) {
        GameObject* shell = GameObject::Create("shell");
        shell->setLayer(2);
        auto* ball = shell->AddComponent<SphereCollider>();
        ball->isTrigger = true;
        auto* body = shell->AddComponent<Rigidbody>();
        body->setIsKinematic(true);
        for (int i = 0; i < 3; ++i) frame();
        // Read before the move is asked for, so the later check shows that the transform counted a
        // change along the way.
        const std::uint64_t count = shell->transform()->changeCount();
        body->MovePosition({3, 0, 0});
        // The order is the point here: the change falls between the request to move and the frame
        // that carries it out.
        c.change(*shell, *ball);
        frame();
        // This is an exact comparison: the position must be the requested one with no rounding
        // from the physics world.
        EXPECT_EQ(shell->transform()->position(), glm::vec3(3, 0, 0)) << c.name;
        EXPECT_GT(shell->transform()->changeCount(), count) << c.name;
        RaycastHit hit;
        const auto down = [&hit](float x) {
            // The shell is on layer 2 and is a trigger in most cases, so the ray needs the full
            // mask and Collide to find it. It runs from y = 5 down to -5.
            return Physics::Raycast({x, 5, 0}, {0, -1, 0}, hit, 10.0f, -1, QueryTriggerInteraction::Collide);
        };
        // Even grown to radius 1 the shell at x = 3 reaches back only to x = 2, so a hit at 0
        // would mean a shape left behind.
        EXPECT_FALSE(down(0)) << c.name;
        if (c.top == 0) {
            EXPECT_FALSE(down(3)) << c.name;
        } else {
            ASSERT_TRUE(down(3)) << c.name;
            EXPECT_NEAR(hit.point.y, c.top, 1e-3f) << c.name;
            EXPECT_EQ(hit.collider->gameObject(), shell) << c.name;
        }
        Object::DestroyImmediate(shell);
    }
}

// A body the step moves is found where the step left it.
TEST_F(SyncTest, RaysFindAFallingBodyWhereTheStepPutIt) {
    auto* ball = GameObject::Create("ball")->AddComponent<SphereCollider>();
    ball->transform()->setPosition({0, 5, 0});
    ball->gameObject()->AddComponent<Rigidbody>();
    RaycastHit hit;
    for (int i = 0; i < 40; ++i) {
        frame();
        const float y = ball->transform()->position().y;
        ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit, 50.0f)) << i;
        // The ray meets the top of the ball, one radius of 0.5 above its centre. Checking after
        // each frame catches a world that lags the transform by a step.
        EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f) << i;
    }
    // Shows that the ball really fell; a ball that stayed at 5 would pass the checks in the loop.
    EXPECT_LT(ball->transform()->position().y, 3.0f);
    // Nothing may remain at the starting height: a ball whose centre is below 3 has its top below
    // 3.5, well under this ray at 5.
    EXPECT_FALSE(Physics::Raycast({-5, 5, 0}, {1, 0, 0}, hit, 10.0f));
}

}  // namespace
