#pragma once
#include <cstdint>

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;
struct ColliderEntry;

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

// A shape in the physics world while it is enabled on an active object. Its layer is its object's at
// the time of each step or query.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The body on this object or the nearest ancestor; null for static geometry.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; empty while the collider is out of the world.
    Bounds bounds() const;
    // False while disabled, refused (bad size or mesh) or at a non-finite pose.
    bool inWorld() const;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    virtual ColliderShape shapeKind() const = 0;

    static void describe(TypeBuilder<Collider>& t) { t.field("isTrigger", &Collider::isTrigger); }

protected:
    // Called by the setters of the shape's fields: the next step or query builds the shape anew.
    void shapeChanged();
    // Assigns a shape field and marks the shape changed when the value differs.
    template <class V>
    void setShapeField(V& field, const V& value) {
        if (field == value) return;
        field = value;
        shapeChanged();
    }
    void OnEnable() override;
    void OnDisable() override;
    bool receivesFrameCallbacks() const override { return false; }

private:
    friend class PhysicsWorld;
    ColliderEntry* entry_ = nullptr;  // the world's record while enabled
};

}  // namespace engine
