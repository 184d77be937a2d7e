#include "engine/physics/Collider.h"

#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The first body on this object or above, as GetComponentInParent finds it. Rays, contacts and the
// trigger callbacks ask this of colliders without a body (walls, buildings) many times a step: the
// components are told apart by their exact type, which costs a fraction of a cast through the
// hierarchy of each.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components()) {
            if (!c) continue;
            const Component& component = *c;
            if (typeid(component) == typeid(Rigidbody)) return static_cast<Rigidbody*>(c.get());
        }
    return nullptr;
}

Bounds Collider::bounds() const {
    return entry_ ? gameObject()->engine().facility<PhysicsWorld>().boundsOf(*this) : Bounds{};
}

bool Collider::inWorld() const {
    return entry_ && gameObject()->engine().facility<PhysicsWorld>().inWorld(*this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    return entry_ && gameObject()->engine().facility<PhysicsWorld>().raycastOne(
                         *this, ray.origin, ray.direction, maxDistance, hit);
}

void Collider::shapeChanged() {
    if (entry_) gameObject()->engine().facility<PhysicsWorld>().shapeChanged(*this);
}

void Collider::OnEnable() {
    gameObject()->engine().facility<PhysicsWorld>().add(*this);
}

void Collider::OnDisable() {
    gameObject()->engine().facility<PhysicsWorld>().remove(*this);
}

}  // namespace engine
