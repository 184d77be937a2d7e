/*
 * Turns the static calls of Physics into calls on the physics world of the current engine. Sphere
 * and box queries pack their geometry into a QueryShape first, and small helpers then choose the
 * form of the answer: a yes or no with one hit, a new vector, or a count of slots filled in the
 * caller's span. No world is kept here between calls: PhysicsWorld::current() is looked up each
 * time, so queries and settings need a current engine. The layer and gravity settings are
 * forwarded in the same way, while registerTypes() works on the registry it is given and needs no
 * world.
 */
#include "engine/physics/Physics.h"

#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

// A default QueryShape is already a ray with radius 0, so RaycastAll and RaycastNonAlloc can share
// this one constant.
const QueryShape kRay{};

// The kind must be set along with the radius, since a default QueryShape is a ray.
QueryShape sphere(float radius) {
    QueryShape s;
    s.kind = QueryShape::Kind::Sphere;
    s.radius = radius;
    return s;
}

// Sizes are halves: a box 2 wide, 4 high and 6 deep has halfExtents (1, 2, 3).
QueryShape box(const glm::vec3& halfExtents, const glm::quat& orientation) {
    QueryShape s;
    s.kind = QueryShape::Kind::Box;
    s.halfExtents = halfExtents;
    s.orientation = orientation;
    return s;
}

// Single rays use the world's own raycast(), which allocates nothing and accepts a null hit, so
// callers that want only a yes or no pass nullptr.
bool rayOne(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
            QueryTriggerInteraction triggers, RaycastHit* hit) {
    return PhysicsWorld::current().raycast(origin, direction, maxDistance, mask, triggers, hit);
}

// Gets the nearest hit of a swept shape by asking cast() for at most one: it writes nearest first
// and stops at the span's size, so a single slot receives the closest.
bool castOne(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
             int mask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    RaycastHit one;
    const bool found =
        PhysicsWorld::current().cast(shape, origin, direction, maxDistance, mask, triggers, {&one, 1}) == 1;
    // Copied only on success: after a miss the caller's RaycastHit is as it was before the call.
    if (found && hit) *hit = one;
    return found;
}

// The vector is new on each call, so callers that query often can save the allocation by using
// castInto() with a buffer of their own.
std::vector<RaycastHit> castAll(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                                float maxDistance, int mask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    PhysicsWorld::current().castAll(shape, origin, direction, maxDistance, mask, triggers, out);
    return out;
}

// The span's size limits the count, so a result equal to results.size() may mean that farther hits
// were left out. With 4 slots and 6 hits, the 4 nearest are written and 4 is returned. Read only
// that many slots; the rest are not part of the answer.
int castInto(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction,
             std::span<RaycastHit> results, float maxDistance, int mask, QueryTriggerInteraction triggers) {
    return static_cast<int>(
        PhysicsWorld::current().cast(shape, origin, direction, maxDistance, mask, triggers, results));
}

// The pointers own nothing, so do not keep them past the life of the colliders. PhysicsWorld lists
// overlaps in collider-creation order, so the first one need not be the closest.
std::vector<Collider*> overlapAll(const QueryShape& shape, const glm::vec3& center, int mask,
                                  QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    PhysicsWorld::current().overlapAll(shape, center, mask, triggers, out);
    return out;
}

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QTI triggers) {
    return rayOne(origin, direction, maxDistance, layerMask, triggers, nullptr);
}
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QTI triggers) {
    return rayOne(origin, direction, maxDistance, layerMask, triggers, &hit);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QTI triggers) {
    return rayOne(ray.origin, ray.direction, maxDistance, layerMask, triggers, &hit);
}
std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask, QTI triggers) {
    return castAll(kRay, origin, direction, maxDistance, layerMask, triggers);
}
int Physics::RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction,
                             std::span<RaycastHit> results, float maxDistance, int layerMask, QTI triggers) {
    return castInto(kRay, origin, direction, results, maxDistance, layerMask, triggers);
}
// The segment becomes a ray from start whose limit is the segment's length: from (0, 0, 0) to (0,
// 0, 5) the limit is 5. Equal points give a zero direction and a zero limit.
bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask, QTI triggers) {
    return rayOne(start, end - start, glm::length(end - start), layerMask, triggers, nullptr);
}
bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int layerMask,
                       QTI triggers) {
    return rayOne(start, end - start, glm::length(end - start), layerMask, triggers, &hit);
}

// A collider that the sphere already overlaps at origin comes first, at distance 0.
bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QTI triggers) {
    return castOne(sphere(radius), origin, direction, maxDistance, layerMask, triggers, &hit);
}
std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance, int layerMask,
                                               QTI triggers) {
    return castAll(sphere(radius), origin, direction, maxDistance, layerMask, triggers);
}
int Physics::SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QTI triggers) {
    return castInto(sphere(radius), origin, direction, results, maxDistance, layerMask, triggers);
}
// The box keeps its orientation along the whole sweep; center is where its middle starts.
bool Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                      RaycastHit& hit, const glm::quat& orientation, float maxDistance, int layerMask,
                      QTI triggers) {
    return castOne(box(halfExtents, orientation), center, direction, maxDistance, layerMask, triggers, &hit);
}
std::vector<RaycastHit> Physics::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                            const glm::vec3& direction, const glm::quat& orientation,
                                            float maxDistance, int layerMask, QTI triggers) {
    return castAll(box(halfExtents, orientation), center, direction, maxDistance, layerMask, triggers);
}
int Physics::BoxCastNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                             const glm::vec3& direction, std::span<RaycastHit> results,
                             const glm::quat& orientation, float maxDistance, int layerMask, QTI triggers) {
    return castInto(box(halfExtents, orientation), center, direction, results, maxDistance, layerMask,
                    triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QTI triggers) {
    return overlapAll(sphere(radius), center, layerMask, triggers);
}
// Goes to overlap() directly, since castInto() deals in RaycastHit and an overlap yields only
// colliders. A count equal to results.size() may again mean that some did not fit.
int Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                   int layerMask, QTI triggers) {
    return static_cast<int>(
        PhysicsWorld::current().overlap(sphere(radius), center, layerMask, triggers, results));
}
std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation, int layerMask, QTI triggers) {
    return overlapAll(box(halfExtents, orientation), center, layerMask, triggers);
}
int Physics::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                                std::span<Collider*> results, const glm::quat& orientation, int layerMask,
                                QTI triggers) {
    return static_cast<int>(
        PhysicsWorld::current().overlap(box(halfExtents, orientation), center, layerMask, triggers, results));
}

// The world checks the range: a layer outside 0 to 31 logs an error and changes nothing.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::current().GetIgnoreLayerCollision(layer1, layer2);
}
glm::vec3 Physics::gravity() {
    return PhysicsWorld::current().gravity();
}
// The world turns down a vector with a NaN or infinite component, logs a warning and keeps the old
// gravity.
void Physics::setGravity(const glm::vec3& g) {
    PhysicsWorld::current().setGravity(g);
}

namespace physics {

// The strings are the keys by which levels name these components, so changing one breaks the
// levels that use it, even though the C++ class may be renamed freely. A new collider type needs
// its own line here.
void registerTypes(TypeRegistry& types) {
    types.add<BoxCollider>("BoxCollider");
    types.add<SphereCollider>("SphereCollider");
    types.add<CapsuleCollider>("CapsuleCollider");
    types.add<MeshCollider>("MeshCollider");
    types.add<Rigidbody>("Rigidbody");
    types.add<WheelCollider>("WheelCollider");
}

}  // namespace physics
}  // namespace engine
