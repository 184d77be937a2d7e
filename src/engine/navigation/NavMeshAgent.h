#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavMeshBake.h"

namespace engine {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4
};

// Walks its object along the navmesh to a destination, on the engine's crowd, each fixed step before
// physics. Paths are computed at once. Stopped or arrived (within the stopping distance), its velocity is 0.
// Settings changed while it is enabled hold from the next step.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;

    // False when there is no path to the point's nearest navmesh position.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return destination_; }
    void setDestination(const glm::vec3& target) { SetDestination(target); }
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped) { stopped_ = stopped; }
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    bool Warp(const glm::vec3& position);
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    glm::vec3 velocity() const { return velocity_; }
    // Along the path; infinite while there is no path.
    float remainingDistance() const;

    static void describe(TypeBuilder<NavMeshAgent>& t) {
        t.field("speed", &NavMeshAgent::speed)
            .field("angularSpeed", &NavMeshAgent::angularSpeed)
            .field("acceleration", &NavMeshAgent::acceleration)
            .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .field("radius", &NavMeshAgent::radius)
            .field("height", &NavMeshAgent::height)
            .field("baseOffset", &NavMeshAgent::baseOffset)
            .field("autoBraking", &NavMeshAgent::autoBraking);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesFrameCallbacks() const override { return false; }

private:
    friend class Navigation;
    int crowdIndex_ = -1;
    bool warned_ = false;
    bool hasPath_ = false;
    bool arrived_ = false;
    bool stopped_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec3 written_{0.0f};
    float remaining_ = 0.0f;
};

// A still shape agents steer round (no carving).
class NavMeshObstacle : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool carving = false;

    static void describe(TypeBuilder<NavMeshObstacle>& t) {
        t.field("center", &NavMeshObstacle::center)
            .field("size", &NavMeshObstacle::size)
            .field("carving", &NavMeshObstacle::carving);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesFrameCallbacks() const override { return false; }

private:
    friend class Navigation;
    int crowdIndex_ = -1;
};

// Loads a level's baked navmesh ("<shipped files>/<navMeshData>.navmesh") into the engine's navigation.
class NavMeshSurface : public Component {
public:
    std::string navMeshData;
    // How the level is baked into `navMeshData` (world units): the level's own scale sets them.
    NavMeshBakeSettings bake;

    static void describe(TypeBuilder<NavMeshSurface>& t) {
        t.field("navMeshData", &NavMeshSurface::navMeshData)
            .field("voxelSize", &NavMeshSurface::bake, &NavMeshBakeSettings::cellSize)
            .field("voxelHeight", &NavMeshSurface::bake, &NavMeshBakeSettings::cellHeight)
            .field("agentRadius", &NavMeshSurface::bake, &NavMeshBakeSettings::agentRadius)
            .field("agentHeight", &NavMeshSurface::bake, &NavMeshBakeSettings::agentHeight)
            .field("agentClimb", &NavMeshSurface::bake, &NavMeshBakeSettings::agentClimb);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace engine
