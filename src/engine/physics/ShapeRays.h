// Rays against boxes and spheres, worked out directly instead of through Bullet's convex cast.
#pragma once
#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

struct ShapeRayHit {
    btScalar distance = 0;  // along the ray from its start
    btVector3 normal;       // the shape's outward normal where the ray meets it, in world space
};

enum class ShapeRay {
    Other,  // not a box or a sphere: the caller asks Bullet
    Miss,
    Hit,
};

// The first point where a ray from `from` along the unit vector `dir` meets a box or sphere shape placed
// at `at`, nearer than `length`. A ray that starts inside the shape misses it, as all rays do; a box has
// its sharp edges, the size its collider gives it.
ShapeRay rayAgainstShape(const btCollisionShape& shape, const btTransform& at, const btVector3& from,
                         const btVector3& dir, btScalar length, ShapeRayHit& hit);

}  // namespace engine::physics_detail
