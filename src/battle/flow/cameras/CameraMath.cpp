/*
 * Small angle and rotation helpers for cameras, working in degrees and keeping no state.
 */
#include "battle/flow/cameras/CameraMath.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/Transform.h"

namespace game::camera_math {

void rotateAroundVertical(engine::Transform& t, const glm::vec3& pivot, float degrees) {
    const glm::quat turn = engine::Transform::fromEuler(glm::vec3(0.0f, degrees, 0.0f));
    // The offset from the pivot is turned, so the distance to it and the height stay the same.
    t.setPosition(pivot + turn * (t.position() - pivot));
    t.setRotation(turn * t.rotation());
}

glm::vec3 lerpEuler(const glm::vec3& from, const glm::vec3& to, float factor) {
    return glm::mix(from, to, std::clamp(factor, 0.0f, 1.0f));
}

float signedAngle(float degrees) {
    // fmod keeps the sign of its input, so both ends need folding: 270 becomes -90 and -180
    // becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

}  // namespace game::camera_math
