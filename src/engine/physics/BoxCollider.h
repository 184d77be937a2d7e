#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    ColliderShape shapeKind() const override { return ColliderShape::Box; }
    static void describe(TypeBuilder<BoxCollider>& t) {
        t.inherit<Collider>().field("center", &BoxCollider::center).field("size", &BoxCollider::size);
    }
};

}  // namespace engine
