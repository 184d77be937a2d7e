#include "engine/physics/ShapeRays.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics_detail {
namespace {

// The slab test in the box's own frame: the ray is inside the box between the last slab it enters and
// the first it leaves; the face of the last entered slab is the one it meets.
ShapeRay rayAgainstBox(const btBoxShape& box, const btTransform& at, const btVector3& from,
                       const btVector3& dir, btScalar length, ShapeRayHit& hit) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 o = at.invXform(from);
    const btVector3 d = at.getBasis().transpose() * dir;
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int face = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < btScalar(1e-12)) {  // parallel to this slab: inside it or never
            if (std::abs(o[i]) > half[i]) return ShapeRay::Miss;
            continue;
        }
        const btScalar inv = 1 / d[i];
        btScalar near = (-half[i] - o[i]) * inv, far = (half[i] - o[i]) * inv;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            face = i;
            side = d[i] > 0 ? -1 : 1;
        }
        leave = std::min(leave, far);
    }
    if (face < 0 || enter < 0 || enter > leave || !(enter < length)) return ShapeRay::Miss;
    hit.distance = enter;
    hit.normal = at.getBasis().getColumn(face) * side;
    return ShapeRay::Hit;
}

ShapeRay rayAgainstSphere(const btSphereShape& sphere, const btVector3& center, const btVector3& from,
                          const btVector3& dir, btScalar length, ShapeRayHit& hit) {
    const btScalar r = sphere.getRadius();
    const btVector3 m = from - center;
    const btScalar b = m.dot(dir), c = m.length2() - r * r;
    if (c < 0 || r <= 0) return ShapeRay::Miss;  // starts inside, or no sphere to meet
    const btScalar disc = b * b - c;
    if (b > 0 || disc < 0) return ShapeRay::Miss;
    const btScalar t = -b - std::sqrt(disc);
    if (!(t < length)) return ShapeRay::Miss;
    hit.distance = std::max(t, btScalar(0));
    hit.normal = (m + dir * hit.distance).normalized();
    return ShapeRay::Hit;
}

}  // namespace

ShapeRay rayAgainstShape(const btCollisionShape& shape, const btTransform& at, const btVector3& from,
                         const btVector3& dir, btScalar length, ShapeRayHit& hit) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return rayAgainstBox(static_cast<const btBoxShape&>(shape), at, from, dir, length, hit);
        case SPHERE_SHAPE_PROXYTYPE:
            return rayAgainstSphere(static_cast<const btSphereShape&>(shape), at.getOrigin(), from, dir,
                                    length, hit);
        default:
            return ShapeRay::Other;
    }
}

}  // namespace engine::physics_detail
