/*
 * Checks ray, sweep and overlap queries against shapes whose surfaces can be worked out by hand.
 * Many casts run from the origin along +x, where a unit box centred at x is met at x - 0.5, so the
 * distance alone tells which box was hit. The fixture's helpers lay out boxes by layer and reduce
 * a cast to that distance. No test runs a frame, so a query has to pick up changes made just
 * before it.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

#include <functional>

using namespace engine;

namespace {

class QueryTest : public EngineTest {
protected:
    BoxCollider* box(glm::vec3 at, int layer, glm::vec3 size = glm::vec3(1.0f), bool trigger = false) {
        GameObject* go = GameObject::Create("box");
        go->setLayer(layer);
        go->transform()->setPosition(at);
        auto* c = go->AddComponent<BoxCollider>();
        c->setSize(size);
        c->isTrigger = trigger;
        return c;
    }
    // Centres at x = 2, 4, up to 12 put the near faces at 1.5, 3.5, 5.5, 7.5, 9.5 and 11.5, for
    // layers 2, 9, 13, 14, 15 and 0 in that order. Each distance therefore stands for one layer.
    void axisBoxes() {
        const int layers[] = {2, 9, 13, 14, 15, 0};
        for (int i = 0; i < 6; ++i) boxes.push_back(box({2.0f * (i + 1), 0, 0}, layers[i]));
    }
    // Gives -1 on a miss, which no hit distance can be.
    static float firstHit(int mask) {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, mask) ? hit.distance : -1.0f;
    }
    std::vector<BoxCollider*> boxes;
};

TEST_F(QueryTest, RayMasksPickTheLayersTheirBitsName) {
    axisBoxes();
    RaycastHit hit;
    // With the default mask the ray passes the layer 2 box at 1.5 and stops at the layer 9 box.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.collider, boxes[1]);
    EXPECT_EQ(hit.transform, boxes[1]->transform());
    // Each negative mask is the complement of the layers it leaves out. -517 is ~516, and 516 =
    // 512 + 4 is bits 9 and 2, so the first box left is on layer 13, at 5.5. -57861 clears 2, 9,
    // 13, 14 and 15, which leaves layer 0 at 11.5.
    const std::pair<int, float> cases[] = {{-57861, 11.5f}, {-517, 5.5f}, {-8197, 3.5f}, {-25093, 9.5f}};
    for (auto [mask, distance] : cases) EXPECT_NEAR(firstHit(mask), distance, 1e-3f) << mask;
    EXPECT_EQ(firstHit(0), -1.0f);

    std::vector<float> all;
    // 0xE200 has bits 9, 13, 14 and 15 set, so the boxes at both ends of the row drop out. The
    // hits are checked in order of distance.
    for (auto& h : Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, 0xE200)) all.push_back(h.distance);
    ASSERT_EQ(all.size(), 4u);
    const float expected[] = {3.5f, 5.5f, 7.5f, 9.5f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(all[i], expected[i], 1e-3f);

    // The layer is read at query time.
    boxes[1]->gameObject()->setLayer(2);
    // The box at 3.5 is now on the layer the default mask skips, so the next one is met.
    EXPECT_NEAR(firstHit(Physics::DefaultRaycastLayers), 5.5f, 1e-3f);
}

TEST_F(QueryTest, RaysIgnoreWhatTheyStartInsideAndBadArguments) {
    // Reaches from -1 to 1 on each axis, so the ray starts inside it and must report the box
    // behind, whose face is at 4.5.
    box({0, 0, 0}, 0, glm::vec3(2.0f));
    box({5, 0, 0}, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    GameObject* pill = GameObject::Create("pill");
    pill->transform()->setPosition({0, 0.8f, 0});
    pill->AddComponent<CapsuleCollider>();  // the origin lies in its lower cap
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Bad input counts as a miss: a direction of zero length, a negative distance and, below, a
    // NaN origin. The distance of 4 is valid but ends short of the face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, -1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.0f));
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, {1, 0, 0}, hit));
    // With no room for results the count is 0.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, std::span<RaycastHit>()), 0);
    // Linecast takes an end point, not a direction: x = 6 lies beyond the face at 4.5, x = 4
    // before it.
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {6, 0, 0}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {4, 0, 0}));
}

TEST_F(QueryTest, TriggersAreHitUnlessIgnored) {
    box({3, 0, 0}, 0, glm::vec3(1.0f), true);
    box({6, 0, 0}, 0);
    // No trigger setting is passed, so this shows the default: the trigger's face at 2.5 stops the
    // ray.
    EXPECT_NEAR(firstHit(-1), 2.5f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, -1, QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

// A trigger on a kinematic body is swept and overlapped as one without a body, unless triggers are
// ignored.
TEST_F(QueryTest, KinematicTriggersAreSweptAndOverlappedUnlessIgnored) {
    // Two triggers alike but for the body, three units apart in z, so that the same cast shifted
    // by 3 should give the same result for both.
    BoxCollider* still = box({5, 0, 0}, 0, glm::vec3(1.0f), true);
    BoxCollider* carried = box({5, 0, 3}, 0, glm::vec3(1.0f), true);
    carried->gameObject()->AddComponent<Rigidbody>()->setIsKinematic(true);
    RaycastHit a, b;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, a, 10.0f));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 3}, 0.5f, {1, 0, 0}, b, 10.0f));
    EXPECT_EQ(a.collider, still);
    EXPECT_EQ(b.collider, carried);
    // The sphere's centre stops its radius short of the face: 4.5 - 0.5 = 4.
    EXPECT_NEAR(a.distance, 4.0f, 2e-2f);
    // Exact, unlike the check above: having a body may not change the computed distance at all.
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.point + glm::vec3(0, 0, 3), b.point);
    EXPECT_FALSE(
        Physics::SphereCast({0, 0, 3}, 0.5f, {1, 0, 0}, b, 10.0f, -1, QueryTriggerInteraction::Ignore));
    // Midway between the two, the centre is 1.0 from each near side, within the radius of 1.2. The
    // expected order is that of creation.
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 1.5f}, 1.2f), (std::vector<Collider*>{still, carried}));
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 1.5f}, 1.2f, -1, QueryTriggerInteraction::Ignore).empty());
    EXPECT_EQ(Physics::SphereCastAll({0, 0, 1.5f}, 2.0f, {1, 0, 0}, 10.0f).size(), 2u);
}

TEST_F(QueryTest, QueriesSeeTransformsAsTheyAreAtTheCall) {
    BoxCollider* b = box({3, 0, 0}, 0);
    // This first query matters: the move and the deactivation below must then show through
    // whatever it left behind.
    EXPECT_NEAR(firstHit(-1), 2.5f, 1e-3f);
    b->transform()->setPosition({8, 0, 0});
    EXPECT_NEAR(firstHit(-1), 7.5f, 1e-3f);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(firstHit(-1), -1.0f);
}

TEST_F(QueryTest, BoxCastNonAllocKeepsTheNearestThatFit) {
    // Far ones created first, so creation order cannot pass for distance order.
    for (int i = 24; i >= 0; --i) box({3.0f + 2.0f * i, 0, 0}, 0);
    std::array<RaycastHit, 20> hits;
    // Box i has its near face at 2.5 + 2i and the cast box reaches 0.25 ahead, so it is met at
    // 2.25 + 2i. The farthest, at 50.25, is well within the length of 100, so the array of 20 is
    // what limits the count.
    const int n =
        Physics::BoxCastNonAlloc({0, 0, 0}, glm::vec3(0.25f), {1, 0, 0}, hits, glm::quat(1, 0, 0, 0), 100.0f);
    ASSERT_EQ(n, 20);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(hits[i].distance, 2.25f + 2.0f * i, 1e-2f) << i;
    // The variant that returns its own list has no such limit and gives all 25.
    EXPECT_EQ(
        Physics::BoxCastAll({0, 0, 0}, glm::vec3(0.25f), {1, 0, 0}, glm::quat(1, 0, 0, 0), 100.0f).size(),
        25u);
}

TEST_F(QueryTest, ZeroLengthSweepIsAnOverlap) {
    // With a radius of 3, this box begins 1.5 from the centre and the next one 2.0, so both
    // overlap the sphere at its start.
    BoxCollider* near14 = box({0, 0, 2}, 14);
    BoxCollider* far15 = box({-2.5f, 0, 0}, 15);
    box({1, 0, 0}, 0);    // the wall, masked out
    box({0, 0, -5}, 14);  // out of reach
    auto hits = Physics::SphereCastAll({0, 0, 0}, 3.0f, {1, 0, 0}, 0.0f, 0xE200);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].distance, 0.0f);
    std::vector<Collider*> swept{hits[0].collider, hits[1].collider};
    auto overlapped = Physics::OverlapSphere({0, 0, 0}, 3.0f, 0xE200);
    EXPECT_EQ(overlapped, (std::vector<Collider*>{near14, far15}));
    // The sweep's hits may tie at distance zero, so their order isn't tested; sorting both lists
    // by pointer compares them as sets.
    std::sort(swept.begin(), swept.end());
    std::sort(overlapped.begin(), overlapped.end());
    EXPECT_EQ(swept, overlapped);
    std::array<Collider*, 1> one;
    // Both boxes lie in reach, but the result counts what was written, and the array holds one.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, glm::vec3(3.0f), one, glm::quat(1, 0, 0, 0), 0xE200), 1);
}

TEST_F(QueryTest, SweepsFindWhatLiesAhead) {
    box({5, 0, 0}, 0);
    RaycastHit hit;
    // The distance is how far the centre travels, 5 - 0.5 - 0.5 = 4, while the hit point lies on
    // the box's face at 4.5.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 10.0f));
    EXPECT_NEAR(hit.distance, 4.0f, 2e-2f);
    EXPECT_NEAR(hit.point.x, 4.5f, 2e-2f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {-1, 0, 0}, hit, 10.0f));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, -1.0f));
}

}  // namespace

namespace {

using engine::Collider;

// Each shape placed at x = 5 with its centre offset and the object scaled: where a ray along +x meets it.
TEST_F(QueryTest, EveryShapeIsWhereItsFieldsPutIt) {
    // One shape to try: add puts the collider on the object and returns it, so the test can check
    // that the hit names that very collider; expected is the ray's distance from the origin.
    struct Case {
        const char* name;
        std::function<Collider*(GameObject*)> add;
        glm::vec3 scale;
        float expected;
    };
    // Worked from the object's place at x = 5: the scaled box is 4 wide, so it begins at 5 - 2 =
    // 3, and the sphere scaled by 2 has a radius of 1, so it begins at 4.
    const Case cases[] = {
        {"box",
         [](GameObject* go) {
             auto* c = go->AddComponent<BoxCollider>();
             c->setSize({2, 1, 1});
             // The offset moves the centre to x = 6, and half the size of 2 brings the near face
             // back to 5.
             c->setCenter({1, 0, 0});
             return c;
         },
         {1, 1, 1},
         5.0f},
        {"scaled box", [](GameObject* go) { return go->AddComponent<BoxCollider>(); }, {4, 1, 1}, 3.0f},
        {"sphere",
         [](GameObject* go) {
             auto* c = go->AddComponent<SphereCollider>();
             c->setRadius(1);
             return c;
         },
         {1, 1, 1},
         4.0f},
        {"scaled sphere", [](GameObject* go) { return go->AddComponent<SphereCollider>(); }, {2, 2, 2}, 4.0f},
        {"capsule across",
         [](GameObject* go) {
             auto* c = go->AddComponent<CapsuleCollider>();
             // Direction 0 lays the capsule along x. Its height includes the round ends, so it
             // reaches 4 / 2 = 2 towards the ray and is met at 3.
             c->setDirection(0);
             c->setHeight(4);
             c->setRadius(0.5f);
             return c;
         },
         {1, 1, 1},
         3.0f},
        {"upright capsule",
         [](GameObject* go) { return go->AddComponent<CapsuleCollider>(); },
         {1, 1, 1},
         4.5f},
        {"mesh cube",
         [](GameObject* go) {
             // The mesh is set while the object is inactive, so the collider is switched on with
             // its mesh already there.
             go->SetActive(false);
             auto* c = go->AddComponent<MeshCollider>();
             c->sharedMesh = Mesh::builtin("Cube");
             go->SetActive(true);
             return c;
         },
         {2, 2, 2},
         4.0f},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        go->transform()->setPosition({5, 0, 0});
        go->transform()->setLocalScale(c.scale);
        Collider* collider = c.add(go);
        RaycastHit hit;
        // ASSERT ends the test at the first shape that is missed, so the cases after it don't run.
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f)) << c.name;
        EXPECT_NEAR(hit.distance, c.expected, 2e-3f) << c.name;
        EXPECT_EQ(hit.collider, collider) << c.name;
        // Removed at once, as no frame runs between cases: the shapes share one place, and one
        // left over could be hit instead of the next.
        Object::DestroyImmediate(go);
    }
}

}  // namespace
