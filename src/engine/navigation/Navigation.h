#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

// The engine's navigation: one loaded navmesh (Detour), its queries and the crowd of agents and
// obstacles, stepped each fixed step before physics.
class Navigation : public Facility {
public:
    explicit Navigation(Engine& engine);
    ~Navigation() override;

    // Replaces the loaded navmesh; a refused file logs one error, naming `source`, and leaves none loaded.
    bool load(std::span<const std::uint8_t> file, const std::string& source);
    void unload();
    bool loaded() const;

    NavMeshPathStatus calculatePath(const glm::vec3& from, const glm::vec3& to,
                                    std::vector<glm::vec3>& corners);
    bool samplePosition(const glm::vec3& source, float maxDistance, glm::vec3& out);

    void add(NavMeshAgent& agent);
    void remove(NavMeshAgent& agent);
    void add(NavMeshObstacle& obstacle);
    void remove(NavMeshObstacle& obstacle);
    bool setDestination(NavMeshAgent& agent, const glm::vec3& target);
    void resetPath(NavMeshAgent& agent);
    bool warp(NavMeshAgent& agent, const glm::vec3& position);

    void step(float dt);

    struct Impl;

private:
    void join(NavMeshAgent& agent);
    void join(NavMeshObstacle& obstacle);
    void leave(int& crowdIndex);
    void leaveRestingOut(float dt);

    Engine& engine_;
    Engine::SystemId system_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
