#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

namespace game {

// One movement sample of a tank that another client drives, as the tank moves toward it.
struct MovePointData {
    glm::vec3 pos{0};
    glm::vec3 offset{0};            // pos minus the previous sample's pos; zero without one
    float turretAngleDiff = 0;      // degrees still to turn
    float chassisAngleDiff = 0;     // degrees still to turn
    std::int64_t lastMoveTime = 0;  // ms, server time
    float chassisAngle = 0;         // degrees, world yaw
    float turretAngle = 0;
    float gunAngle = 0;
    double mTime = 0;  // seconds since start-up when taken in
};

}  // namespace game
