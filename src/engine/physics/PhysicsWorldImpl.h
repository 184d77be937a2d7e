// Bullet-side state of the physics world; included only by its source files.
#pragma once
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include <array>
#include <bit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace physics_detail {

// Made in one register and stored at once: a vector written a float at a time and then copied whole
// makes the copy wait for the separate writes.
inline btVector3 bt(const glm::vec3& v) {
#if defined(__SSE__)
    static_assert(sizeof(btVector3) == sizeof(__m128));
    const __m128 packed = _mm_setr_ps(v.x, v.y, v.z, 0.0f);
    btVector3 out;
    _mm_store_ps(out.m_floats, packed);
    return out;
#else
    return {v.x, v.y, v.z};
#endif
}
inline btQuaternion bt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 gl(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat gl(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool finite(const glm::quat& q) {
    return finite(glm::vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}
inline bool inMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}
// Rays without an end are cut here: far beyond any level, near enough for single precision.
constexpr float kFarthest = 1e5f;

inline std::string objectPath(const GameObject& go) {
    std::string path = go.name();
    for (Transform* p = go.transform()->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace physics_detail
using namespace physics_detail;

// One collider in the world. It watches its object's transform: a move or a new layer puts it on the
// list of entries that the next query or step brings into Bullet. Colliders of one object share the
// transform's watcher slot through `nextOnObject`. A kinematic trigger (a trigger on a body that is not
// dynamic: a shell in flight) stays out of Bullet's world, which would pair it in its broadphase and
// visit it in each of its passes: the step finds its touches in the query trees.
struct alignas(64) ColliderEntry final : PlacementWatcher {
    // The fields a step reads of a shell in flight (its placement, its boxes, its leaf, its touches)
    // come first, in the entry's first two cache lines; what is read on a change follows.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's, for the placement without a call
    Transform* transform = nullptr;    // the object's, as its last placement change named it
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    btDbvtNode* leaf = nullptr;  // in the query tree of its layer while in the world
    btDbvtVolume leafBox;        // the leaf's box, kept here so that a move reads no tree node
    btVector3 lo, hi;  // a kinematic trigger's shape box with Bullet's slack, as its proxy would have it
    glm::vec3 writtenPosition{0.0f};
    int leafTree = 0;
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool inWorld = false;
    bool kinematicTrigger = false;  // in the world outside Bullet's; `lo` and `hi` are its box
    bool reshaped = false;          // a shape field was set since the last sync
    bool queued = false;            // on the list of moved entries
    bool trigger = false;           // isTrigger as the collision flags last took it
    bool poseWarned = false;
    ColliderShape kind = ColliderShape::Box;
    btScalar radius = 0;             // a sphere's, scaled, as its shape gives it
    btRigidBody* body = nullptr;     // set when this collider is a dynamic body's shape
    Rigidbody* rigidbody = nullptr;  // attached body, if any
    // A kinematic trigger's: the entries whose leaves met its leaf since either last changed.
    std::vector<ColliderEntry*> near;
    glm::vec3 center{0.0f};
    glm::vec3 scale{1.0f};
    ColliderEntry* nextOnObject = nullptr;
    PhysicsWorld::Impl* impl = nullptr;
    std::array<float, 8> params{};  // the shape's fields when it was made

    void placementChanged(Transform&) override;
};

namespace physics_detail {

inline ColliderEntry* entryOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderEntry*>(o->getUserPointer()) : nullptr;
}

// The collider's body: the entry keeps the one on its own object; one on a parent is looked up, since the
// object may have moved to another parent since the entry was made, and so is a disabled one.
inline Rigidbody* bodyOf(const ColliderEntry& e) {
    if (e.rigidbody && e.rigidbody->gameObject() == e.gameObject) return e.rigidbody;
    return e.collider->attachedRigidbody();
}

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    // Static and kinematic shapes are brought into the broadphase by place() when their objects move;
    // the step refreshes only the dynamic bodies, which Bullet itself moves. Shapes that stand still
    // then settle in the broadphase's tree of resting leaves, out of the tree that moving ones update.
    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void updateAabbs() override {
            for (int i = 0; i < m_collisionObjects.size(); ++i) {
                btCollisionObject* o = m_collisionObjects[i];
                if (!o->isStaticOrKinematicObject() && (m_forceUpdateAllAabbs || o->isActive()))
                    updateSingleAabb(o);
            }
        }
    };
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* a = entryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
            auto* b = entryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
            if (!a || !b) return true;
            if (!a->rigidbody && !b->rigidbody) return false;  // static geometry never pairs with itself
            return a->rigidbody != b->rigidbody;
        }
    };
    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
    };
    using PairKey = std::pair<std::int64_t, std::int64_t>;

    // Bullet's default pools (4096 contact manifolds and as many pair algorithms, 4.4 MB taken up front)
    // are far beyond what a scene of a few dozen tanks pairs; past the pools Bullet allocates as needed.
    static btDefaultCollisionConstructionInfo poolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }
    btDefaultCollisionConfiguration config{poolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;
    std::uint32_t ignored[32] = {};
    std::vector<std::unique_ptr<ColliderEntry>> entries;
    std::map<PairKey, PairState> pairs;
    std::vector<std::pair<ColliderEntry*, ColliderEntry*>> touches;  // triggers found touching this step
    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1, 1, 1)};
    btCollisionObject queryObject;
    std::vector<RaycastHit> scratch;
    std::vector<ColliderEntry*> reshaped;         // entries whose shape fields were set
    std::vector<ColliderEntry*> moved, draining;  // entries whose transform moved or object changed layer
    // A body given a MovePosition or MoveRotation, with the places its move at the step reads: by then
    // the objects its script touched have long left the cache, so the step fetches them a few moves
    // ahead. Only addresses: none is read through unless the body is still alive.
    struct QueuedMove {
        Ref<Rigidbody> body;
        std::array<const void*, 8> parts{};
    };
    std::vector<QueuedMove> moves;
    std::vector<ColliderEntry*> kinematicTriggers;
    // The shapes' own boxes by layer, for rays: a ray walks only the trees of the layers its mask takes,
    // so that a big floor or the shells of another layer cost it nothing. Tree n holds layer n's
    // colliders in Bullet's world, tree 32 + n its kinematic triggers.
    std::array<btDbvt, 64> layerTrees;
    std::uint64_t filledLayers = 0;  // bit n: tree n has leaves
    std::uint64_t grownTrees = 0;    // bit n: tree n took new leaves since it was last rebuilt

    Impl() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&Impl::nearCallback);
        world.setGravity(btVector3(0, -9.81f, 0));
        queryBox.setMargin(0);
    }

    bool meet(int l1, int l2) const {
        if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return false;
        return ((ignored[l1] >> l2) & 1u) == 0;
    }

    // Whether two colliders of the world count as a pair right now.
    bool counts(const ColliderEntry& a, const ColliderEntry& b) const {
        if (!a.collider->isActiveAndEnabled() || !b.collider->isActiveAndEnabled()) return false;
        if (!a.rigidbody && !b.rigidbody) return false;
        if (a.rigidbody == b.rigidbody) return false;
        return meet(a.collider->gameObject()->layer(), b.collider->gameObject()->layer());
    }

    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        auto* a = entryOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        auto* b = entryOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        // A collider whose isTrigger was set since it was placed takes its flags now: only the pairs'
        // contacts read them, after this.
        for (ColliderEntry* e : {a, b})
            if (e && e->collider->isTrigger != e->trigger) e->impl->flags(*e);
        // Layers may have changed since the pair was made: drop what it had found.
        if (a && b && !a->impl->counts(*a, *b)) return forget(pair);
        // A trigger needs only whether the shapes touch, not contact points: spheres and boxes answer
        // that at once, the other shapes through Bullet.
        if (a && b && (a->collider->isTrigger || b->collider->isTrigger)) {
            if (const int touch = touching(*a, *b); touch >= 0) {
                forget(pair);
                if (touch) a->impl->touches.emplace_back(a, b);
                return;
            }
        }
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }
    // Drops the contact points a pair's algorithm holds.
    static void forget(btBroadphasePair& pair) {
        if (!pair.m_algorithm) return;
        static thread_local btManifoldArray manifolds;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }

    // Whether two spheres or a sphere and a box touch at their placements in Bullet (1) or not (0),
    // or -1 for other shapes. Bullet's box is its box inside the margin, rounded by the margin, and its
    // sphere a point rounded by the radius; touching counts.
    static int touching(const ColliderEntry& a, const ColliderEntry& b) {
        const int ta = a.shape->getShapeType(), tb = b.shape->getShapeType();
        if (ta != SPHERE_SHAPE_PROXYTYPE && tb != SPHERE_SHAPE_PROXYTYPE) return -1;
        const ColliderEntry& sphere = ta == SPHERE_SHAPE_PROXYTYPE ? a : b;
        const ColliderEntry& other = &sphere == &a ? b : a;
        const btScalar radius = sphere.radius;
        const btVector3& at = sphere.object->getWorldTransform().getOrigin();
        const btTransform& xf = other.object->getWorldTransform();
        switch (other.shape->getShapeType()) {
            case SPHERE_SHAPE_PROXYTYPE: {
                const btScalar reach = radius + other.radius;
                return (at - xf.getOrigin()).length2() <= reach * reach;
            }
            case BOX_SHAPE_PROXYTYPE: {
                const auto& box = static_cast<const btBoxShape&>(*other.shape);
                const btVector3 local = (at - xf.getOrigin()) * xf.getBasis();
                const btVector3& half = box.getHalfExtentsWithoutMargin();
                btVector3 nearest = local;
                nearest.setMax(-half);
                nearest.setMin(half);
                const btScalar reach = radius + box.getMargin();
                return (local - nearest).length2() <= reach * reach;
            }
            default:
                return -1;
        }
    }

    // The shape's box at `xf`, as Bullet's getAabb gives it; a sphere's without the call.
    static void shapeBox(const ColliderEntry& e, const btTransform& xf, btVector3& lo, btVector3& hi) {
        if (e.kind != ColliderShape::Sphere) return e.shape->getAabb(xf, lo, hi);
        const btScalar r = e.radius;
        lo = xf.getOrigin() - btVector3(r, r, r);
        hi = xf.getOrigin() + btVector3(r, r, r);
    }
    // The shape's own box in the broadphase, as Bullet makes it: widened by the contact threshold.
    static btVector3 slack() {
        return {gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold};
    }
    static void exactBox(const ColliderEntry& e, btVector3& lo, btVector3& hi) {
        if (e.kinematicTrigger) {
            lo = e.lo;
            hi = e.hi;
            return;
        }
        shapeBox(e, e.object->getWorldTransform(), lo, hi);
        lo -= slack();
        hi += slack();
    }

    static void prefetch(const QueuedMove& m) {
        for (const void* p : m.parts) __builtin_prefetch(p);
    }
    // What placing a moved entry reads beyond the entry: its collider and its Bullet placement.
    static void prefetchPlacement(const ColliderEntry& e) {
        __builtin_prefetch(&e.collider->isTrigger);
        __builtin_prefetch(&e.object->getWorldTransform().getOrigin());
    }

    void queue(ColliderEntry& e) {
        if (e.queued) return;
        e.queued = true;
        moved.push_back(&e);
    }

    // How far ahead of a moving shape its box reaches: a few of its last moves, up to a limit. A box
    // kept while the shape stays inside it spares the tree its remove and insert on most steps.
    static btVector3 reachAhead(const glm::vec3& lastMove) {
        constexpr float kMovesAhead = 16.0f, kFarthestAhead = 8.0f;
        return bt(glm::clamp(lastMove * kMovesAhead, glm::vec3(-kFarthestAhead), glm::vec3(kFarthestAhead)));
    }

    // The entry's leaf in the tree of its object's layer, after its placement in Bullet changed by
    // `lastMove`; the leaf's box is kept while the shape's box stays inside it.
    void refreshLeaf(ColliderEntry& e, const glm::vec3& lastMove = glm::vec3(0.0f)) {
        btVector3 lo, hi;
        shapeBox(e, e.object->getWorldTransform(), lo, hi);
        refreshLeaf(e, lo, hi, lastMove);
    }
    // The same with the shape's box at its placement in Bullet.
    void refreshLeaf(ColliderEntry& e, const btVector3& lo, const btVector3& hi, const glm::vec3& lastMove) {
        btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
        const int tree = treeOf(e);
        if (e.leaf && e.leafTree == tree && e.leafBox.Contain(box)) return;  // most moves
        changeLeaf(e, box, tree, lastMove);
    }
    // A new leaf, one in the tree of its new layer, or one that has grown to hold the shape again.
    void changeLeaf(ColliderEntry& e, btDbvtVolume& box, int tree, const glm::vec3& lastMove) {
        if (e.leaf && e.leafTree != tree) dropLeaf(e);
        if (!e.leaf) {
            e.leaf = layerTrees[static_cast<std::size_t>(tree)].insert(box, &e);
            e.leafTree = tree;
            filledLayers |= std::uint64_t{1} << tree;
            if (tree < 32) grownTrees |= std::uint64_t{1} << tree;
        } else {
            layerTrees[static_cast<std::size_t>(tree)].update(e.leaf, box, reachAhead(lastMove), 0);
        }
        e.leafBox = e.leaf->volume;
        if (!kinematicTriggers.empty()) meetKinematicTriggers(e);
    }
    // A tree grown one leaf at a time (a level loading, tanks entering) walks far more nodes than one
    // built over all its leaves at once: the trees that took new leaves since the last step are built
    // again, splitting their leaves top-down. The leaves stay as they are. The kinematic triggers'
    // trees, which take a leaf for each shell fired, keep growing as they do.
    void rebuildGrownTrees() {
        constexpr int kSplitDownTo = 8;  // leaves below which Bullet pairs them bottom-up
        for (; grownTrees != 0; grownTrees &= grownTrees - 1)
            layerTrees[static_cast<std::size_t>(std::countr_zero(grownTrees))].optimizeTopDown(kSplitDownTo);
    }
    void dropLeaf(ColliderEntry& e) {
        if (!e.leaf) return;
        for (ColliderEntry* t : kinematicTriggers) std::erase(t->near, &e);
        e.near.clear();
        btDbvt& tree = layerTrees[static_cast<std::size_t>(e.leafTree)];
        tree.remove(e.leaf);
        if (!tree.m_root) filledLayers &= ~(std::uint64_t{1} << e.leafTree);
        e.leaf = nullptr;
    }
    static int treeOf(const ColliderEntry& e) {
        return e.gameObject->layer() + (e.kinematicTrigger ? 32 : 0);
    }
    // After the entry's leaf changed: the kinematic triggers whose leaves it meets list it, and a
    // kinematic trigger lists anew the entries its leaf meets.
    void meetKinematicTriggers(ColliderEntry& e);

    static bool keptOutOfBullet(const ColliderEntry& e) { return e.rigidbody && !e.body && e.trigger; }
    void enter(ColliderEntry& e) {
        e.inWorld = true;
        e.kinematicTrigger = keptOutOfBullet(e);
        if (e.kinematicTrigger) {
            kinematicTriggers.push_back(&e);
            return placeBoxes(e, e.object->getWorldTransform(), glm::vec3(0.0f));
        }
        if (e.body) {
            world.addRigidBody(e.body, 1, -1);
        } else {
            e.object->setInterpolationWorldTransform(e.object->getWorldTransform());
            world.addCollisionObject(e.object.get(), 1, -1);
        }
        refreshLeaf(e);
    }
    void leave(ColliderEntry& e) {
        if (e.inWorld && e.kinematicTrigger)
            std::erase(kinematicTriggers, &e);
        else if (e.inWorld)
            world.removeCollisionObject(e.object.get());
        e.inWorld = false;
        dropLeaf(e);
    }
    // Finds the touches of the kinematic triggers, for the step (after the moves, before Bullet's).
    void pairKinematicTriggers();
    // The flags of a collider whose isTrigger was set; one that is now of the other kind (kinematic
    // trigger or not) leaves the world, for the caller to put it in again.
    void takeTrigger(ColliderEntry& e) {
        flags(e);
        if (e.inWorld && keptOutOfBullet(e) != e.kinematicTrigger) leave(e);
    }

    void refuse(const Collider& c, const std::string& field, const std::string& what) {
        Debug::LogError(SceneManager::loadedSceneName() + ": " + objectPath(*c.gameObject()) + ": " +
                        c.type().name + "." + field + ": " + what + "; the collider stays out of the world");
    }

    bool makeShape(ColliderEntry& e) {
        Collider& c = *e.collider;
        auto badSize = [](float v) { return !std::isfinite(v) || v < 0; };
        switch (c.shapeKind()) {
            case ColliderShape::Box: {
                auto& box = static_cast<BoxCollider&>(c);
                for (int i = 0; i < 3; ++i)
                    if (badSize(box.size()[i])) return refuse(c, "size", "negative or not finite"), false;
                if (!finite(box.center())) return refuse(c, "center", "not finite"), false;
                const glm::vec3 half = box.size() * 0.5f;
                auto shape = std::make_unique<btBoxShape>(bt(half));
                shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.1f));
                e.shape = std::move(shape);
                e.center = box.center();
                return true;
            }
            case ColliderShape::Sphere: {
                auto& s = static_cast<SphereCollider&>(c);
                if (badSize(s.radius())) return refuse(c, "radius", "negative or not finite"), false;
                if (!finite(s.center())) return refuse(c, "center", "not finite"), false;
                e.shape = std::make_unique<btSphereShape>(s.radius());
                e.center = s.center();
                return true;
            }
            case ColliderShape::Capsule: {
                auto& s = static_cast<CapsuleCollider&>(c);
                if (badSize(s.radius())) return refuse(c, "radius", "negative or not finite"), false;
                if (badSize(s.height())) return refuse(c, "height", "negative or not finite"), false;
                if (s.direction() < 0 || s.direction() > 2)
                    return refuse(c, "direction", "not 0, 1 or 2"), false;
                if (!finite(s.center())) return refuse(c, "center", "not finite"), false;
                const float cylinder = std::max(0.0f, s.height() - 2 * s.radius());
                if (s.direction() == 0) e.shape = std::make_unique<btCapsuleShapeX>(s.radius(), cylinder);
                if (s.direction() == 1) e.shape = std::make_unique<btCapsuleShape>(s.radius(), cylinder);
                if (s.direction() == 2) e.shape = std::make_unique<btCapsuleShapeZ>(s.radius(), cylinder);
                e.center = s.center();
                return true;
            }
            case ColliderShape::Mesh: {
                auto& m = static_cast<MeshCollider&>(c);
                if (!m.sharedMesh && !m.mesh.empty()) {
                    try {
                        m.sharedMesh = Mesh::load(m.mesh);
                    } catch (const std::exception& ex) {
                        return refuse(c, "mesh", ex.what()), false;
                    }
                }
                if (!m.sharedMesh)
                    if (auto* filter = c.GetComponent<MeshFilter>()) m.sharedMesh = filter->sharedMesh;
                if (!m.sharedMesh) return refuse(c, "mesh", "no mesh"), false;
                const Mesh& mesh = *m.sharedMesh;
                if (std::string why; !mesh.check(&why)) return refuse(c, "mesh", why), false;
                if (!m.convex() && e.rigidbody && e.rigidbody->isDynamic() &&
                    e.rigidbody->gameObject() == c.gameObject())
                    return refuse(c, "convex", "a concave mesh cannot move on a dynamic body"), false;
                if (m.convex()) {
                    auto hull = std::make_unique<btConvexHullShape>();
                    for (auto& v : mesh.vertices) hull->addPoint(bt(v), false);
                    hull->recalcLocalAabb();
                    e.shape = std::move(hull);
                } else {
                    e.triangles = std::make_unique<btTriangleMesh>();
                    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
                        e.triangles->addTriangle(bt(mesh.vertices[mesh.triangles[i]]),
                                                 bt(mesh.vertices[mesh.triangles[i + 1]]),
                                                 bt(mesh.vertices[mesh.triangles[i + 2]]));
                    e.shape = std::make_unique<btBvhTriangleMeshShape>(e.triangles.get(), true);
                }
                return true;
            }
        }
        return false;
    }

    // A collider's world placement, read from its transform once.
    struct Pose {
        glm::vec3 position, scale;
        glm::quat rotation;
        btTransform xf;
    };

    // The collider's world placement; false when it is not finite.
    static bool pose(const ColliderEntry& e, Pose& out) {
        const Transform* t = e.transform;
        out.position = t->position();
        out.rotation = t->rotation();
        const glm::vec3 lossy = t->lossyScale();
        out.scale = glm::abs(lossy);
        if (!finite(out.position) || !finite(out.rotation) || !finite(out.scale)) return false;
        out.xf.setRotation(bt(out.rotation));
        out.xf.setOrigin(bt(out.position + out.rotation * (e.center * lossy)));
        return true;
    }

    void applyScale(ColliderEntry& e, const glm::vec3& scale) {
        if (scale == e.scale) return;
        e.scale = scale;
        glm::vec3 s = scale;
        if (e.collider->shapeKind() == ColliderShape::Sphere) s = glm::vec3(std::max({s.x, s.y, s.z}));
        if (auto* cap = dynamic_cast<CapsuleCollider*>(e.collider)) {
            const int up = cap->direction();
            const float radial = std::max(s[(up + 1) % 3], s[(up + 2) % 3]);
            s[(up + 1) % 3] = s[(up + 2) % 3] = radial;
        }
        e.shape->setLocalScaling(bt(s));
        takeRadius(e);
    }
    static void takeRadius(ColliderEntry& e) {
        if (e.kind == ColliderShape::Sphere)
            e.radius = static_cast<const btSphereShape&>(*e.shape).getRadius();
    }

    void flags(ColliderEntry& e) {
        int f = e.object->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (!e.body)
            f |= e.rigidbody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        e.trigger = e.collider->isTrigger;
        if (e.trigger) f |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(f);
    }

    // A shape without a body in Bullet that has only moved since it was placed, with its rotation,
    // scale, shape fields and isTrigger as they were (a shell in flight): its origin and boxes follow.
    // False when the placement needs the whole of place().
    bool placeMoved(ColliderEntry& e) {
        if (e.body || !e.inWorld || e.reshaped || e.collider->isTrigger != e.trigger) return false;
        const Transform* t = e.transform;
        const glm::vec3 position = t->position();
        if (!finite(position) || t->rotation() != e.writtenRotation || glm::abs(t->lossyScale()) != e.scale)
            return false;
        if (position == e.writtenPosition) return true;
        btTransform& xf = e.object->getWorldTransform();
        const btVector3 origin =
            bt(e.center == glm::vec3(0.0f) ? position
                                           : position + e.writtenRotation * (e.center * t->lossyScale()));
        xf.setOrigin(origin);
        // Only Bullet's world reads the other placement; a kinematic trigger takes it when it goes in.
        if (!e.kinematicTrigger) e.object->getInterpolationWorldTransform().setOrigin(origin);
        const glm::vec3 step = position - e.writtenPosition;
        e.writtenPosition = position;
        placeBoxes(e, xf, step);
        return true;
    }

    // Brings one collider's placement into Bullet; takes it out while the pose is not finite. Its shape
    // is built anew when a shape field was set to a new value, its flags when isTrigger was set.
    void place(ColliderEntry& e) {
        if (placeMoved(e)) return;
        if (e.reshaped && params(e) != e.params) makeObject(e);
        if (!e.shape) return;
        Pose at;
        if (!pose(e, at)) {
            if (!e.poseWarned)
                Debug::LogWarning(objectPath(*e.gameObject) +
                                  ": the collider's placement is not finite; it leaves the physics world");
            e.poseWarned = true;
            leave(e);
            return;
        }
        e.poseWarned = false;
        if (e.collider->isTrigger != e.trigger) takeTrigger(e);  // one that left enters again below
        const bool rescaled = at.scale != e.scale;
        applyScale(e, at.scale);
        const bool moved = at.position != e.writtenPosition || at.rotation != e.writtenRotation;
        glm::vec3 step(0.0f);
        if (e.body) {
            if (!moved && e.inWorld) return;
            e.body->setWorldTransform(at.xf);
            e.body->setInterpolationWorldTransform(at.xf);
            if (e.body->getMotionState()) e.body->getMotionState()->setWorldTransform(at.xf);
        } else {
            // A shape without a body keeps its place in Bullet until its object moves or is rescaled.
            if (!moved && !rescaled && e.inWorld) return;
            e.object->setWorldTransform(at.xf);
            e.object->setInterpolationWorldTransform(at.xf);
            step = at.position - e.writtenPosition;
            e.writtenPosition = at.position;
            e.writtenRotation = at.rotation;
        }
        if (!e.inWorld) return enter(e);
        if (e.body) return world.updateSingleAabb(e.object.get()), refreshLeaf(e, step);
        placeBoxes(e, at.xf, step);
    }

    // A shape without a body at `xf`, moved by `step`: its broadphase box (a kinematic trigger's own)
    // and its query-tree leaf follow.
    void placeBoxes(ColliderEntry& e, const btTransform& xf, const glm::vec3& step) {
        btVector3 lo, hi;
        shapeBox(e, xf, lo, hi);
        if (e.kinematicTrigger) {
            e.lo = lo - slack();
            e.hi = hi + slack();
        } else {
            world.updateSingleAabb(e.object.get());
        }
        refreshLeaf(e, lo, hi, step);
    }

    void sync(ColliderEntry& e) {
        place(e);
        // A new layer alone leaves the placement as it was.
        if (e.leaf && e.leafTree != treeOf(e)) refreshLeaf(e);
        // Reading the transform brings its world placement up to date, so its next move tells the entry.
        e.transform->changeCount();
        e.reshaped = false;
    }

    // The colliders whose shape fields were set since their last sync.
    void syncReshaped() {
        for (ColliderEntry* e : reshaped)
            if (e->reshaped) sync(*e);
        reshaped.clear();
    }

    // Before a query: only the entries that moved, changed layer or had a shape field set since their
    // last sync go to Bullet. Most rays find nothing to bring: that test is made where they are cast.
    void syncChanged() {
        if (!reshaped.empty() || !moved.empty()) syncPending();
    }
    // Places the colliders of `t` that its last change queued, at the end of the list of moved ones.
    void placeQueued(const Transform& t) {
        while (!moved.empty() && moved.back()->transform == &t) {
            ColliderEntry* e = moved.back();
            moved.pop_back();
            e->queued = false;
            sync(*e);
        }
    }
    void syncPending() {
        syncReshaped();
        while (!moved.empty()) {
            draining.swap(moved);
            constexpr std::size_t kAhead = 2;
            for (std::size_t i = 0; i < draining.size(); ++i) {
                if (i + kAhead < draining.size()) prefetchPlacement(*draining[i + kAhead]);
                ColliderEntry* e = draining[i];
                e->queued = false;
                sync(*e);
            }
            draining.clear();
        }
    }

    // The values the shape was made from; a change rebuilds it.
    static std::array<float, 8> params(const ColliderEntry& e) {
        const Collider& c = *e.collider;
        switch (e.kind) {
            case ColliderShape::Box: {
                const auto& b = static_cast<const BoxCollider&>(c);
                const glm::vec3 &at = b.center(), &size = b.size();
                return {0, at.x, at.y, at.z, size.x, size.y, size.z, 0};
            }
            case ColliderShape::Sphere: {
                const auto& s = static_cast<const SphereCollider&>(c);
                const glm::vec3& at = s.center();
                return {1, at.x, at.y, at.z, s.radius(), 0, 0, 0};
            }
            case ColliderShape::Capsule: {
                const auto& k = static_cast<const CapsuleCollider&>(c);
                const glm::vec3& at = k.center();
                return {2, at.x, at.y, at.z, k.radius(), k.height(), static_cast<float>(k.direction()), 0};
            }
            case ColliderShape::Mesh:
                return {3, static_cast<const MeshCollider&>(c).convex() ? 1.0f : 0.0f, 0, 0, 0, 0, 0, 0};
        }
        return {};
    }

    void makeObject(ColliderEntry& e) {
        Collider& c = *e.collider;
        leave(e);
        e.body = nullptr;
        e.object.reset();
        e.shape.reset();
        e.triangles.reset();
        e.params = params(e);
        if (!makeShape(e)) {
            e.shape.reset();
            return;
        }
        takeRadius(e);
        Rigidbody* rb = e.rigidbody;
        if (rb && rb->isDynamic() && rb->gameObject() == c.gameObject()) {
            btVector3 inertia(0, 0, 0);
            const float mass = rb->mass > 0 && std::isfinite(rb->mass) ? rb->mass : 1.0f;
            e.shape->calculateLocalInertia(mass, inertia);
            auto body = std::make_unique<btRigidBody>(mass, nullptr, e.shape.get(), inertia);
            e.body = body.get();
            e.object = std::move(body);
        } else {
            e.object = std::make_unique<btCollisionObject>();
            e.object->setCollisionShape(e.shape.get());
        }
        e.object->setUserPointer(&e);
        e.object->forceActivationState(DISABLE_DEACTIVATION);
        flags(e);
        e.scale = glm::vec3(1.0f);
    }

    ColliderEntry* build(Collider& c) {
        auto e = std::make_unique<ColliderEntry>();
        e->impl = this;
        e->collider = &c;
        e->gameObject = c.gameObject();
        e->transform = e->gameObject->transform();
        e->kind = c.shapeKind();
        e->rigidbody = c.attachedRigidbody();
        if (e->rigidbody && !e->rigidbody->isActiveAndEnabled()) e->rigidbody = nullptr;
        makeObject(*e);
        ColliderEntry* raw = e.get();
        entries.push_back(std::move(e));
        Transform* t = raw->gameObject->transform();
        raw->nextOnObject = static_cast<ColliderEntry*>(t->placementWatcher());
        t->setPlacementWatcher(raw);
        return raw;
    }

    // Takes the entry out of Bullet, its tree and its object's watcher chain, and frees it.
    void destroy(ColliderEntry* e) {
        leave(*e);
        Transform* t = e->gameObject->transform();
        auto* first = static_cast<ColliderEntry*>(t->placementWatcher());
        if (first == e) {
            t->setPlacementWatcher(e->nextOnObject);
        } else {
            for (ColliderEntry* x = first; x; x = x->nextOnObject)
                if (x->nextOnObject == e) x->nextOnObject = e->nextOnObject;
        }
        std::erase(reshaped, e);
        std::erase(moved, e);
        std::erase_if(entries, [e](const auto& p) { return p.get() == e; });
    }
};

inline void ColliderEntry::placementChanged(Transform& t) {
    for (ColliderEntry* e = this; e; e = e->nextOnObject) {
        e->transform = &t;
        impl->queue(*e);
    }
}

}  // namespace engine
