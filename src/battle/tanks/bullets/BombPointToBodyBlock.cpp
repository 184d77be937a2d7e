/*
 * Classifies a shot by comparing its direction with the lines from the shot position to the four
 * corners of the body box, all flattened into the tank's local horizontal plane. init must set the
 * corners before check is called, since they start at zero.
 */
#include "battle/tanks/bullets/BombPointToBodyBlock.h"

#include <glm/geometric.hpp>

#include "engine/Transform.h"

namespace game {

namespace {
constexpr glm::vec3 kUp(0, 1, 0);
}

void BombPointToBodyBlock::init(const glm::vec3& halfSize) {
    tankLTOffsetPoint = {-halfSize.x, 0, halfSize.z};
    tankRTOffsetPoint = {halfSize.x, 0, halfSize.z};
    tankLBOffsetPoint = {-halfSize.x, 0, -halfSize.z};
    tankRBOffsetPoint = {halfSize.x, 0, -halfSize.z};
    bulletPos = glm::vec3(0);
}

glm::vec3 BombPointToBodyBlock::ProjectDir(const glm::vec3& v) {
    return v - glm::dot(v, kUp) * kUp;
}

int BombPointToBodyBlock::GetDirFromV3ToV3(const glm::vec3& from, const glm::vec3& to) {
    // With z to the front and x to the right, turning from (0,0,1) to (1,0,0) gives a cross
    // product of (0,1,0), hence +1.
    const float side = glm::dot(kUp, glm::cross(from, to));
    return side > 0 ? 1 : (side < 0 ? -1 : 0);
}

int BombPointToBodyBlock::check(const engine::Transform* tank, const glm::vec3& shotPosition,
                                const glm::vec3& shotForward) {
    if (!tank) return 0;
    bulletPos = {shotPosition.x, tank->position().y, shotPosition.z};
    const glm::vec3 p = ProjectDir(tank->InverseTransformPoint(bulletPos));
    BulletBombToRBDir = tankRBOffsetPoint - p;
    BulletBombToRTDir = tankRTOffsetPoint - p;
    BulletBombToLTDir = tankLTOffsetPoint - p;
    BulletBombToLBDir = tankLBOffsetPoint - p;
    bulletDir = ProjectDir(tank->InverseTransformDirection(shotForward));
    // Each sign tells on which side of a corner the shot passes, which also separates entering a
    // face from leaving it. With half extents x 1 and z 2, a shot from (0,0,5) along (0,0,-1)
    // gives rb, rt = 1 and lt, lb = -1, so front. From (5,0,0) along (-1,0,0), rb is 1 and rt is
    // -1, so side.
    const int rb = GetDirFromV3ToV3(BulletBombToRBDir, bulletDir);
    const int rt = GetDirFromV3ToV3(BulletBombToRTDir, bulletDir);
    const int lt = GetDirFromV3ToV3(BulletBombToLTDir, bulletDir);
    const int lb = GetDirFromV3ToV3(BulletBombToLBDir, bulletDir);
    if (rb >= 0 && rt <= 0) return 1;  // through the right side
    if (rt > 0 && lt < 0) return 0;
    if (lt >= 0 && lb <= 0) return 1;  // through the left side
    if (lb <= 0) return 0;
    if (rb < 0) return 2;
    return 0;
}

}  // namespace game
