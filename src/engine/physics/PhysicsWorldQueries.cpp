#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/ShapeRays.h"

namespace engine {
namespace {

bool passes(const ColliderEntry& e, int mask, QueryTriggerInteraction triggers) {
    if (!e.inWorld || !e.collider->isActiveAndEnabled()) return false;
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
    h.rigidbody = bodyOf(e);
    return h;
}

// A ray from `from` along the unit vector `unit` to `to`, `length` further on.
struct RaySpan {
    btVector3 from, to, unit;
    btScalar length = 0;
};

// Where the ray meets the entry's shape nearer than `reach` (at most the ray's length): worked out
// directly for boxes and spheres, by Bullet along the whole ray for the other shapes. The nearest hit.
bool rayAgainstEntry(const ColliderEntry& e, const RaySpan& ray, btScalar reach, ShapeRayHit& hit) {
    const btTransform& at = e.object->getWorldTransform();
    const ShapeRay answer = rayAgainstShape(*e.shape, at, ray.from, ray.unit, reach, hit);
    if (answer != ShapeRay::Other) return answer == ShapeRay::Hit;
    btCollisionWorld::ClosestRayResultCallback nearest(ray.from, ray.to);
    nearest.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), ray.from),
                                    btTransform(btMatrix3x3::getIdentity(), ray.to), e.object.get(),
                                    e.shape.get(), at, nearest);
    if (!nearest.hasHit()) return false;
    hit.distance = nearest.m_closestHitFraction * ray.length;
    hit.normal = nearest.m_hitNormalWorld;
    return true;
}

