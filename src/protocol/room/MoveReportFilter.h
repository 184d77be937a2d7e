#pragma once
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

namespace game::protocol {

// Where a tank stands and points, as a move report carries it: world position and the three angles in
// degrees (chassis heading in world space, turret relative to the chassis, gun elevation).
struct TankPose {
    float x = 0, y = 0, z = 0;
    float chassisAngle = 0, turretAngle = 0, gunAngle = 0;
};

// Decides when a tank's move report is due. A report goes out when the pose differs from the last
// reported one (heading or turret angle by more than 0.01 degrees, x or z by more than 0.001 units; the
// height is not compared; the gun only for computer-controlled tanks) and at least the interval has
// passed since the previous report. Until a report goes out the comparison stays pending.
class MoveReportFilter {
public:
    MoveReportFilter(std::int64_t intervalMs, bool compareGun)
        : intervalMs_(intervalMs), compareGun_(compareGun) {}

    static constexpr float kAngleEpsilon = 0.01f;
    static constexpr float kPositionEpsilon = 0.001f;

    bool changed(const TankPose& pose) const;
    bool due(const TankPose& pose, std::int64_t nowMs) const;
    // The interval since the previous report has not passed yet: no pose is due, whatever it is.
    bool waiting(std::int64_t nowMs) const { return lastSentMs_ && nowMs - *lastSentMs_ < intervalMs_; }
    void reported(const TankPose& pose, std::int64_t nowMs);

    const TankPose& lastReported() const { return last_; }

    // An angle in degrees taken into (-180, 180].
    static float halfTurn(float degrees);

private:
    std::int64_t intervalMs_;
    bool compareGun_;
    TankPose last_;
    std::optional<std::int64_t> lastSentMs_;
};

// Decides when a driven building reports its move: when its position or direction differs from the
// values last sent, two vectors counting as equal while their squared distance is below 1e-10. Both
// start at zero.
class BuildingMoveFilter {
public:
    static constexpr float kSquaredEpsilon = 1e-10f;

    bool changed(const glm::vec3& position, const glm::vec3& direction) const;
    void sent(const glm::vec3& position, const glm::vec3& direction);

private:
    glm::vec3 position_{0.0f};
    glm::vec3 direction_{0.0f};
};

}  // namespace game::protocol
