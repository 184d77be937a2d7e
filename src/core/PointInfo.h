#pragma once
#include <glm/vec3.hpp>

namespace game {

// A placement: position, rotation as Euler angles in degrees, and local scale.
class PointInfo {
public:
    PointInfo(const glm::vec3& position, const glm::vec3& eulerAngles, const glm::vec3& localScale)
        : position(position), eulerAngles(eulerAngles), localScale(localScale) {}

    glm::vec3 position;
    glm::vec3 eulerAngles;
    glm::vec3 localScale;
};

}  // namespace game
