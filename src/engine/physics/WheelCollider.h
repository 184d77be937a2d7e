#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Collider;
class Rigidbody;

// Grip of a tyre by slip (m/s): rising to the extremum, falling to the asymptote, flat beyond; scaled by
// the stiffness. The value times the load is the friction force.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    float Evaluate(float slip) const;
};

// The suspension: spring and damper pull the wheel toward `targetPosition` of its travel (0 hanging
// fully out, 1 pressed fully in).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

// Where a wheel touches the ground during the last physics step.
struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 forwardDir{0.0f};
    glm::vec3 sidewaysDir{0.0f};
    float force = 0.0f;  // suspension load, newtons
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

// A wheel of a body with a rigid body: each fixed step it casts from its centre down the body's up axis
// (through the world's ray test), pushes the body up with the suspension and drives, brakes and holds it
// sideways at the contact by its torques and friction curves. A wheel off the ground spins freely.
class WheelCollider : public Component {
public:
    float mass = 20.0f;
    float radius = 0.5f;
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    glm::vec3 center{0.0f};
    JointSpring suspensionSpring() const { return {springData_.x, springData_.y, springData_.z}; }
    void setSuspensionSpring(const JointSpring& s) { springData_ = {s.spring, s.damper, s.targetPosition}; }
    WheelFrictionCurve forwardFriction() const { return curve(forwardData_, forwardStiffness_); }
    void setForwardFriction(const WheelFrictionCurve& c) { store(c, forwardData_, forwardStiffness_); }
    WheelFrictionCurve sidewaysFriction() const { return curve(sidewaysData_, sidewaysStiffness_); }
    void setSidewaysFriction(const WheelFrictionCurve& c) { store(c, sidewaysData_, sidewaysStiffness_); }
    float motorTorque = 0.0f;  // newton metres, positive forward
    float brakeTorque = 0.0f;  // newton metres, never negative
    float steerAngle = 0.0f;   // degrees about the body's up axis

    bool isGrounded() const { return grounded_; }
    float rpm() const { return rpm_; }
    // False while the wheel is off the ground.
    bool GetGroundHit(WheelHit& hit) const;
    Rigidbody* attachedRigidbody() const;

    void FixedUpdate() override;

    // Prefab data: the spring as (spring, damper, targetPosition) and each friction curve as
    // (extremumSlip, extremumValue, asymptoteSlip, asymptoteValue) with its stiffness.
    static void describe(TypeBuilder<WheelCollider>& t) {
        t.field("mass", &WheelCollider::mass)
            .field("radius", &WheelCollider::radius)
            .field("wheelDampingRate", &WheelCollider::wheelDampingRate)
            .field("suspensionDistance", &WheelCollider::suspensionDistance)
            .field("center", &WheelCollider::center)
            .field("suspensionSpring", &WheelCollider::springData_)
            .field("forwardFriction", &WheelCollider::forwardData_)
            .field("forwardStiffness", &WheelCollider::forwardStiffness_)
            .field("sidewaysFriction", &WheelCollider::sidewaysData_)
            .field("sidewaysStiffness", &WheelCollider::sidewaysStiffness_);
    }

private:
    static WheelFrictionCurve curve(const glm::vec4& d, float stiffness) {
        return {d.x, d.y, d.z, d.w, stiffness};
    }
    static void store(const WheelFrictionCurve& c, glm::vec4& d, float& stiffness) {
        d = {c.extremumSlip, c.extremumValue, c.asymptoteSlip, c.asymptoteValue};
        stiffness = c.stiffness;
    }
    void spinFree(float dt);

    glm::vec3 springData_{35000.0f, 4500.0f, 0.5f};
    glm::vec4 forwardData_{0.4f, 1.0f, 0.8f, 0.5f};
    float forwardStiffness_ = 1.0f;
    glm::vec4 sidewaysData_{0.2f, 1.0f, 0.5f, 0.75f};
    float sidewaysStiffness_ = 1.0f;

    bool grounded_ = false;
    WheelHit hit_;
    float rpm_ = 0.0f;
    float lastExtension_ = -1.0f;  // suspension travel out at the last grounded step; -1 before
};

}  // namespace engine
