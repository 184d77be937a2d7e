#pragma once
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Flags of `Rigidbody::constraints`.
enum RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// Makes the colliders of its object (and of children without a body of their own) move. A kinematic
// body follows its transform or MovePosition; a dynamic one is moved by the world each fixed step.
// Forces and velocity changes are kept here and handed to the world at the next step. Final: a
// collider finds its body by its exact type.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    int constraints = RigidbodyConstraints::None;

    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    bool isDynamic() const { return !isKinematic_; }

    glm::vec3 velocity() const { return velocity_; }
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const glm::vec3& v);

    glm::vec3 position() const;
    glm::quat rotation() const;
    // Placed at the next fixed step, before the world looks for contacts.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A torque in the body's own axes.
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force itself plus the torque of its lever about the centre of mass.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    // Where the world turns the body about: the centre of the collider on the body's own object.
    glm::vec3 worldCenterOfMass() const;

    static void describe(TypeBuilder<Rigidbody>& t) {
        t.field("mass", &Rigidbody::mass)
            .field("drag", &Rigidbody::drag)
            .field("angularDrag", &Rigidbody::angularDrag)
            .field("useGravity", &Rigidbody::useGravity)
            .field("isKinematic", &Rigidbody::isKinematic_)
            .field("constraints", &Rigidbody::constraints);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesFrameCallbacks() const override { return false; }

private:
    friend class PhysicsWorld;
    void changed();
    // Puts the body on the world's list of moves for the next step, once.
    void queueMove();

    bool isKinematic_ = false;
    glm::vec3 velocity_{0.0f}, angularVelocity_{0.0f};
    bool velocitySet_ = false, angularVelocitySet_ = false;
    glm::vec3 force_{0.0f}, velocityChange_{0.0f};
    glm::vec3 torque_{0.0f}, torqueImpulse_{0.0f}, angularVelocityChange_{0.0f}, angularAcceleration_{0.0f};
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;
    bool moveQueued_ = false;
};

}  // namespace engine
