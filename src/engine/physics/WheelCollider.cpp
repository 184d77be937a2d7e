/*
 * Turns one ray per fixed step into the suspension, drive, brake and side forces of a wheel.
 * FixedUpdate finds the ground, works out the load from the spring and damper, then uses that load
 * to limit grip and adds the forces to the body. Without a hit it hands over to spinFree, which
 * changes the wheel's speed alone. The contact, the speed and the last suspension travel stay in
 * the members between steps, where GetGroundHit and the damper read them.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Zero gives zero, so a wheel at rest gets no brake or side force in an arbitrary direction.
float sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    float value;
    if (slip <= extremumSlip) {
        // A peak at zero slip would make this 0/0, so the peak value is returned directly.
        value = extremumSlip > 0 ? extremumValue * slip / extremumSlip : extremumValue;
    } else if (slip < asymptoteSlip) {
        // With the default curve a slip of 0.6 gives t = 0.5 and a value of 0.75. The divisor is
        // positive, as slip lies strictly between the two.
        const float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // The caller's `hit` is left untouched when there is no contact.
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void WheelCollider::spinFree(float dt) {
    // The inertia of a solid disc; 20 kg at radius 0.5 gives 2.5. The floor keeps the divisions
    // below finite for a zero mass or radius.
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);
    float omega = rpm_ / 60.0f * kTwoPi;
    omega += motorTorque / inertia * dt;
    const float slowdown = (std::max(brakeTorque, 0.0f) / inertia + wheelDampingRate) * dt;
    // A slowdown larger than the remaining speed stops the wheel; subtracting it in full would
    // make the brake spin it backwards.
    omega = std::abs(omega) <= slowdown ? 0.0f : omega - sign(omega) * slowdown;
    rpm_ = omega / kTwoPi * 60.0f;
}

void WheelCollider::FixedUpdate() {
    const float dt = static_cast<float>(Engine::currentClock().fixedDeltaTime());
    Rigidbody* body = attachedRigidbody();
    Transform* t = transform();
    const glm::vec3 up = body ? body->transform()->up() : t->up();
    const glm::vec3 top = t->TransformPoint(center);
    const float reach = std::max(suspensionDistance, 0.0f) + std::max(radius, 0.0f);

    const JointSpring spring = suspensionSpring();
    const WheelFrictionCurve forwardGrip = forwardFriction(), sidewaysGrip = sidewaysFriction();
    grounded_ = false;
    if (reach > 0 && std::isfinite(reach)) {
        for (const RaycastHit& h : Physics::RaycastAll(top, -up, reach, Physics::DefaultRaycastLayers,
                                                       QueryTriggerInteraction::Ignore)) {
            // The ray starts at the wheel and can meet the colliders of the body it carries, which
            // are no ground. The first other hit is taken.
            if (h.collider && body && h.collider->attachedRigidbody() == body) continue;  // own body
            hit_ = WheelHit{};
            hit_.point = h.point;
            hit_.normal = h.normal;
            hit_.collider = h.collider;
            grounded_ = true;
            const float extension = std::clamp(h.distance - radius, 0.0f, suspensionDistance);
            // A negative last travel means the wheel was in the air, so the damper stays out of
            // the landing step instead of reacting to a made-up speed.
            const float speed = lastExtension_ < 0 ? 0.0f : (extension - lastExtension_) / dt;
            lastExtension_ = extension;
            const float target = suspensionDistance * (1.0f - spring.targetPosition);
            // The suspension pushes but never pulls. With the defaults the target is 0.15 out, so
            // a wheel at rest at 0.1 gives 35000 * 0.05 = 1750 N.
            hit_.force = std::max(0.0f, spring.spring * (target - extension) - spring.damper * speed);
            break;
        }
    }
    if (!grounded_) {
        lastExtension_ = -1.0f;
        spinFree(dt);
        return;
    }

    // The contact frame: forward along the steered wheel, projected on the ground.
    const glm::vec3 n = glm::length(hit_.normal) > 0 ? glm::normalize(hit_.normal) : up;
    const glm::vec3 heading =
        t->rotation() * (Transform::fromEuler(glm::vec3(0, steerAngle, 0)) * glm::vec3(0, 0, 1));
    glm::vec3 forward = heading - n * glm::dot(heading, n);
    forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    const glm::vec3 side = glm::normalize(glm::cross(n, forward));
    hit_.forwardDir = forward;
    hit_.sidewaysDir = side;

    // Grip acts at the contact raised to the height of the centre of mass: it drives and holds the body
    // without rolling or pitching it over its wheels (which would feed back into the slip and rock it).
    glm::vec3 velocity(0.0f), gripPoint = hit_.point;
    if (body) {
        const glm::vec3 com = body->worldCenterOfMass();
        // Only the part along `up` is added, so the point stays over the contact.
        gripPoint = hit_.point + up * glm::dot(com - hit_.point, up);
        velocity = body->velocity() + glm::cross(body->angularVelocity(), gripPoint - com);
    }
    const float vForward = glm::dot(velocity, forward);
    const float vSide = glm::dot(velocity, side);
    // A force that would reverse the motion within the step stops it instead: each wheel stops the share
    // of the mass that it carries.
    const float g = glm::length(Physics::gravity());
    // Load over gravity is the carried mass; times speed over dt it is the force that stops it in
    // one step. Without gravity the limit is zero, and so are braking and side force.
    const float stopLimit = (g > 0 ? hit_.force / g : 0.0f) / dt;

    const float wheelRadius = std::max(radius, 1e-4f);
    float drive = motorTorque / wheelRadius;
    const float braking = std::min(std::max(brakeTorque, 0.0f) / wheelRadius, std::abs(vForward) * stopLimit);
    drive -= sign(vForward) * braking;
    const float grip = forwardGrip.extremumValue * forwardGrip.stiffness * hit_.force;
    // Engine and brake share one limit, the peak of the forward curve, since forward slip isn't
    // modelled and is reported as zero.
    drive = std::clamp(drive, -grip, grip);
    float lateral = -sign(vSide) * sidewaysGrip.Evaluate(vSide) * hit_.force;
    lateral = sign(lateral) * std::min(std::abs(lateral), std::abs(vSide) * stopLimit);

    hit_.sidewaysSlip = vSide;
    hit_.forwardSlip = 0.0f;
    // The wheel rolls with the ground: 10 m/s at radius 0.5 is about 191 rpm.
    rpm_ = vForward / (kTwoPi * wheelRadius) * 60.0f;
    if (body) {
        body->AddForceAtPosition(n * hit_.force, hit_.point);
        body->AddForceAtPosition(forward * drive + side * lateral, gripPoint);
    }
}

}  // namespace engine
