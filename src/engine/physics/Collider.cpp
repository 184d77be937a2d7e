#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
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