// A box's own ray test misses a ray that starts inside it (the ray enters its last slab behind the
// start), so only the other shapes are asked where the ray starts.
bool rayWants(const ColliderEntry& e, const btVector3& from, int mask, QueryTriggerInteraction triggers) {
    if (!passes(e, mask, triggers)) return false;
    return e.shape->getShapeType() == BOX_SHAPE_PROXYTYPE || !startsInside(e, from);
}

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    float length = 0;
    int mask = -1;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    const std::vector<const ColliderEntry*>* skip = nullptr;
    std::vector<RaycastHit>* out = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* e = proxyEntry(proxy);
        return e && wants(*e);
    }
    bool wants(const ColliderEntry& e) const {
        return passes(e, mask, triggers) && std::find(skip->begin(), skip->end(), &e) == skip->end();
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

// A box that the walk of a query tree tests node boxes against, all three axes at once where the
// machine has four-wide lanes.
class WalkBox {
public:
    void set(const btVector3& lo, const btVector3& hi) {
#if defined(__SSE2__)
        lo_ = _mm_setr_ps(lo.x(), lo.y(), lo.z(), 0);
        hi_ = _mm_setr_ps(hi.x(), hi.y(), hi.z(), 0);
#else
        box_ = btDbvtVolume::FromMM(lo, hi);
#endif
    }
    bool meets(const btDbvtVolume& v) const {
#if defined(__SSE2__)
        // The fourth lane of a Bullet vector is not kept: only the first three count.
        const __m128 apart = _mm_or_ps(_mm_cmplt_ps(hi_, _mm_loadu_ps(&v.Mins()[0])),
                                       _mm_cmplt_ps(_mm_loadu_ps(&v.Maxs()[0]), lo_));
        return (_mm_movemask_ps(apart) & 7) == 0;
#else
        return Intersect(v, box_);
#endif
    }

private:
#if defined(__SSE2__)
    __m128 lo_, hi_;
#else
    btDbvtVolume box_;
#endif
};

// A segment as the walk of the query trees tests it: its own box first, which turns most nodes away at
// a fraction of the slab test's cost, then the slab test. A short segment's box is nearly as tight as
// the slab test, so within a tree only the leaves, whose shapes cost far more to test, get the slab
// test.
struct Segment {
    static constexpr btScalar kShort = 4;

    btVector3 from, unit;
    btScalar length = 0;
    WalkBox box;

    explicit Segment(const RaySpan& ray) : from(ray.from), unit(ray.unit), length(ray.length) {
        boxTo(ray.to);
    }
    // A little past a hit at `distance` along the ray: shapes met no farther than the hit, on a tie too,
    // lie nearer than that, rounding included.
    static btScalar past(btScalar distance) { return distance + kSlack * (1 + distance); }
    // Ends the segment at `end` along the ray, if that is shorter.
    void cut(const RaySpan& ray, btScalar end) {
        if (end >= length) return;
        length = end;
        boxTo(ray.from + ray.unit * end);
    }
    // The slab test, after the box test. Most short rays never get that far: the inverse of the
    // direction is worked out at the first.
    bool crosses(const btDbvtVolume& v) const {
        if (!inverted) {
            for (int i = 0; i < 3; ++i) inverse[i] = unit[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / unit[i];
            inverted = true;
        }
        btScalar enter = 0, leave = length;
        for (int i = 0; i < 3; ++i) {
            const btScalar t1 = (v.Mins()[i] - from[i]) * inverse[i],
                           t2 = (v.Maxs()[i] - from[i]) * inverse[i];
            enter = std::max(enter, std::min(t1, t2));
            leave = std::min(leave, std::max(t1, t2));
        }
        return enter <= leave;
    }

private:
    static constexpr btScalar kSlack = btScalar(1e-4);

    mutable btVector3 inverse;
    mutable bool inverted = false;

    void boxTo(const btVector3& to) {
        btVector3 lo = from, hi = from;
        lo.setMin(to);
        hi.setMax(to);
        box.set(lo, hi);
    }
};

constexpr int kWalkDepth = 80;

// Bits of the query trees: every one, the kinematic triggers' of every layer, and those of a mask's
// layers (each layer's tree and that of its kinematic triggers).
constexpr std::uint64_t kAllTrees = ~std::uint64_t{0}, kKinematicTrees = kAllTrees << 32;
std::uint64_t treesOf(int mask) {
    const std::uint64_t layers = static_cast<std::uint32_t>(mask);
    return layers | layers << 32;
}

// Puts on the stack the roots of the filled trees of `trees` whose boxes meet `box`; returns how many.
int pushRoots(const PhysicsWorld::Impl& I, std::uint64_t trees, const WalkBox& box,
              const btDbvtNode** stack) {
    static_assert(kWalkDepth >= 64, "room for the roots of every tree");
    int n = 0;
    for (trees &= I.filledLayers; trees != 0; trees &= trees - 1) {
        const btDbvtNode* root = I.layerTrees[static_cast<std::size_t>(std::countr_zero(trees))].m_root;
        if (box.meets(root->volume)) stack[n++] = root;
    }
    return n;
}

// Visits the entries below the `n` nodes on the stack (room for kWalkDepth) whose boxes the segment
// crosses; the nodes' own boxes meet the segment's. The walk goes down into a child whose box meets the
// segment's and keeps the other on the stack when that meets it too. The visit may cut the segment
// short, which spares the rest of the walk what lies beyond.
template <class Visit>
void crossedLeaves(const btDbvtNode** stack, int n, const Segment& s, Visit& visit) {
    while (n > 0) {
        const btDbvtNode* node = stack[--n];
        while (node) {
            if (node->isleaf()) {
                if (s.crosses(node->volume)) visit(*static_cast<ColliderEntry*>(node->data));
                break;
            }
            if (s.length > Segment::kShort && !s.crosses(node->volume)) break;
            const btDbvtNode* first = node->childs[0];
            const btDbvtNode* second = node->childs[1];
            if (!s.box.meets(first->volume)) first = nullptr;
            if (!s.box.meets(second->volume)) second = nullptr;
            if (first && second) {
                if (n < kWalkDepth) {
                    stack[n++] = second;
                } else {  // deeper than any tree of a level: go on below it on the call stack
                    const btDbvtNode* more[kWalkDepth] = {second};
                    crossedLeaves(more, 1, s, visit);
                }
            }
            node = first ? first : second;
        }
    }
}

// Visits the entries in the query trees of the mask's layers whose boxes the segment crosses, in one
// walk of all their trees.
template <class Visit>
void segmentLeaves(const PhysicsWorld::Impl& I, int mask, const Segment& s, Visit visit) {
    const btDbvtNode* stack[kWalkDepth];
    crossedLeaves(stack, pushRoots(I, treesOf(mask), s.box, stack), s, visit);
}

// Visits the entries below the `n` nodes on the stack (room for kWalkDepth) whose boxes meet `box`.
template <class Visit>
void boxedLeaves(const btDbvtNode** stack, int n, const WalkBox& box, Visit& visit) {
    while (n > 0) {
        const btDbvtNode* node = stack[--n];
        if (node->isleaf()) {
            visit(*static_cast<ColliderEntry*>(node->data));
            continue;
        }
        for (const btDbvtNode* child : node->childs) {
            if (!box.meets(child->volume)) continue;
            if (n < kWalkDepth) {
                stack[n++] = child;
            } else {  // deeper than any tree of a level: go on below it on the call stack
                const btDbvtNode* more[kWalkDepth] = {child};
                boxedLeaves(more, 1, box, visit);
            }
        }
    }
}

// Visits the entries in the query trees named by the bits of `trees` whose boxes meet the box from `lo`
// to `hi`.
template <class Visit>
void boxLeaves(const PhysicsWorld::Impl& I, std::uint64_t trees, const btVector3& lo, const btVector3& hi,
               Visit visit) {
    WalkBox box;
    box.set(lo, hi);
    const btDbvtNode* stack[kWalkDepth];
    boxedLeaves(stack, pushRoots(I, trees, box, stack), box, visit);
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

// The direction as glm::normalize gives it; one of length 1 (a ground check's down) is taken as it is,
// which is what the division would give.
glm::vec3 unit(const glm::vec3& direction) {
    const float length2 = glm::dot(direction, direction);
    return length2 == 1.0f ? direction : direction * (1.0f / std::sqrt(length2));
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
    const glm::vec3 dir = unit(direction);
    const float length = std::min(maxDistance, kFarthest);
    if (shape.kind == QueryShape::Kind::Ray) {
        if (length <= 0) return;
        const RaySpan ray{bt(origin), bt(origin + dir * length), bt(dir), length};
        segmentLeaves(I, layerMask, Segment(ray), [&](const ColliderEntry& e) {
            ShapeRayHit hit;
            if (rayWants(e, ray.from, layerMask, triggers) && rayAgainstEntry(e, ray, length, hit))
                out.push_back(makeHit(e, origin + dir * hit.distance, hit.normal, hit.distance));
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
    // The kinematic triggers, outside Bullet's world, come from the query trees and are tested one by
    // one as Bullet tests its candidates.
    const btTransform end(rotation, bt(origin + dir * length));
    btVector3 lo, hi, endLo, endHi;
    query->getAabb(start, lo, hi);
    query->getAabb(end, endLo, endHi);
    const std::uint64_t kinematicTrees = treesOf(layerMask) & kKinematicTrees;
    boxLeaves(I, kinematicTrees, lo - Impl::slack(), hi + Impl::slack(), [&](ColliderEntry& e) {
        if (passes(e, layerMask, triggers)) I.world.contactPairTest(&I.queryObject, e.object.get(), overlaps);
    });
    for (const ColliderEntry* e : overlapping) out.push_back(makeHit(*e, origin, bt(-dir), 0.0f));
    if (length > 0) {
        SweepCollector sweep;
        sweep.length = length;
        sweep.mask = layerMask;
        sweep.triggers = triggers;
        sweep.skip = &overlapping;
        sweep.out = &out;
        I.world.convexSweepTest(query, start, end, sweep);
        lo.setMin(endLo);
        hi.setMax(endHi);
        boxLeaves(I, kinematicTrees, lo - Impl::slack(), hi + Impl::slack(), [&](ColliderEntry& e) {
            if (sweep.wants(e))
                btCollisionWorld::objectQuerySingle(query, start, end, e.object.get(), e.shape.get(),
                                                    e.object->getWorldTransform(), sweep, 0);
        });
    }
    nearestFirst(out);
}

std::size_t PhysicsWorld::cast(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                               std::span<RaycastHit> out) {
    if (out.empty()) return 0;
    if (shape.kind == QueryShape::Kind::Ray && out.size() == 1)
        return raycast(origin, direction, maxDistance, layerMask, triggers, out.data()) ? 1 : 0;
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

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    if (!usable(origin, direction, maxDistance)) return false;
    Impl& I = *impl_;
    I.syncChanged();
    const glm::vec3 dir = unit(direction);
    const float length = std::min(maxDistance, kFarthest);
    if (length <= 0) return false;
    const RaySpan ray{bt(origin), bt(origin + dir * length), bt(dir), length};
    Segment s(ray);
    // The nearest hit so far, the lower instance id on a tie; each one cuts the ray short.
    const ColliderEntry* best = nullptr;
    ShapeRayHit nearest;
    btScalar reach = length;
    segmentLeaves(I, layerMask, s, [&](const ColliderEntry& e) {
        ShapeRayHit h;
        if (!rayWants(e, ray.from, layerMask, triggers) || !rayAgainstEntry(e, ray, reach, h)) return;
        if (best && (h.distance > nearest.distance ||
                     (h.distance == nearest.distance &&
                      e.collider->GetInstanceID() > best->collider->GetInstanceID())))
            return;
        best = &e;
        nearest = h;
        reach = std::min(reach, Segment::past(h.distance));
        s.cut(ray, reach);
    });
    if (best && hit) *hit = makeHit(*best, origin + dir * nearest.distance, nearest.normal, nearest.distance);
    return best != nullptr;
}

bool PhysicsWorld::raycastOne(const Collider& collider, const glm::vec3& origin, const glm::vec3& direction,
                              float maxDistance, RaycastHit& hit) {
    ColliderEntry* e = collider.entry_;
    if (!e || !usable(origin, direction, maxDistance) || maxDistance <= 0) return false;
    impl_->sync(*e);
    if (!e->inWorld || startsInside(*e, bt(origin))) return false;
    const glm::vec3 dir = unit(direction);
    const float length = std::min(maxDistance, kFarthest);
    const RaySpan ray{bt(origin), bt(origin + dir * length), bt(dir), length};
    ShapeRayHit h;
    if (!rayAgainstEntry(*e, ray, length, h)) return false;
    hit = makeHit(*e, origin + dir * h.distance, h.normal, h.distance);
    return true;
}

namespace {

// Whether the kinematic trigger `t` and `other` touch, by Bullet's test of the pair: a contact at no
// distance or deeper counts, as the step reads the contacts of the pairs in its world.
bool touchingByBullet(btCollisionWorld& world, const ColliderEntry& t, const ColliderEntry& other) {
    btVector3 lo, hi;
    PhysicsWorld::Impl::exactBox(other, lo, hi);
    if (!TestAabbAgainstAabb2(t.lo, t.hi, lo, hi)) return false;
    struct Touch : btCollisionWorld::ContactResultCallback {
        bool touching = false;
        btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            touching = touching || p.getDistance() <= 0;
            return 0;
        }
    } touch;
    world.contactPairTest(t.object.get(), other.object.get(), touch);
    return touch.touching;
}

}  // namespace

void PhysicsWorld::Impl::meetKinematicTriggers(ColliderEntry& e) {
    const auto list = [](ColliderEntry& t, ColliderEntry& other) {
        if (std::find(t.near.begin(), t.near.end(), &other) == t.near.end()) t.near.push_back(&other);
    };
    const btDbvtVolume& v = e.leafBox;
    if (!e.kinematicTrigger) {
        boxLeaves(*this, kKinematicTrees, v.Mins(), v.Maxs(), [&](ColliderEntry& t) { list(t, e); });
        return;
    }
    e.near.clear();
    boxLeaves(*this, kAllTrees, v.Mins(), v.Maxs(), [&](ColliderEntry& other) {
        if (&other == &e) return;
        e.near.push_back(&other);
        if (other.kinematicTrigger) list(other, e);
    });
}

void PhysicsWorld::Impl::pairKinematicTriggers() {
    // One whose isTrigger was cleared goes into Bullet's world, which pairs it from now on.
    for (std::size_t i = 0; i < kinematicTriggers.size();) {
        ColliderEntry& e = *kinematicTriggers[i];
        if (e.collider->isTrigger == e.trigger) {
            ++i;
            continue;
        }
        takeTrigger(e);
        enter(e);
    }
    for (ColliderEntry* t : kinematicTriggers) {
        if (!t->collider->isActiveAndEnabled()) continue;
        const btDbvtVolume& leaf = t->leafBox;
        for (std::size_t i = 0; i < t->near.size();) {
            ColliderEntry& other = *t->near[i];
            // One whose leaf has parted from this one's is listed again when either leaf changes.
            if (!Intersect(leaf, other.leafBox)) {
                t->near[i] = t->near.back();
                t->near.pop_back();
                continue;
            }
            ++i;
            // Two kinematic triggers list each other; the first of them pairs them, and only when
            // their own boxes meet: shapes whose boxes part cannot touch.
            if (other.kinematicTrigger &&
                (std::less<>{}(&other, t) || !TestAabbAgainstAabb2(t->lo, t->hi, other.lo, other.hi)))
                continue;
            if (!counts(*t, other)) continue;
            int touch = touching(*t, other);
            if (touch < 0) touch = touchingByBullet(world, *t, other);
            if (touch) touches.emplace_back(t, &other);
        }
    }
}

}  // namespace engine
