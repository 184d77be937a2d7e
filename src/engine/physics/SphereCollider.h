/*
 * Describes a ball by a centre and a radius, and reports changes to either one to the collider
 * base, through setShapeField from code and through a write hook from described data.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& v) { setShapeField(center_, v); }
    float radius() const { return radius_; }
    void setRadius(float v) { setShapeField(radius_, v); }

    ColliderShape shapeKind() const override { return ColliderShape::Sphere; }
    static void describe(TypeBuilder<SphereCollider>& t) {
        // These fields are bound to the members, not to the setters, so this hook has to report
        // the change.
        const auto changed = [](SphereCollider& c) { c.shapeChanged(); };
        t.inherit<Collider>()
            .field("center", &SphereCollider::center_)
            .onWrite(changed)
            .field("radius", &SphereCollider::radius_)
            .onWrite(changed);
    }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
