#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along local x (0), y (1) or z (2); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shapeKind() const override { return ColliderShape::Capsule; }
    static void describe(TypeBuilder<CapsuleCollider>& t) {
        t.inherit<Collider>()
            .field("center", &CapsuleCollider::center)
            .field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("direction", &CapsuleCollider::direction);
    }
};

}  // namespace engine
