#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/ShapeRays.h"

namespace engine {
namespace {

bool passes(const ColliderEntry& e, int mask, QueryTriggerInteraction triggers) {
    if (!e.inBullet || !e.collider->isActiveAndEnabled()) return false;
    if (!inMask(e.collider->gameObject()->layer(), mask)) return false;
    return !(e.collider->isTrigger && triggers == QueryTriggerInteraction::Ignore);
}

const ColliderEntry* proxyEntry(const btBroadphaseProxy* proxy) {
    return entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Sight and aim rays start inside their own tank: a ray ignores a solid it starts in.
bool startsInside(const ColliderEntry& e, const btVector3& p) {
    const btVector3 local = e.object->getWorldTransform().invXform(p);
    switch (e.shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(e.shape.get())->getHalfExtentsWithMargin();
            return std::abs(local.x()) < h.x() && std::abs(local.y()) < h.y() && std::abs(local.z()) < h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return local.length() < static_cast<const btSphereShape*>(e.shape.get())->getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* c = static_cast<const btCapsuleShape*>(e.shape.get());
            btVector3 axis(0, 0, 0);  // the nearest point of the core segment
            const int up = c->getUpAxis();
            axis[up] = std::clamp(local[up], -c->getHalfHeight(), c->getHalfHeight());
            return (local - axis).length() < c->getRadius();
        }
        default:
            return false;
    }
}

RaycastHit makeHit(const ColliderEntry& e, const glm::vec3& point, const btVector3& normal, float distance) {
    RaycastHit h;
    h.point = point;
    h.normal = normal.fuzzyZero() ? glm::vec3(0.0f) : gl(normal.normalized());
    h.distance = distance;
    h.collider = e.collider;
    h.transform = e.collider->transform();
    h.rigidbody = e.collider->attachedRigidbody();
    return h;
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    btVector3 from;
    glm::vec3 origin, direction;
    float length = 0;
    int mask = -1;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    std::vector<RaycastHit>* out = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* e = proxyEntry(proxy);
        return e && wants(*e);
    }
    bool wants(const ColliderEntry& e) const { return passes(e, mask, triggers) && !startsInside(e, from); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const float d = r.m_hitFraction * length;
        out->push_back(makeHit(*entryOf(r.m_collisionObject), origin + direction * d, n, d));
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep going: every hit is wanted
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    float length = 0;
    int mask = -1;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    const std::vector<const ColliderEntry*>* skip = nullptr;
    std::vector<RaycastHit>* out = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* e = proxyEntry(proxy);
        return e && passes(*e, mask, triggers) && std::find(skip->begin(), skip->end(), e) == skip->end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        out->push_back(
            makeHit(*entryOf(r.m_hitCollisionObject), gl(r.m_hitPointLocal), n, r.m_hitFraction * length));
        return m_closestHitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    int mask = -1;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    std::vector<const ColliderEntry*>* found = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* e = proxyEntry(proxy);
        return e && passes(*e, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const ColliderEntry* e = entryOf(w0->getCollisionObject());
        if (!e) e = entryOf(w1->getCollisionObject());
        if (e && std::find(found->begin(), found->end(), e) == found->end()) found->push_back(e);
        return 0;
    }
};

// A segment as the walk of a query tree tests it: its own box first, which turns most nodes away at a
// fraction of the slab test's cost, then the slab test. A short segment's box is nearly as tight as the
// slab test, so within a tree only the leaves, whose shapes cost far more to test, get the slab test.
struct Segment {
    static constexpr btScalar kShort = 4;

    btVector3 from, inverse;
    btScalar length = 0;
    btDbvtVolume box;

