#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    ColliderShape shapeKind() const override { return ColliderShape::Sphere; }
    static void describe(TypeBuilder<SphereCollider>& t) {
        t.inherit<Collider>()
            .field("center", &SphereCollider::center)
            .field("radius", &SphereCollider::radius);
    }
};

}  // namespace engine
