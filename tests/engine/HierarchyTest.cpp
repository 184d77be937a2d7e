/*
 * Checks transforms and object lookups in a hierarchy: placement through parents, cached world
 * values, Euler angles, sibling order and searches. Most tests build a short chain of objects,
 * change one of them and read the effect on another. World values are cached, so many tests read a
 * value, change an ancestor and read again; a missed invalidation would give the old value.
 * Expected numbers follow from local scale, then rotation, then position, applied from the child
 * upwards.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "EngineFixture.h"

using namespace engine;

namespace {

::testing::AssertionResult near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    // The tolerance is absolute and applies to each component separately, so a large error in one
    // axis cannot hide behind the others.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

GameObject* child(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    // Passing false keeps the local placement, so a new child sits exactly at its parent's origin.
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

struct Marker : Component {};
struct Other : Component {};
struct Rect : Transform {
    glm::vec2 size{100.0f, 50.0f};
};

}  // namespace

TEST_F(EngineTest, WorldPlacementComposesThroughParents) {
    Transform* p = GameObject::Create("p")->transform();
    Transform* c = child("c", p->gameObject())->transform();
    p->setPosition({10, 0, 0});
    p->setEulerAngles({0, 90, 0});
    p->setLocalScale({2, 2, 2});
    c->setLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled to 2, turned onto +X and added to the parent's x of 10.
    EXPECT_TRUE(near(c->position(), {12, 0, 0}));  // +Z turned by 90 degrees about Y is +X
    EXPECT_TRUE(near(c->forward(), {1, 0, 0}));
    EXPECT_TRUE(near(c->lossyScale(), {2, 2, 2}));
    c->setPosition({10, 0, 4});
    // This is the way back: the world offset is 4 along +Z, which is the parent's own -X after its
    // turn, and dividing by the scale of 2 gives -2.
    EXPECT_TRUE(near(c->localPosition(), {-2, 0, 0}));
    EXPECT_TRUE(near(p->InverseTransformPoint(p->TransformPoint({1, 2, 3})), {1, 2, 3}));

    // Re-parenting keeps the world placement, or the local one when asked.
    c->SetParent(nullptr, true);
    EXPECT_TRUE(near(c->position(), {10, 0, 4}));
    EXPECT_TRUE(near(c->eulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(near(c->localScale(), {2, 2, 2}));
    c->SetParent(p, false);
    EXPECT_TRUE(near(c->localPosition(), {10, 0, 4}));
    // Local (10, 0, 4) scales to (20, 0, 8). The turn sends X to -Z and Z to +X, giving (8, 0,
    // -20), and the parent adds 10 to x.
    EXPECT_TRUE(near(c->position(), {18, 0, -20}));
}

TEST_F(EngineTest, CachedWorldPlacementFollowsEveryChangeAbove) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = child("b", a->gameObject())->transform();
    Transform* c = child("c", b->gameObject())->transform();
    Transform* other = GameObject::Create("other")->transform();
    c->setLocalPosition({0, 0, 1});
    EXPECT_TRUE(near(c->position(), {0, 0, 1}));
    // Each change is read through the cache of a grandchild read just before.
    a->setPosition({5, 0, 0});
    EXPECT_TRUE(near(c->position(), {5, 0, 1}));
    b->setLocalEulerAngles({0, 90, 0});
    // The turn of the middle object swings the grandchild's offset from +Z to +X, so x becomes 5 +
    // 1.
    EXPECT_TRUE(near(c->position(), {6, 0, 0}));
    a->setLocalScale({2, 2, 2});
    EXPECT_TRUE(near(c->position(), {7, 0, 0}));
    EXPECT_TRUE(near(c->lossyScale(), {2, 2, 2}));
    a->Rotate({0, 90, 0});
    // With the turn of the middle object this makes 180 degrees, so the offset points along -Z,
    // and the scale makes it 2 long.
    EXPECT_TRUE(near(c->position(), {5, 0, -2}));
    other->setPosition({0, 10, 0});
    b->SetParent(other, false);
    // The new parent has neither turn nor scale. The middle object keeps its own 90 degrees, so
    // the offset is 1 along +X again.
    EXPECT_TRUE(near(c->position(), {1, 10, 0}));
    EXPECT_TRUE(near(c->InverseTransformPoint(c->position()), {0, 0, 0}));
    other->setLocalPosition({0, 20, 0});
    // The inverse matrix is read here without a fresh read of the position before it, so it has to
    // notice the parent's move by itself.
    EXPECT_TRUE(near(c->worldToLocalMatrix() * glm::vec4(1, 20, 0, 1), {0, 0, 0}));
}

// The world rotation and the world matrix are cached apart: a change above reaches the one read last
// even while the other has not been read since the change before.
TEST_F(EngineTest, RotationAndMatrixReadApartBothFollowChangesAbove) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* c = child("c", child("b", a->gameObject()))->transform();
    c->setLocalPosition({0, 0, 1});
    const std::uint64_t seen = c->changeCount();
    a->setLocalEulerAngles({0, 90, 0});
    EXPECT_TRUE(near(c->forward(), {1, 0, 0}));  // the rotation alone
    a->setLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(near(c->position(), {0, 0, -1}));  // the matrix alone
    EXPECT_TRUE(near(c->forward(), {0, 0, -1}));
    // Two separate changes were each followed by a read, so the count must have grown by at least
    // two.
    EXPECT_GT(c->changeCount(), seen + 1);
    a->setLocalScale({3, 3, 3});
    EXPECT_TRUE(near(c->lossyScale(), {3, 3, 3}));
    EXPECT_TRUE(near(c->position(), {0, 0, -3}));
}

TEST_F(EngineTest, ChangeCountMovesOnOnlyWhereTheWorldPlacementChanged) {
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* kid = child("kid", parent->gameObject())->transform();
    Transform* bystander = GameObject::Create("bystander")->transform();
    const std::uint64_t kidSeen = kid->changeCount(), bystanderSeen = bystander->changeCount();
    parent->setLocalPosition({1, 0, 0});
    parent->setLocalPosition({2, 0, 0});  // twice before anyone looks
    // Asks only for a larger count, not for one step per write, since the two writes had no read
    // between them.
    EXPECT_GT(kid->changeCount(), kidSeen);
    EXPECT_EQ(bystander->changeCount(), bystanderSeen);
    const std::uint64_t kidNow = kid->changeCount();
    EXPECT_EQ(kid->changeCount(), kidNow);  // reading changes nothing
    parent->setLocalPosition({3, 0, 0});
    EXPECT_GT(kid->changeCount(), kidNow);
    const std::uint64_t beforeMove = kid->changeCount();
    kid->SetParent(bystander, true);  // same world placement, but a new parent to follow
    // A holder of the old count must look again, although the position is the same, because it now
    // depends on another parent.
    EXPECT_GT(kid->changeCount(), beforeMove);
    const std::uint64_t parentSeen = parent->changeCount();
    bystander->setLocalPosition({0, 1, 0});
    // The former parent is unrelated to the bystander, so its count stays put.
    EXPECT_EQ(parent->changeCount(), parentSeen);
    // Writing the placement already held is no change, for physics to pick up or otherwise.
    const std::uint64_t still = kid->changeCount();
    bystander->setLocalPosition({0, 1, 0});
    bystander->setRotation(bystander->rotation());
    bystander->setLocalScale(bystander->localScale());
    // The world position is converted back to a local one here, and the result must still be
    // recognised as the value already held.
    kid->setPosition(kid->position());
    EXPECT_EQ(kid->changeCount(), still);
}

// The slerp of two turns about the up axis, worked in degrees, is glm's slerp of their rotations: the
// shorter way round, past the end beyond 1.
TEST(TransformEuler, YawSlerpInDegreesMatchesTheRotationsSlerp) {
    struct Case {
        float from, to, t;
    };
    // The cases cross the 0/360 seam both ways, pass several full turns and go beyond the end.
    // From 350 to 20 the difference is +30, so halfway is 365, the same heading as 5. From -30 to
    // 1000 it is -50, the short way round.
    const Case cases[] = {{10, 50, 0.25f},   {350, 20, 0.5f}, {20, 350, 0.5f},   {0, 179, 0.9f},
                          {-30, 1000, 0.3f}, {90, 100, 1.5f}, {5000, -20, 0.1f}, {45, 45, 0.5f}};
    for (const Case& k : cases) {
        const glm::quat ours = Transform::yawRotation(k.from + Transform::yawDifference(k.from, k.to) * k.t);
        const glm::quat glms = glm::slerp(Transform::yawRotation(k.from), Transform::yawRotation(k.to), k.t);
        EXPECT_TRUE(Transform::isYawOnly(ours));
        // Compares the turned forward vectors, not the quaternions, because a quaternion and its
        // negative describe the same rotation.
        EXPECT_TRUE(near(ours * glm::vec3(0, 0, 1), glms * glm::vec3(0, 0, 1)))
            << k.from << " to " << k.to << " by " << k.t;
        const float d = Transform::yawDifference(k.from, k.to);
        EXPECT_TRUE(d >= -180.0f && d <= 180.0f) << d;
    }
}

TEST_F(EngineTest, EulerAnglesRoundTripWithinZeroTo360) {
    struct Case {
        glm::vec3 in, out;
    };
    // Angles come back wrapped, so -90 reads as 270 and 370 as 10. At a pitch of 90 yaw and roll
    // turn about the same line, and the expected reading puts the whole turn into yaw.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{-90, 0, 0}, {270, 0, 0}}, {{30, 45, 60}, {30, 45, 60}},
        {{0, -10, 0}, {0, 350, 0}}, {{0, 720, 0}, {0, 0, 0}},   {{10, 370, -20}, {10, 10, 340}},
        {{90, 30, 0}, {90, 30, 0}}, {{270, 0, 0}, {270, 0, 0}}, {{0, 0, 359.5f}, {0, 0, 359.5f}},
    };
    Transform* t = GameObject::Create("t")->transform();
    for (const Case& k : cases) {
        t->setEulerAngles(k.in);
        const glm::vec3 e = t->eulerAngles();
        EXPECT_TRUE(near(e, k.out, 1e-2f)) << "in (" << k.in.x << ", " << k.in.y << ", " << k.in.z << ")";
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper bound is exclusive: a tiny negative angle must not be rounded to 360 by
            // the wrap.
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

// Turns about one or two axes skip the others: the result is still Y, then X, then Z applied in full,
// and the yaw read alone is the yaw of the full reading (looking straight up or down too).
TEST(TransformEuler, PartialTurnsMatchTheFullProductAndYawMatchesEuler) {
    // Zeros in different places reach the shortened products. Negative zero and a tiny angle test
    // the border of what counts as no turn.
    const glm::vec3 cases[] = {{0, 0, 0},     {0, 37, 0},    {-12, 0, 0},    {0, 0, 200},   {30, 45, 0},
                               {0, 45, -60},  {30, 0, 60},   {30, 45, 60},   {90, 30, 0},   {-90, 0, 15},
                               {0, -0.0f, 0}, {1e-7f, 0, 0}, {270, 720, -5}, {0, 359.9f, 0}};
    for (const glm::vec3& d : cases) {
        const glm::vec3 r = glm::radians(d);
        // The rightmost factor acts on a vector first, so roll comes first, then pitch, then yaw.
        const glm::quat full = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
                               glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                               glm::angleAxis(r.z, glm::vec3(0, 0, 1));
        const glm::quat q = Transform::fromEuler(d);
        // Compares all four components, so even the negated quaternion, though the same rotation,
        // would fail here.
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(q[i], full[i]) << d.x << ", " << d.y << ", " << d.z;
        // Equality is exact on purpose: code may mix the two readings without seeing a small jump.
        EXPECT_EQ(Transform::toEulerYaw(q), Transform::toEuler(q).y) << d.x << ", " << d.y << ", " << d.z;
    }
}

TEST_F(EngineTest, LookAtAndRotate) {
    Transform* t = GameObject::Create("t")->transform();
    t->setPosition({1, 0, 1});
    t->LookAt(glm::vec3(1, 0, 5));
    EXPECT_TRUE(near(t->forward(), {0, 0, 1}));
    t->LookAt(glm::vec3(-3, 0, 1));
    EXPECT_TRUE(near(t->forward(), {-1, 0, 0}));
    EXPECT_TRUE(near(t->up(), {0, 1, 0}));
    // The view direction is parallel to the default up axis here, so their cross product vanishes
    // and cannot supply a right axis.
    t->LookAt(glm::vec3(1, 5, 1));  // straight up: still a valid rotation
    EXPECT_TRUE(near(t->forward(), {0, 1, 0}));
    // Within a fraction of a degree of straight down it still faces the target, its right axis level.
    t->LookAt(glm::vec3(1.0001f, -10, 1.0001f));
    EXPECT_TRUE(near(t->forward(), glm::normalize(glm::vec3(0.0001f, -10, 0.0001f))));
    EXPECT_NEAR(t->right().y, 0.0f, 1e-5f);
    // The target is off by the same amount in x and z, which is a heading of 45 degrees.
    EXPECT_NEAR(Transform::toEulerYaw(t->rotation()), 45.0f, 1e-2f);

    t->setRotation(glm::quat(1, 0, 0, 0));
    t->Rotate({0, 90, 0});
    t->Rotate({90, 0, 0});  // about its own right axis, now world -Z
    EXPECT_TRUE(near(t->forward(), {0, -1, 0}));
    t->setRotation(glm::quat(1, 0, 0, 0));
    t->Rotate({0, 90, 0});
    t->Rotate({90, 0, 0}, Space::World);
    // After the first turn forward lies on world X, so turning about that axis leaves it alone and
    // moves up from +Y to +Z.
    EXPECT_TRUE(near(t->forward(), {1, 0, 0}));
    EXPECT_TRUE(near(t->up(), {0, 0, 1}));
}

TEST_F(EngineTest, SiblingOrderAndCycleRefusal) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = child("a", p);
    GameObject* b = child("b", p);
    GameObject* c = child("c", p);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // An index past the end means the last place. The order goes from c, a, b to c, b, a.
    a->transform()->SetSiblingIndex(99);
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);

    LogCapture log;
    // Accepting this would close a loop, with the parent below its own child. The call is refused
    // with a log message and the object stays a root.
    p->transform()->SetParent(a->transform());
    EXPECT_TRUE(log.contains("descendant"));
    EXPECT_EQ(p->transform()->parent(), nullptr);
}

TEST_F(EngineTest, FindByNamePathAndTag) {
    GameObject* ui = GameObject::Create("UIRoot");
    GameObject* canvas = child("Canvas", ui);
    GameObject* window = child("WT_WINDOW", canvas);
    GameObject* hidden = child("Hidden", canvas);
    window->setTag("Window");
    hidden->setTag("Window");
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("UIRoot/Canvas/WT_WINDOW"), window);
    EXPECT_EQ(GameObject::Find("/UIRoot/Canvas"), canvas);
    EXPECT_EQ(GameObject::Find("WT_WINDOW"), window);
    EXPECT_EQ(GameObject::Find("Canvas/WT_WINDOW"), nullptr);  // a path starts at a root
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);            // only active objects
    // A search from a transform takes a path relative to it and, unlike the global one, also finds
    // inactive objects.
    EXPECT_EQ(ui->transform()->Find("Canvas/Hidden"), hidden->transform());
    EXPECT_EQ(GameObject::FindWithTag("Window"), window);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Window").size(), 1u);
    canvas->SetActive(false);
    // The window's own flag is untouched; an inactive ancestor is enough to hide it.
    EXPECT_EQ(GameObject::Find("UIRoot/Canvas/WT_WINDOW"), nullptr);
}

TEST_F(EngineTest, ComponentLookupsInChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = child("mid", root);
    GameObject* leaf = child("leaf", mid);
    auto* rootMarker = root->AddComponent<Marker>();
    auto* leafMarker = leaf->AddComponent<Marker>();
    auto* midOther = mid->AddComponent<Other>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), midOther);
    // The search starts at the object itself and lists a parent before its children.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{rootMarker, leafMarker}));
    EXPECT_EQ(leaf->GetComponentInParent<Other>(), midOther);
    EXPECT_EQ(leafMarker->GetComponentInParent<Marker>(), leafMarker);
    EXPECT_EQ(root->GetComponent<Transform>(), root->transform());
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The component sits on the object just switched off, so the default search passes it over.
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
}

TEST_F(EngineTest, SpecialisedTransformTakesThePlaceOfThePlainOne) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = child("go", parent);
    GameObject* kid = child("kid", go);
    go->transform()->setLocalPosition({1, 2, 3});
    go->transform()->SetSiblingIndex(0);
    GameObject::Create("sibling")->transform()->SetParent(parent->transform(), false);
    go->transform()->SetAsLastSibling();

    // Adding a type derived from Transform replaces the existing transform. Placement, parent,
    // sibling index and children have to move over to the new one, and the checks below fetch the
    // transform again after this call.
    Rect* rect = go->AddComponent<Rect>();
    EXPECT_EQ(go->transform(), rect);
    EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(rect->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(rect->parent(), parent->transform());
    EXPECT_EQ(rect->GetSiblingIndex(), 1);
    // The child's link must point at the new transform, or its world placement would follow the
    // replaced one.
    EXPECT_EQ(kid->transform()->parent(), rect);
    EXPECT_EQ(GameObject::Find("parent/go/kid"), kid);
}
