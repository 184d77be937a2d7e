/*
 * Collects what callers ask of a body and holds it until the next physics step. Forces, torques
 * and velocities gather in fields that PhysicsWorld::applyBodyInputs hands to Bullet and then
 * clears, while moves wait in a queue that the step writes to the transform first. Changes to the
 * body's kind or enabled state go to the world through changed().
 */
#include "engine/physics/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    changed();
}

// The step writes this velocity before it adds velocityChange_, so impulses count on top of it
// whichever was called first.
void Rigidbody::setVelocity(const glm::vec3& v) {
    velocity_ = v;
    velocitySet_ = true;
}

void Rigidbody::setAngularVelocity(const glm::vec3& v) {
    angularVelocity_ = v;
    angularVelocitySet_ = true;
}

// A pending move is reported at once, though the transform only gets it in the step.
glm::vec3 Rigidbody::position() const {
    return movePosition_ ? *movePosition_ : transform()->position();
}

glm::quat Rigidbody::rotation() const {
    return moveRotation_ ? *moveRotation_ : transform()->rotation();
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    movePosition_ = position;
    queueMove();
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    moveRotation_ = glm::normalize(rotation);
    queueMove();
}

// The flag keeps a body in the queue once; later moves before the step just overwrite the target.
void Rigidbody::queueMove() {
    if (moveQueued_) return;
    moveQueued_ = true;
    gameObject()->engine().facility<PhysicsWorld>().queueMove(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    // A mass of zero or less counts as 1, as in applyBodyInputs.
    const float m = mass > 0 ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            force_ += force * m;
            break;
        case ForceMode::Impulse:
            // With mass 2, an impulse of 10 adds 5 to the velocity, while an acceleration of 10
            // adds a force of 20.
            velocityChange_ += force / m;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            torqueImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += torque;
            break;
    }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(torque), mode);
}

// A force (0,0,10) applied at offset (1,0,0) from the centre gives the torque (0,-10,0).
void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    if (isKinematic_) return;
    AddForce(force, mode);
    AddTorque(glm::cross(position - worldCenterOfMass(), force), mode);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    // The world body sits at its collider's centre; a mesh hull keeps the object's origin.
    glm::vec3 center(0.0f);
    // The first kind found wins: box, then sphere, then capsule.
    if (auto* box = GetComponent<BoxCollider>())
        center = box->center();
    else if (auto* sphere = GetComponent<SphereCollider>())
        center = sphere->center();
    else if (auto* capsule = GetComponent<CapsuleCollider>())
        center = capsule->center();
    return transform()->TransformPoint(center);
}

void Rigidbody::OnEnable() {
    changed();
    // A move asked for while the body was off is made at the next step.
    if (movePosition_ || moveRotation_) queueMove();
}

void Rigidbody::OnDisable() {
    changed();
}

// Nothing is reported while the object is inactive; OnEnable calls this again.
void Rigidbody::changed() {
    if (gameObject()->activeInHierarchy()) gameObject()->engine().facility<PhysicsWorld>().bodyChanged(*this);
}

}  // namespace engine
