/*
 * Casts rays at a box and a sphere and checks what rayAgainstShape answers. Rays are written in
 * the shape's own frame, carried into the world by kPlace and answered twice: directly, and by
 * convexCast through Bullet's own ray test. Where the cast serves as a strict reference, the two
 * must agree on hit, distance and normal; at sharp edges only a looser distance check applies. A
 * capsule stands for the shapes that the direct test hands back as Other.
 */
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>

#include "engine/physics/ShapeRays.h"

using namespace engine::physics_detail;

namespace {

// Shapes as the physics world makes them: a box keeps a small margin, both are scaled, turned and moved.
std::unique_ptr<btConvexShape> turnedBox() {
    const btVector3 half(1.0f, 0.5f, 2.0f);
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet counts the margin inside a box's half extents, so the faces stay where the numbers
    // say and the expected distances need no 0.04 added.
    box->setMargin(0.04f);
    box->setLocalScaling(btVector3(2.0f, 1.0f, 0.5f));  // half extents 2, 0.5, 1
    return box;
}
std::unique_ptr<btConvexShape> scaledSphere() {
    auto sphere = std::make_unique<btSphereShape>(0.8f);
    sphere->setLocalScaling(btVector3(1.5f, 1.5f, 1.5f));  // radius 1.2
    return sphere;
}
// The turn is about a slanted axis, so no face lines up with a world axis and a mix-up of local
// and world frames changes the results.
const btTransform kPlace(btQuaternion(btVector3(1, 2, 3).normalized(), 0.7f), btVector3(3, -1, 2));

std::optional<ShapeRayHit> convexCast(const btConvexShape& shape, const btVector3& from, const btVector3& dir,
                                      btScalar length) {
    // The direction must have length one, or the fraction times length below would not be a world
    // distance.
    const btVector3 to = from + dir * length;
    btCollisionObject object;
    // The const_cast is there because Bullet takes a non-const shape pointer; the object is local
    // and the shape must outlive it.
    object.setCollisionShape(const_cast<btConvexShape*>(&shape));
    object.setWorldTransform(kPlace);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // Without this flag Bullet uses its faster, less exact subsimplex cast for convex shapes.
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &object, &shape, kPlace,
                                    result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction runs from 0 at the start to 1 at the end of the ray: 0.3 of a length of 10 is a
    // distance of 3.
    return ShapeRayHit{result.m_closestHitFraction * length, result.m_hitNormalWorld.normalized()};
}

// A hit with distance 0 means that no number was worked out for it; such a ray is checked against
// the cast alone, as the oblique one is.
struct RayCase {
    const char* name;
    bool box;
    btVector3 from, dir;  // in the shape's own frame
    btScalar length;
    bool hits;
    btScalar distance;  // expected, when it hits
    // How Bullet's convex cast answers: the same, within the box's margin (it rounds the edges by it), or
    // nothing to go by (from inside a shape).
    enum { Same, Rounded, NoReference } reference = Same;
};

TEST(ShapeRayTest, DirectHitsMatchTheConvexCast) {
    const auto box = turnedBox();
    const auto sphere = scaledSphere();
    const btScalar r = 1.2f;
    // Distances run from the start to the near face. From x = -5 to the face at -2 is 3, from y =
    // 3 down to 0.5 is 2.5, and from z = -3 to -1 is 2. The parallel and grazing rays lie just
    // either side of the half height 0.5.
    const RayCase cases[] = {
        {"box face head on", true, {-5, 0, 0}, {1, 0, 0}, 10, true, 3},
        {"box face from above", true, {0.3f, 3, 0.2f}, {0, -1, 0}, 10, true, 2.5f},
        {"box oblique", true, {-4, -3, 0.5f}, btVector3(3, 2.9f, 0).normalized(), 10, true, 0},
        {"box from behind its far face", true, {0, 0, -3}, {0, 0, 1}, 10, true, 2},
        {"box starts inside", true, {0.5f, 0.1f, 0.2f}, {1, 0, 0}, 10, false, 0, RayCase::NoReference},
        {"box pointing away", true, {-5, 0, 0}, {-1, 0, 0}, 10, false, 0},
        {"box parallel to a face, outside", true, {-5, 0.51f, 0}, {1, 0, 0}, 10, false, 0},
        {"box parallel to a face, inside its slab", true, {-5, 0.45f, 0}, {1, 0, 0}, 10, true, 3},
        {"box grazing an edge, outside", true, {-5, 0.502f, 0}, {1, 0, 0}, 10, false, 0},
        {"box grazing an edge, inside", true, {-5, 0.499f, 0}, {1, 0, 0}, 10, true, 3, RayCase::Rounded},
        {"box corner on the diagonal", true, {-5, 0.499f, 0.999f}, {1, 0, 0}, 10, true, 3, RayCase::Rounded},
        {"box just short of the face", true, {-5, 0, 0}, {1, 0, 0}, 2.99f, false, 0},
        {"box just reaching the face", true, {-5, 0, 0}, {1, 0, 0}, 3.01f, true, 3},
        {"sphere head on", false, {0, 0, -5}, {0, 0, 1}, 10, true, 5 - r},
        {"sphere off centre", false, {0.6f, -5, 0.3f}, {0, 1, 0}, 10, true, 0},
        {"sphere starts inside", false, {0.2f, 0, 0}, {1, 0, 0}, 10, false, 0, RayCase::NoReference},
        {"sphere passes by", false, {-5, r + 0.01f, 0}, {1, 0, 0}, 10, false, 0},
        {"sphere pointing away", false, {-5, 0, 0}, {-1, 0, 0}, 10, false, 0},
        {"sphere just short", false, {-5, 0, 0}, {1, 0, 0}, 5 - r - 0.01f, false, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const btConvexShape& shape = c.box ? *box : *sphere;
        // The start takes the turn and the move, the direction only the turn. Neither changes
        // lengths, so distances worked out in the shape's frame hold in the world.
        const btVector3 from = kPlace(c.from), dir = kPlace.getBasis() * c.dir;
        ShapeRayHit direct;
        const ShapeRay answer = rayAgainstShape(shape, kPlace, from, dir, c.length, direct);
        // Checked first, since Other would otherwise pass for a miss in the cases that expect
        // none.
        ASSERT_NE(answer, ShapeRay::Other);
        ASSERT_EQ(answer == ShapeRay::Hit, c.hits);
        if (c.hits && c.distance > 0) {
            EXPECT_NEAR(direct.distance, c.distance, 1e-4f);
        }
        const std::optional<ShapeRayHit> cast = convexCast(shape, from, dir, c.length);
        if (c.reference == RayCase::NoReference) continue;
        if (c.reference == RayCase::Rounded) {  // within the margin of the sharp edge, if at all
            // The cast may miss a rounded edge that the direct test hits, so a miss is accepted
            // and the normals are not compared.
            if (cast) {
                EXPECT_NEAR(cast->distance, direct.distance, 0.04f);
            }
            continue;
        }
        // From here on the cast must agree on whether there is a hit at all, misses included.
        ASSERT_EQ(cast.has_value(), c.hits);
        if (!cast) continue;
        EXPECT_NEAR(cast->distance, direct.distance, 2e-3f);
        // A dot product above 0.999 keeps the two unit normals within about 2.6 degrees of each
        // other.
        EXPECT_GT(cast->normal.dot(direct.normal), 0.999f);
        EXPECT_NEAR(direct.normal.length(), 1.0f, 1e-5f);
    }
}

TEST(ShapeRayTest, OtherShapesAreLeftToBullet) {
    btCapsuleShape capsule(0.5f, 1.0f);
    ShapeRayHit hit;
    // Other is neither hit nor miss: it tells the caller to ask Bullet instead.
    EXPECT_EQ(rayAgainstShape(capsule, kPlace, btVector3(-5, 0, 0), btVector3(1, 0, 0), 10, hit),
              ShapeRay::Other);
}

}  // namespace
