#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace game {

class JsonRow;

// One battle map of the "scene" table with its spawn, flag, capture and fly-off points.
struct SceneInfo {
    struct PositionInfo {
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f};  // Euler angles
    };

    explicit SceneInfo(const JsonRow& row);

    std::string id, name, desp, thumb, loadingicon, asset;
    std::int32_t mapnum, userlv, people;
    glm::vec3 redflag{0.0f}, blueflag{0.0f};
    std::optional<std::vector<PositionInfo>> freepoint;
    std::vector<std::vector<PositionInfo>> redpoint, bluepoint;
    std::vector<std::vector<std::pair<std::string, glm::vec3>>> capturepoints;
    std::vector<glm::vec3> flyPositions;

    // The fly position nearest to / farthest from `current`, heights ignored; false when there is none.
    bool getCloseFlyPoint(const glm::vec3& current, glm::vec3& point) const;
    bool getFurthestFlyPoint(const glm::vec3& current, glm::vec3& point) const;
    // The fly position at the smallest angle from `forward`, seen from `current` on the ground plane.
    bool getSmallAngleFlyPoint(const glm::vec3& forward, const glm::vec3& current, glm::vec3& point) const;
};

}  // namespace game
