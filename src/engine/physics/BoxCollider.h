/*
 * Holds a box's center and size for the physics world; the setters report a new value through
 * shapeChanged only when it differs from the stored one.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& v) { setShapeField(center_, v); }
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& v) { setShapeField(size_, v); }

    ColliderShape shapeKind() const override { return ColliderShape::Box; }
    static void describe(TypeBuilder<BoxCollider>& t) {
        // The fields bind the members, not the setters, so this hook is what reports a registry
        // write.
        const auto changed = [](BoxCollider& c) { c.shapeChanged(); };
        t.inherit<Collider>()
            .field("center", &BoxCollider::center_)
            .onWrite(changed)
            .field("size", &BoxCollider::size_)
            .onWrite(changed);
    }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
