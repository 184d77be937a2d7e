#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

// Which face of a tank's body a shot entered, seen from above: 0 front, 1 side, 2 rear. The body is a box
// of the tank's local frame (x right, y up, z front) sized by its half extents.
class BombPointToBodyBlock {
public:
    glm::vec3 tankLTOffsetPoint{0};
    glm::vec3 tankRTOffsetPoint{0};
    glm::vec3 tankLBOffsetPoint{0};
    glm::vec3 tankRBOffsetPoint{0};
    // What the last check saw.
    glm::vec3 bulletPos{0};
    glm::vec3 BulletBombToRTDir{0};
    glm::vec3 BulletBombToRBDir{0};
    glm::vec3 BulletBombToLTDir{0};
    glm::vec3 BulletBombToLBDir{0};
    glm::vec3 bulletDir{0};

    void init(const glm::vec3& halfSize);
    // 0 without a tank transform.
    int check(const engine::Transform* tank, const glm::vec3& shotPosition, const glm::vec3& shotForward);

    // The horizontal part of a vector.
    static glm::vec3 ProjectDir(const glm::vec3& v);
    // +1 when `to` lies clockwise of `from` seen from above, -1 anticlockwise, 0 when parallel.
    static int GetDirFromV3ToV3(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace game
