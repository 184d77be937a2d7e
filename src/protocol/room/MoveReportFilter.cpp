/*
 * Decides whether a tank or building has moved enough to be worth a report. The checks alter
 * nothing; reported and sent store the pose that later checks compare against, so until they are
 * called the same difference keeps showing as a change.
 */
#include "protocol/room/MoveReportFilter.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace game::protocol {
namespace {

bool differs(float a, float b, float epsilon) {
    return std::fabs(a - b) > epsilon;
}

bool differs(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) >= BuildingMoveFilter::kSquaredEpsilon;
}

}  // namespace

float MoveReportFilter::halfTurn(float degrees) {
    // fmod keeps the sign of its input and stays within one turn, so a single correction is
    // enough: 270 becomes -90 and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

bool MoveReportFilter::changed(const TankPose& pose) const {
    // Turret and gun angles are folded first, so 190 and -170 count as equal; the chassis heading
    // is compared as given.
    return differs(pose.chassisAngle, last_.chassisAngle, kAngleEpsilon) ||
           differs(halfTurn(pose.turretAngle), halfTurn(last_.turretAngle), kAngleEpsilon) ||
           differs(pose.x, last_.x, kPositionEpsilon) || differs(pose.z, last_.z, kPositionEpsilon) ||
           (compareGun_ && differs(halfTurn(pose.gunAngle), halfTurn(last_.gunAngle), kAngleEpsilon));
}

bool MoveReportFilter::due(const TankPose& pose, std::int64_t nowMs) const {
    return !waiting(nowMs) && changed(pose);
}

void MoveReportFilter::reported(const TankPose& pose, std::int64_t nowMs) {
    last_ = pose;
    lastSentMs_ = nowMs;
}

bool BuildingMoveFilter::changed(const glm::vec3& position, const glm::vec3& direction) const {
    return differs(position, position_) || differs(direction, direction_);
}

void BuildingMoveFilter::sent(const glm::vec3& position, const glm::vec3& direction) {
    position_ = position;
    direction_ = direction;
}

}  // namespace game::protocol
