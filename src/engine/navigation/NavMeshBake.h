#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Walkable-surface settings of a bake (world units, degrees).
struct NavMeshBakeSettings {
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    float agentRadius = 0.5f;
    float agentHeight = 0.5f;
    float agentClimb = 0.3f;
    float maxSlope = 45.0f;
};

// Bakes triangles into one Detour tile and the navmesh file around it: a header (magic, version, tile
// length) followed by the tile. Same triangles, same bytes. Throws EngineError when nothing is
// walkable.
class NavMeshBake {
public:
    static std::vector<std::uint8_t> bake(const std::vector<glm::vec3>& vertices,
                                          const std::vector<int>& triangles,
                                          const NavMeshBakeSettings& settings = {});
    // Loads a level file bare into the current engine (unknown component types skipped), bakes its
    // geometry with the settings of its NavMeshSurface (the defaults without one) and takes the level
    // away again. The host's types must be registered.
    static std::vector<std::uint8_t> bakeLevel(const std::string& levelFile);
    // The triangles of a level's enabled solid colliders without a body (the current engine's live objects).
    static void collectGeometry(std::vector<glm::vec3>& vertices, std::vector<int>& triangles);
};

}  // namespace engine
