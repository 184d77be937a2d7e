/*
 * Casts the same ray through the single-hit and the all-hits query and requires the same answer,
 * first over a fixed-seed crowd of mixed shapes, then over hand-placed ties. The last test follows
 * which body a hit reports while colliders change parents. The helpers build objects on a given
 * layer, and the comparison helper does both casts. No test here runs a frame, so the queries have
 * to see objects, layers and parents as they stand at the call.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

class NearestRayTest : public EngineTest {
protected:
    GameObject* object(glm::vec3 at, int layer) {
        GameObject* go = GameObject::Create("shape");
        go->setLayer(layer);
        go->transform()->setPosition(at);
        return go;
    }
    BoxCollider* box(glm::vec3 at, int layer) { return object(at, layer)->AddComponent<BoxCollider>(); }

    // The single-hit ray must give what the all-hits ray gives first.
    static void expectFirstOfAll(glm::vec3 from, glm::vec3 dir, float length, int mask,
                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        const auto all = Physics::RaycastAll(from, dir, length, mask, triggers);
        RaycastHit hit;
        const bool found = Physics::Raycast(from, dir, hit, length, mask, triggers);
        // ASSERT leaves this helper but not the test that called it, so a mismatch on one ray
        // doesn't stop the rays after it.
        ASSERT_EQ(found, !all.empty());
        if (!found) return;
        const RaycastHit& first = all.front();
        // Compared exactly, with no tolerance: both queries have to arrive at the same floats, not
        // merely close ones.
        EXPECT_EQ(hit.collider, first.collider);
        EXPECT_EQ(hit.distance, first.distance);
        EXPECT_EQ(hit.point, first.point);
        EXPECT_EQ(hit.normal, first.normal);
        EXPECT_EQ(hit.transform, first.transform);
        EXPECT_EQ(hit.rigidbody, first.rigidbody);
    }
};

// Every kind of shape on several layers, turned, scaled, some triggers and some on bodies, met by rays
// from everywhere (inside shapes too), short and long, under several masks.
TEST_F(NearestRayTest, TheNearestHitIsTheFirstOfAllHits) {
    // The fixed seed repeats the same scene on each run of one build. Another standard library may
    // spread the numbers differently, so no expectation here may rest on a particular layout.
    std::mt19937 random(76);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto point = [&] { return glm::vec3(uniform(-12, 12), uniform(-3, 3), uniform(-12, 12)); };
    const int layers[] = {0, 9, 13, 14, 15};
    for (int i = 0; i < 200; ++i) {
        // Five layers against four kinds of shape share no factor, so 200 objects give each
        // pairing ten times.
        GameObject* go = object(point(), layers[i % 5]);
        go->transform()->setRotation(glm::angleAxis(uniform(0, 6.3f), glm::normalize(point() + 0.1f)));
        // The three axes are drawn separately, so spheres and capsules get uneven scales too.
        go->transform()->setLocalScale(
            glm::vec3(uniform(0.3f, 2.5f), uniform(0.3f, 2.5f), uniform(0.3f, 2.5f)));
        Collider* c = nullptr;
        switch (i % 4) {
            case 0:
                c = go->AddComponent<BoxCollider>();
                break;
            case 1:
                c = go->AddComponent<SphereCollider>();
                break;
            case 2:
                c = go->AddComponent<CapsuleCollider>();
                break;
            default: {
                // Inactive while the mesh and the convex flag are set, so the collider becomes
                // active with both in place.
                go->SetActive(false);
                auto* mesh = go->AddComponent<MeshCollider>();
                mesh->sharedMesh = Mesh::builtin("Cube");
                // This arm gets i = 3, 7, 11, 15 and so on; 3 and 11 are convex, 7 and 15 are not,
                // so half the meshes are.
                mesh->setConvex(i % 8 == 3);
                go->SetActive(true);
                c = mesh;
            }
        }
        c->isTrigger = i % 7 == 0;
        // i is even here, so the bodies go to boxes and capsules.
        if (i % 6 == 0) go->AddComponent<Rigidbody>()->setIsKinematic(true);
    }
    const int masks[] = {Physics::DefaultRaycastLayers, Physics::AllLayers, 1 << 14, (1 << 9) | (1 << 15)};
    for (int i = 0; i < 1000; ++i) {
        // Not normalized: its length can reach about 17, and both queries must treat that alike.
        const glm::vec3 dir = point();
        const float length = i % 3 == 0 ? Physics::Infinity : uniform(0.5f, 30.0f);
        const auto triggers = i % 2 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
        // Names the ray in a failure message, since the expectations sit in a helper shared by all
        // 1000.
        SCOPED_TRACE(i);
        expectFirstOfAll(point(), dir, length, masks[i % 4], triggers);
    }
}

// Shapes met at the same distance, in one layer and across layers: the lower instance id wins, whichever
// layer's tree is walked first.
TEST_F(NearestRayTest, TiesGoToTheLowerInstanceId) {
    // Made first but put on layer 15, so a walk up the layers meets those on 0 and 9 before it.
    // All four near faces lie at x = 4.5, the 0.2 shifts in y still leaving them across the ray.
    BoxCollider* first = box({5, 0, 0}, 15);
    box({5, 0, 0}, 9);
    box({5, 0.2f, 0}, 15);
    box({5, -0.2f, 0}, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider, first);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    expectFirstOfAll({0, 0, 0}, {1, 0, 0}, 20.0f, Physics::AllLayers);
    // Without layer 15 the tie is between the boxes on 9 and 0, still at 4.5.
    expectFirstOfAll({0, 0.1f, 0}, {1, 0, 0}, 20.0f, (1 << 0) | (1 << 9));
    // A nearer shape in a later layer still wins over an earlier layer's farther one.
    BoxCollider* nearer = box({4, 0, 0}, 31);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f, Physics::AllLayers));
    // Distance comes before id: this box was made last, but its face is at 3.5.
    EXPECT_EQ(hit.collider, nearer);
}

// A hit's body is its collider's, on the object or a parent, as the object's place in the tree is now.
TEST_F(NearestRayTest, HitsNameTheBodyTheColliderIsOnNow) {
    GameObject* tankA = object({0, 0, 0}, 0);
    auto* bodyA = tankA->AddComponent<Rigidbody>();
    bodyA->setIsKinematic(true);
    GameObject* tankB = object({0, 0, 20}, 0);
    auto* bodyB = tankB->AddComponent<Rigidbody>();
    bodyB->setIsKinematic(true);
    BoxCollider* turret = box({5, 0, 0}, 0);
    turret->transform()->SetParent(tankA->transform(), true);
    BoxCollider* hull = box({8, 0, 3}, 0);
    auto* own = hull->gameObject()->AddComponent<Rigidbody>();
    own->setIsKinematic(true);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {1, 0, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider, turret);
    EXPECT_EQ(hit.rigidbody, bodyA);
    // Passing true keeps the turret where it is in the world, so the same ray still meets it
    // although tankB stands at z = 20.
    turret->transform()->SetParent(tankB->transform(), true);
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {1, 0, 0}, hit, 20.0f));
    EXPECT_EQ(hit.rigidbody, bodyB);
    ASSERT_TRUE(Physics::Raycast({8, 0, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider, hull);
    EXPECT_EQ(hit.rigidbody, own);
    own->setEnabled(false);
    ASSERT_TRUE(Physics::Raycast({8, 0, 0}, {0, 0, 1}, hit, 20.0f));
    // Compared with what the collider itself reports, so the test ties the two together without
    // fixing what a disabled body gives.
    EXPECT_EQ(hit.rigidbody, hull->attachedRigidbody());
}

}  // namespace