    Segment(const btVector3& a, const btVector3& b) : from(a) {
        const btVector3 dir = (b - a).normalized();
        for (int i = 0; i < 3; ++i) inverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
        length = dir.dot(b - a);
        btVector3 lo = a, hi = a;
        lo.setMin(b);
        hi.setMax(b);
        box = btDbvtVolume::FromMM(lo, hi);
    }
    // The slab test, after the box test.
    bool crosses(const btDbvtVolume& v) const {
        btScalar enter = 0, leave = length;
        for (int i = 0; i < 3; ++i) {
            const btScalar t1 = (v.Mins()[i] - from[i]) * inverse[i],
                           t2 = (v.Maxs()[i] - from[i]) * inverse[i];
            enter = std::max(enter, std::min(t1, t2));
            leave = std::min(leave, std::max(t1, t2));
        }
        return enter <= leave;
    }
};

// Visits the entries of one tree whose boxes the segment crosses. A node goes on the stack only once
// its box meets the segment's.
template <class Visit>
void crossedLeaves(const btDbvtNode* root, const Segment& s, Visit& visit) {
    if (!Intersect(root->volume, s.box)) return;
    constexpr int kDepth = 64;
    const btDbvtNode* stack[kDepth];
    int n = 0;
    stack[n++] = root;
    while (n > 0) {
        const btDbvtNode* node = stack[--n];
        if (node->isleaf()) {
            if (s.crosses(node->volume)) visit(*static_cast<ColliderEntry*>(node->data));
            continue;
        }
        if (s.length > Segment::kShort && !s.crosses(node->volume)) continue;
        for (const btDbvtNode* child : node->childs) {
            if (!Intersect(child->volume, s.box)) continue;
            if (n < kDepth)
                stack[n++] = child;
            else  // deeper than any tree of a level: go on below this node on the call stack
                crossedLeaves(child, s, visit);
        }
    }
}

// Visits the entries in the query trees of the mask's layers whose boxes the segment crosses.
template <class Visit>
void segmentLeaves(const PhysicsWorld::Impl& I, int mask, const btVector3& from, const btVector3& to,
                   Visit visit) {
    const Segment s(from, to);
    for (std::uint32_t layers = static_cast<std::uint32_t>(mask) & I.filledLayers; layers != 0;
         layers &= layers - 1)
        crossedLeaves(I.layerTrees[static_cast<std::size_t>(std::countr_zero(layers))].m_root, s, visit);
}

// Nearest first, one hit per collider.
void nearestFirst(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.collider != b.collider ? a.collider < b.collider : a.distance < b.distance;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
               hits.end());
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

bool usable(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    return finite(origin) && finite(direction) && glm::dot(direction, direction) > 1e-12f &&
           maxDistance >= 0 && !std::isnan(maxDistance);
}

}  // namespace

void PhysicsWorld::castAll(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           std::vector<RaycastHit>& out) {
    out.clear();
    if (!usable(origin, direction, maxDistance)) return;
    Impl& I = *impl_;
    I.syncChanged();
    const glm::vec3 dir = glm::normalize(direction);
    const float length = std::min(maxDistance, kFarthest);
    if (shape.kind == QueryShape::Kind::Ray) {
        if (length <= 0) return;
        RayCollector rays;
        rays.from = bt(origin);
        rays.origin = origin;
        rays.direction = dir;
        rays.length = length;
        rays.mask = layerMask;
        rays.triggers = triggers;
        rays.out = &out;
        rays.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        const btVector3 to = bt(origin + dir * length);
        const btVector3 unit = bt(dir);
        segmentLeaves(I, layerMask, rays.from, to, [&](const ColliderEntry& e) {
            if (!rays.wants(e)) return;
            ShapeRayHit direct;
            const ShapeRay answer =
                rayAgainstShape(*e.shape, e.object->getWorldTransform(), rays.from, unit, length, direct);
            if (answer == ShapeRay::Hit)
                out.push_back(makeHit(e, origin + dir * direct.distance, direct.normal, direct.distance));
            else if (answer == ShapeRay::Other)
                btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), rays.from),
                                                btTransform(btMatrix3x3::getIdentity(), to), e.object.get(),
                                                e.shape.get(), e.object->getWorldTransform(), rays);
        });
        return nearestFirst(out);
    }
    // Shapes overlapping the start are hits at distance 0; the sweep reports the rest.
    static thread_local std::vector<const ColliderEntry*> overlapping;
    overlapping.clear();
    btConvexShape* query = nullptr;
    if (shape.kind == QueryShape::Kind::Sphere) {
        if (!(shape.radius >= 0) || !std::isfinite(shape.radius)) return;
        I.querySphere.setUnscaledRadius(shape.radius);
        query = &I.querySphere;
    } else {
        if (!finite(shape.halfExtents) || glm::any(glm::lessThan(shape.halfExtents, glm::vec3(0.0f))) ||
            !finite(shape.orientation))
            return;
        I.queryBox.setLocalScaling(bt(glm::max(shape.halfExtents, glm::vec3(1e-4f))));
        query = &I.queryBox;
    }
    const btQuaternion rotation = shape.kind == QueryShape::Kind::Box ? bt(glm::normalize(shape.orientation))
                                                                      : btQuaternion::getIdentity();
    const btTransform start(rotation, bt(origin));
    I.queryObject.setCollisionShape(query);
    I.queryObject.setWorldTransform(start);
    OverlapCollector overlaps;
    overlaps.mask = layerMask;
    overlaps.triggers = triggers;
    overlaps.found = &overlapping;
    I.world.contactTest(&I.queryObject, overlaps);
    for (const ColliderEntry* e : overlapping) out.push_back(makeHit(*e, origin, bt(-dir), 0.0f));
    if (length > 0) {
        SweepCollector sweep;
        sweep.length = length;
        sweep.mask = layerMask;
        sweep.triggers = triggers;
        sweep.skip = &overlapping;
        sweep.out = &out;
        I.world.convexSweepTest(query, start, btTransform(rotation, bt(origin + dir * length)), sweep);
    }
    nearestFirst(out);
}

