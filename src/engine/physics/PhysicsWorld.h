#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Bounds.h"
#include "engine/Engine.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
struct Collision;

// A query's shape: a ray (radius 0), a sphere or an oriented box swept along a direction.
struct QueryShape {
    enum class Kind { Ray, Sphere, Box } kind = Kind::Ray;
    float radius = 0.0f;
    glm::vec3 halfExtents{0.0f};
    glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The engine's physics: colliders and bodies in a Bullet world stepped after the FixedUpdate callbacks
// of each fixed step, the layer collision matrix, contact and trigger callbacks, and the queries.
class PhysicsWorld : public Facility {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    static PhysicsWorld& current();

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool layersMeet(int layer1, int layer2) const;

    // Hits along origin + t * direction for t in [0, maxDistance], nearest first, at most out.size().
    // Returns how many were written. Shapes overlapping the start come first at distance 0.
    std::size_t cast(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                     float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                     std::span<RaycastHit> out);
    // All hits, nearest first.
    void castAll(const QueryShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                 float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                 std::vector<RaycastHit>& out);
    // The nearest hit of a ray, the first castAll would give, written to `hit` when not null; nothing is
    // allocated.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    // Colliders overlapping a sphere or box at a point, in collider-creation order.
    std::size_t overlap(const QueryShape& shape, const glm::vec3& center, int layerMask,
                        QueryTriggerInteraction triggers, std::span<Collider*> out);
    void overlapAll(const QueryShape& shape, const glm::vec3& center, int layerMask,
                    QueryTriggerInteraction triggers, std::vector<Collider*>& out);
    bool raycastOne(const Collider& collider, const glm::vec3& origin, const glm::vec3& direction,
                    float maxDistance, RaycastHit& hit);

    // One step of `dt` seconds: moves bodies, then sends the contact and trigger callbacks.
    void step(float dt);

    // Bookkeeping of the components.
    void add(Collider& collider);
    void remove(Collider& collider);
    void bodyChanged(Rigidbody& body);
    // The body was given a MovePosition or MoveRotation for the next step.
    void queueMove(Rigidbody& body);
    // A shape field of the collider was set: its shape is built anew before the next step or query.
    void shapeChanged(const Collider& collider);
    Bounds boundsOf(const Collider& collider);
    // The colliders in the world, in creation order.
    std::vector<Collider*> colliders() const;
    bool inWorld(const Collider& collider);

    struct Impl;

private:
    enum class Contact { Enter, Stay, Exit };
    void deliverExit(Collider& receiver, Collider& other, bool trigger);
    // Sends one contact callback to the receiver's object (and its body's object when that differs).
    static void deliver(Contact kind, Collider& receiver, Collider& other, bool trigger,
                        const Collision* collision);
    void applyBodyInputs(float dt);
    void readBackBodies(float dt);
    void sendContacts();

    Engine& engine_;
    Engine::SystemId system_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
