#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game::camera_math {

// Turns `t` about the world vertical axis through `pivot` by `degrees` (its position and rotation).
void rotateAroundVertical(engine::Transform& t, const glm::vec3& pivot, float degrees);
// Component-wise interpolation of Euler angles with the factor clamped to [0, 1]; no wrapping at 360.
glm::vec3 lerpEuler(const glm::vec3& from, const glm::vec3& to, float factor);
// An angle in degrees folded into (-180, 180].
float signedAngle(float degrees);

}  // namespace game::camera_math