std::size_t PhysicsWorld::cast(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                               std::span<RaycastHit> out) {
    if (out.empty()) return 0;
    castAll(shape, origin, direction, maxDistance, layerMask, triggers, impl_->scratch);
    const std::size_t n = std::min(out.size(), impl_->scratch.size());
    std::copy_n(impl_->scratch.begin(), n, out.begin());
    return n;
}

void PhysicsWorld::overlapAll(const QueryShape& shape, const glm::vec3& center, int layerMask,
                              QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    out.clear();
    impl_->scratch.clear();
    castAll(shape, center, glm::vec3(0, 0, 1), 0.0f, layerMask, triggers, impl_->scratch);
    for (auto& h : impl_->scratch) out.push_back(h.collider);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

std::size_t PhysicsWorld::overlap(const QueryShape& shape, const glm::vec3& center, int layerMask,
                                  QueryTriggerInteraction triggers, std::span<Collider*> out) {
    static thread_local std::vector<Collider*> all;
    overlapAll(shape, center, layerMask, triggers, all);
    const std::size_t n = std::min(out.size(), all.size());
    std::copy_n(all.begin(), n, out.begin());
    return n;
}

bool PhysicsWorld::raycastOne(const Collider& collider, const glm::vec3& origin, const glm::vec3& direction,
                              float maxDistance, RaycastHit& hit) {
    ColliderEntry* e = collider.entry_;
    if (!e || !usable(origin, direction, maxDistance) || maxDistance <= 0) return false;
    impl_->sync(*e);
    if (!e->inBullet || startsInside(*e, bt(origin))) return false;
    const glm::vec3 dir = glm::normalize(direction);
    const float length = std::min(maxDistance, kFarthest);
    const btVector3 from = bt(origin), to = bt(origin + dir * length);
    ShapeRayHit direct;
    const ShapeRay answer =
        rayAgainstShape(*e->shape, e->object->getWorldTransform(), from, bt(dir), length, direct);
    if (answer == ShapeRay::Hit)
        hit = makeHit(*e, origin + dir * direct.distance, direct.normal, direct.distance);
    if (answer != ShapeRay::Other) return answer == ShapeRay::Hit;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), e->object.get(),
                                    e->shape.get(), e->object->getWorldTransform(), result);
    if (!result.hasHit()) return false;
    const float d = result.m_closestHitFraction * length;
    hit = makeHit(*e, origin + dir * d, result.m_hitNormalWorld, d);
    return true;
}

}  // namespace engine
