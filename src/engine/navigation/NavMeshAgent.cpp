/*
 * Connects the navigation components and the static NavMesh queries to the engine's Navigation
 * facility, which does the actual work. Agents and obstacles add themselves on enable and remove
 * themselves on disable; a surface loads its navmesh file and unloads it likewise. The components
 * reach the facility through their own object's engine, the static queries through the current
 * engine.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <limits>

#include "engine/Application.h"
#include "engine/AssetPath.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

Navigation& navigationOf(const Component& c) {
    return c.gameObject()->engine().facility<Navigation>();
}

}  // namespace

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // OnDisable has taken a disabled agent out of navigation, so the request is refused here.
    if (!isActiveAndEnabled()) return false;
    return navigationOf(*this).setDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    navigationOf(*this).resetPath(*this);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!isActiveAndEnabled()) return false;
    return navigationOf(*this).warp(*this, position);
}

float NavMeshAgent::remainingDistance() const {
    // Infinity keeps a test such as "remaining distance below the stopping distance" from passing
    // before a path exists.
    return hasPath_ ? remaining_ : std::numeric_limits<float>::infinity();
}

void NavMeshAgent::OnEnable() {
    navigationOf(*this).add(*this);
}

void NavMeshAgent::OnDisable() {
    navigationOf(*this).remove(*this);
    // Otherwise velocity() could go on reporting the last movement of an agent that no longer
    // walks.
    velocity_ = glm::vec3(0.0f);
}

void NavMeshObstacle::OnEnable() {
    navigationOf(*this).add(*this);
}

void NavMeshObstacle::OnDisable() {
    navigationOf(*this).remove(*this);
}

void NavMeshSurface::OnEnable() {
    // Built outside the try block so that the handler can name the component whether resolving,
    // reading or loading failed.
    const std::string where = name() + ": NavMeshSurface.navMeshData";
    try {
        const std::string file =
            AssetPath::resolve(Application::streamingAssetsPath(), navMeshData, ".navmesh");
        const std::string bytes = AssetPath::readFile(file);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        // The view passed on points into `bytes`, which lives only until the end of this block.
        navigationOf(*this).load({data, bytes.size()}, file);
    } catch (const std::exception& e) {
        // The level goes on without paths.
        Debug::LogError(where + ": " + e.what());
    }
}

void NavMeshSurface::OnDisable() {
    navigationOf(*this).unload();
}

bool NavMesh::CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask,
                            NavMeshPath& path) {
    path.status = Engine::current().facility<Navigation>().calculatePath(source, target, path.corners);
    // A partial path counts as success, so callers who need the exact target must look at
    // path.status.
    return path.status != NavMeshPathStatus::PathInvalid;
}

bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    glm::vec3 at;
    // Reset first, so a failed query leaves `hit` false and not the result of an earlier one.
    hit = {};
    if (!Engine::current().facility<Navigation>().samplePosition(source, maxDistance, at)) return false;
    hit = {at, glm::distance(source, at), true};
    return true;
}

namespace navigation {

void registerTypes(TypeRegistry& types) {
    types.add<NavMeshSurface>("NavMeshSurface");
    types.add<NavMeshAgent>("NavMeshAgent");
    types.add<NavMeshObstacle>("NavMeshObstacle");
}

}  // namespace navigation
}  // namespace engine
