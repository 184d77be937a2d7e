#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class TypeRegistry;

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;
    void ClearCorners() { corners.clear(); }
};

struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

// Path and position queries on the current engine's loaded navmesh.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // True for a complete or partial path; the corners run from the start to the end (or the nearest
    // reachable point).
    static bool CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask,
                              NavMeshPath& path);
    // The nearest point of the mesh within `maxDistance`.
    static bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask);
};

namespace navigation {
// Registers the navmesh surface, agent and obstacle types under the names levels use.
void registerTypes(TypeRegistry& types);
}  // namespace navigation

}  // namespace engine
