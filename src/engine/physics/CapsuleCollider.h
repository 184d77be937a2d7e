/*
 * Holds a capsule's center, radius, height and axis; both the setters and writes through the
 * registered fields end in shapeChanged, so the world's shape follows them.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along local x (0), y (1) or z (2); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& v) { setShapeField(center_, v); }
    float radius() const { return radius_; }
    void setRadius(float v) { setShapeField(radius_, v); }
    float height() const { return height_; }
    // The radius stays as it is, so only the straight part between the caps changes.
    void setHeight(float v) { setShapeField(height_, v); }
    int direction() const { return direction_; }
    void setDirection(int v) { setShapeField(direction_, v); }

    ColliderShape shapeKind() const override { return ColliderShape::Capsule; }
    static void describe(TypeBuilder<CapsuleCollider>& t) {
        // Each field needs this hook, as a write to the bound member skips setShapeField.
        const auto changed = [](CapsuleCollider& c) { c.shapeChanged(); };
        t.inherit<Collider>()
            .field("center", &CapsuleCollider::center_)
            .onWrite(changed)
            .field("radius", &CapsuleCollider::radius_)
            .onWrite(changed)
            .field("height", &CapsuleCollider::height_)
            .onWrite(changed)
            .field("direction", &CapsuleCollider::direction_)
            .onWrite(changed);
    }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    // At the default radius the caps take 2 * 0.5 = 1, leaving a straight part of 1.
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
