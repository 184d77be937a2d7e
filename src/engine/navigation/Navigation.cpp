#include "engine/navigation/Navigation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshFile.h"

namespace engine {
namespace {

constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 2.0f;
constexpr int kMaxPathPolys = 512;
// The corridor's shortcut test (a navmesh ray toward the corner after next) runs on one step in this
// many for each agent, the agents taking turns; between tests the agent follows the corridor it has.
constexpr unsigned kShortcutEverySteps = 5;
const float kExtents[3] = {2.0f, 4.0f, 2.0f};

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct MeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// The crowd's view of the agent's settings: taken when it joins and again each step, so a setting
// changed after the agent was enabled holds from the next step.
dtCrowdAgentParams crowdParams(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = std::clamp(agent.radius, 0.01f, kMaxAgentRadius);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = std::max(agent.speed, 0.0f);
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    const int quality = static_cast<int>(agent.obstacleAvoidanceType);
    if (quality > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(quality, 0, 4));
    return params;
}

// An agent's state at the start of a crowd step, as far as the step's work on a resting agent reads it.
struct RestState {
    bool resting = false;  // walking, no move target, no velocity, no avoidance or separation
    dtPolyRef poly = 0;
    float at[3] = {0, 0, 0};
    float radius = 0, height = 0, range = 0;

    static RestState of(const dtCrowdAgent& ag) {
        RestState r;
        const auto zero = [](const float* v) { return v[0] == 0.0f && v[1] == 0.0f && v[2] == 0.0f; };
        const auto equal = [](const float* a, const float* b) {
            return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
        };
        const dtPathCorridor& c = ag.corridor;
        r.resting = ag.state == DT_CROWDAGENT_STATE_WALKING && ag.targetState == DT_CROWDAGENT_TARGET_NONE &&
                    zero(ag.vel) && zero(ag.dvel) && zero(ag.nvel) &&
                    !(ag.params.updateFlags & (DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION)) &&
                    c.getPathCount() == 1 && equal(c.getPos(), ag.npos);
        if (!r.resting) return r;
        r.poly = c.getFirstPoly();
        r.at[0] = ag.npos[0];
        r.at[1] = ag.npos[1];
        r.at[2] = ag.npos[2];
        r.radius = ag.params.radius;
        r.height = ag.params.height;
        r.range = ag.params.collisionQueryRange;
        return r;
    }
    bool same(const RestState& o) const {
        return resting && o.resting && poly == o.poly && at[0] == o.at[0] && at[1] == o.at[1] &&
               at[2] == o.at[2] && radius == o.radius && height == o.height && range == o.range;
    }
};

}  // namespace

struct Navigation::Impl {
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, MeshDeleter> query;
    std::unique_ptr<dtCrowd, MeshDeleter> crowd;
    dtQueryFilter filter;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    unsigned steps = 0;
    // By crowd slot: the state a full step left unchanged (its agent is settled), and this step's start.
    RestState settled[kMaxAgents], entry[kMaxAgents];
    // This step's crowd members: where they stand, how far they may travel before the move along the
    // surface, and how far one push may carry them.
    struct Member {
        int index = -1;
        float x = 0, z = 0, radius = 0, travel = 0, push = 0;
        bool candidate = false, touched = false;
    };
    struct Pair {
        std::size_t a, b;
        float distance, touch;
    };
    std::vector<Member> members;
    std::vector<Pair> pairs;
    std::vector<int> skipped;
    dtPolyRef path[kMaxPathPolys];
    float straight[kMaxPathPolys * 3];

    bool nearest(const glm::vec3& p, const float* extents, dtPolyRef& ref, glm::vec3& on) const {
        if (!query || !finite(p)) return false;
        return dtStatusSucceed(query->findNearestPoly(&p.x, extents, &filter, &ref, &on.x)) && ref != 0;
    }
};

Navigation::Navigation(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    // Before physics, so the bodies move with the agents in the same step.
    system_ = engine_.addSystem(
        FramePhase::FixedStep, [this] { step(static_cast<float>(engine_.clock().fixedDeltaTime())); }, -10);
}

Navigation::~Navigation() {
    engine_.removeSystem(system_);
    for (auto* a : impl_->agents) a->crowdIndex_ = -1;
    for (auto* o : impl_->obstacles) o->crowdIndex_ = -1;
}

bool Navigation::loaded() const {
    return impl_->mesh != nullptr;
}

void Navigation::unload() {
    for (auto* a : impl_->agents) a->crowdIndex_ = -1;
    for (auto* o : impl_->obstacles) o->crowdIndex_ = -1;
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh.reset();
}

bool Navigation::load(std::span<const std::uint8_t> file, const std::string& source) {
    unload();
    if (std::string why = NavMeshFile::check(file); !why.empty()) {
        Debug::LogError(source + ": navmesh refused: " + why);
        return false;
    }
    const auto tile = NavMeshFile::tile(file);
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    std::memcpy(data, tile.data(), tile.size());
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        if (!mesh) dtFree(data);
        Debug::LogError(source + ": navmesh refused: Detour could not take the tile");
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, MeshDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, MeshDeleter> crowd(dtAllocCrowd());
    if (dtStatusFailed(query->init(mesh.get(), 2048)) ||
        !crowd->init(kMaxAgents, kMaxAgentRadius, mesh.get())) {
        Debug::LogError(source + ": navmesh refused: no memory for its queries");
        return false;
    }
    // Avoidance presets from coarse to fine, by the agents' quality setting.
    for (int level = 1; level <= 4; ++level) {
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = static_cast<unsigned char>(level < 3 ? 5 : 7);
        p.adaptiveRings = static_cast<unsigned char>(level < 2 ? 2 : 3);
        p.adaptiveDepth = static_cast<unsigned char>(level);
        crowd->setObstacleAvoidanceParams(level, &p);
    }
    impl_->mesh = std::move(mesh);
    impl_->query = std::move(query);
    impl_->crowd = std::move(crowd);
    for (auto* o : impl_->obstacles) join(*o);
    for (auto* a : impl_->agents) join(*a);
    return true;
}

NavMeshPathStatus Navigation::calculatePath(const glm::vec3& from, const glm::vec3& to,
                                            std::vector<glm::vec3>& corners) {
    corners.clear();
    Impl& I = *impl_;
    dtPolyRef start = 0, end = 0;
    glm::vec3 a, b;
    if (!I.nearest(from, kExtents, start, a) || !I.nearest(to, kExtents, end, b))
        return NavMeshPathStatus::PathInvalid;
    int count = 0;
    if (dtStatusFailed(I.query->findPath(start, end, &a.x, &b.x, &I.filter, I.path, &count, kMaxPathPolys)) ||
        count == 0)
        return NavMeshPathStatus::PathInvalid;
    const bool complete = I.path[count - 1] == end;
    glm::vec3 last = b;
    if (!complete) I.query->closestPointOnPoly(I.path[count - 1], &b.x, &last.x, nullptr);
    int n = 0;
    I.query->findStraightPath(&a.x, &last.x, I.path, count, I.straight, nullptr, nullptr, &n, kMaxPathPolys);
    for (int i = 0; i < n; ++i)
        corners.emplace_back(I.straight[i * 3], I.straight[i * 3 + 1], I.straight[i * 3 + 2]);
    return complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

bool Navigation::samplePosition(const glm::vec3& source, float maxDistance, glm::vec3& out) {
    if (!(maxDistance >= 0) || !std::isfinite(maxDistance)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    return impl_->nearest(source, extents, ref, out) && glm::distance(source, out) <= maxDistance;
}

void Navigation::add(NavMeshAgent& agent) {
    impl_->agents.push_back(&agent);
    join(agent);
}

void Navigation::remove(NavMeshAgent& agent) {
    leave(agent.crowdIndex_);
    std::erase(impl_->agents, &agent);
}

void Navigation::add(NavMeshObstacle& obstacle) {
    impl_->obstacles.push_back(&obstacle);
    join(obstacle);
}

void Navigation::remove(NavMeshObstacle& obstacle) {
    leave(obstacle.crowdIndex_);
    std::erase(impl_->obstacles, &obstacle);
}

void Navigation::leave(int& crowdIndex) {
    if (crowdIndex >= 0 && impl_->crowd) impl_->crowd->removeAgent(crowdIndex);
    crowdIndex = -1;
}

void Navigation::join(NavMeshAgent& agent) {
    if (!impl_->crowd) return;
    const glm::vec3 p = agent.transform()->position() - glm::vec3(0, agent.baseOffset, 0);
    const dtCrowdAgentParams params = crowdParams(agent);
    dtPolyRef ref = 0;
    glm::vec3 on;
    if (!impl_->nearest(p, kExtents, ref, on)) return;
    agent.crowdIndex_ = impl_->crowd->addAgent(&on.x, &params);
    if (agent.crowdIndex_ >= 0) impl_->settled[agent.crowdIndex_] = {};
    agent.written_ = agent.transform()->position();
    if (agent.crowdIndex_ >= 0 && agent.hasPath_) setDestination(agent, agent.destination_);
}

void Navigation::join(NavMeshObstacle& obstacle) {
    if (!impl_->crowd) return;
    const Transform* t = obstacle.transform();
    const glm::vec3 scale = glm::abs(t->lossyScale());
    dtCrowdAgentParams params{};
    params.radius = std::clamp(0.5f * std::max(obstacle.size.x * scale.x, obstacle.size.z * scale.z), 0.01f,
                               kMaxAgentRadius);
    params.height = std::max(obstacle.size.y * scale.y, 0.01f);
    const glm::vec3 p = t->TransformPoint(obstacle.center);
    dtPolyRef ref = 0;
    glm::vec3 on;
    if (!impl_->nearest(p, kExtents, ref, on)) return;
    obstacle.crowdIndex_ = impl_->crowd->addAgent(&on.x, &params);
    if (obstacle.crowdIndex_ >= 0) impl_->settled[obstacle.crowdIndex_] = {};
}

bool Navigation::setDestination(NavMeshAgent& agent, const glm::vec3& target) {
    if (agent.crowdIndex_ < 0 || !impl_->crowd) return false;
    dtPolyRef ref = 0;
    glm::vec3 on;
    if (!impl_->nearest(target, kExtents, ref, on)) return false;
    agent.destination_ = on;
    agent.hasPath_ = impl_->crowd->requestMoveTarget(agent.crowdIndex_, ref, &on.x);
    agent.arrived_ = false;
    agent.remaining_ = glm::distance(agent.transform()->position(), on);
    return agent.hasPath_;
}

void Navigation::resetPath(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && impl_->crowd) impl_->crowd->resetMoveTarget(agent.crowdIndex_);
    agent.hasPath_ = false;
    agent.velocity_ = glm::vec3(0.0f);
}

bool Navigation::warp(NavMeshAgent& agent, const glm::vec3& position) {
    leave(agent.crowdIndex_);
    agent.transform()->setPosition(position);
    join(agent);
    return agent.crowdIndex_ >= 0;
}

// A settled agent (no move target, still, and left as it was by the last full step) is a fixed point of
// the crowd's step: its path check, neighbour query, integration and move along the surface would find
// everything as it is, and only a collision push could move it. Pushes come from members in touch:
// each member's travel is bounded by its integration (its speed grown by a step of acceleration, none
// for a resting one) and, for every one of the crowd's four collision rounds in which it may touch
// another, a push; a settled agent that can touch no one in any round is marked invalid for the step's
// length, so the crowd skips its own work on it while the others still see it in its place, as a
// neighbour, an obstacle and in the proximity grid.
void Navigation::leaveRestingOut(float dt) {
    Impl& I = *impl_;
    I.skipped.clear();
    I.members.clear();
    dtCrowd& crowd = *I.crowd;
    bool any = false;
    float largestRadius = 0;
    const auto take = [&](int index) {
        if (index < 0) return;
        const dtCrowdAgent& ag = *crowd.getAgent(index);
        I.entry[index] = RestState::of(ag);
        Impl::Member m;
        m.index = index;
        m.candidate = I.entry[index].same(I.settled[index]);
        any = any || m.candidate;
        I.members.push_back(m);
    };
    for (const NavMeshAgent* a : I.agents) take(a->crowdIndex_);
    for (const NavMeshObstacle* o : I.obstacles) take(o->crowdIndex_);
    if (!any) return;
    const auto length = [](const float* v) { return std::sqrt(dtVdot(v, v)); };
    for (Impl::Member& m : I.members) {
        const dtCrowdAgent& ag = *crowd.getAgent(m.index);
        if (ag.state == DT_CROWDAGENT_STATE_OFFMESH || ag.targetState == DT_CROWDAGENT_TARGET_VELOCITY)
            return;  // moved by the crowd in ways not bounded here
        m.x = ag.npos[0];
        m.z = ag.npos[2];
        m.radius = ag.params.radius;
        largestRadius = std::max(largestRadius, m.radius);
        if (!I.entry[m.index].resting && ag.state == DT_CROWDAGENT_STATE_WALKING)
            m.travel = (length(ag.vel) + ag.params.maxAcceleration * dt) * dt;
        m.push = 0.01f * std::max(ag.params.maxSpeed, length(ag.dvel));
    }
    const std::size_t n = I.members.size();
    float farthest = 0;
    for (Impl::Member& m : I.members) {
        m.push = std::max(m.push, 0.35f * (m.radius + largestRadius));
        farthest = std::max(farthest, m.travel + 4 * m.push);
    }
    // The pairs near enough to touch at all, with their distance and touching distance.
    I.pairs.clear();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const Impl::Member &a = I.members[i], &b = I.members[j];
            const float dx = a.x - b.x, dz = a.z - b.z, touch = a.radius + b.radius;
            const float reach = touch + 2 * farthest;
            const float d2 = dx * dx + dz * dz;
            if (d2 <= reach * reach) I.pairs.push_back({i, j, std::sqrt(d2), touch});
        }
    for (int round = 0; round < 4 && !I.pairs.empty(); ++round) {
        bool touching = false;
        for (const Impl::Pair& p : I.pairs) {
            Impl::Member &a = I.members[p.a], &b = I.members[p.b];
            if (p.distance <= p.touch + a.travel + b.travel + 1e-3f) {
                a.touched = b.touched = touching = true;
            }
        }
        if (!touching) break;
        for (Impl::Member& m : I.members)
            if (m.touched) {
                m.travel += m.push;
                m.touched = false;
                m.candidate = false;
            }
    }
    for (const Impl::Member& m : I.members) {
        if (!m.candidate) continue;
        crowd.getEditableAgent(m.index)->state = DT_CROWDAGENT_STATE_INVALID;
        I.skipped.push_back(m.index);
    }
}

void Navigation::step(float dt) {
    Impl& I = *impl_;
    for (NavMeshAgent* a : I.agents)
        if (a->crowdIndex_ < 0 && !a->warned_) {
            a->warned_ = true;
            Debug::LogWarning("NavMeshAgent on '" + a->name() +
                              "' is not on a navmesh; it stays where it is");
        }
    if (!I.crowd || !(dt > 0)) return;
    for (NavMeshAgent* a : I.agents) {
        if (a->crowdIndex_ < 0) continue;
        // Moved by hand since the last step: the crowd takes the new place.
        if (glm::distance(a->transform()->position(), a->written_) > 1e-3f) {
            warp(*a, a->transform()->position());
            if (a->crowdIndex_ < 0) continue;
        }
        dtCrowdAgentParams p = crowdParams(*a);
        if (a->stopped_ || a->arrived_) p.maxSpeed = 0.0f;
        // Held still (stopped, arrived or without a path), an agent is not steered: its velocity is zero
        // after every step, so no avoidance velocity is sampled for it (the crowd would sample with the
        // speed it last walked at and could slide it aside). Pushes from the agents it touches still hold.
        if (a->stopped_ || a->arrived_ || !a->hasPath_) p.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
        if ((I.steps + static_cast<unsigned>(a->crowdIndex_)) % kShortcutEverySteps != 0)
            p.updateFlags &= ~DT_CROWD_OPTIMIZE_VIS;
        I.crowd->updateAgentParameters(a->crowdIndex_, &p);
    }
    for (NavMeshObstacle* o : I.obstacles) {
        if (o->crowdIndex_ < 0) continue;
        const glm::vec3 at = o->transform()->TransformPoint(o->center);
        dtCrowdAgent* ag = I.crowd->getEditableAgent(o->crowdIndex_);
        if (finite(at)) std::memcpy(ag->npos, &at.x, sizeof(float) * 3);
    }
    leaveRestingOut(dt);
    I.crowd->update(dt, nullptr);
    ++I.steps;
    for (const int index : I.skipped) I.crowd->getEditableAgent(index)->state = DT_CROWDAGENT_STATE_WALKING;
    for (NavMeshAgent* a : I.agents) {
        if (a->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = I.crowd->getEditableAgent(a->crowdIndex_);
        // A full step that left a resting agent as it found it settles it; any other undoes that.
        if (std::find(I.skipped.begin(), I.skipped.end(), a->crowdIndex_) == I.skipped.end()) {
            const RestState& before = I.entry[a->crowdIndex_];
            const RestState after = RestState::of(*ag);
            I.settled[a->crowdIndex_] = before.same(after) ? after : RestState{};
        }
        const glm::vec3 pos(ag->npos[0], ag->npos[1], ag->npos[2]);
        float remaining = 0;
        glm::vec3 from = pos;
        for (int i = 0; i < ag->ncorners; ++i) {
            const glm::vec3 c(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
            remaining += glm::distance(from, c);
            from = c;
        }
        if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
            remaining += glm::distance(from, a->destination_);
        a->remaining_ = a->hasPath_ ? remaining : 0.0f;
        if (a->hasPath_ && !a->arrived_ && remaining <= a->stoppingDistance + 1e-4f) {
            a->arrived_ = true;
            I.crowd->resetMoveTarget(a->crowdIndex_);
        }
        glm::vec3 velocity(ag->vel[0], ag->vel[1], ag->vel[2]);
        if (a->stopped_ || a->arrived_ || !a->hasPath_) {
            velocity = glm::vec3(0.0f);
            std::fill(ag->vel, ag->vel + 3, 0.0f);
            std::fill(ag->dvel, ag->dvel + 3, 0.0f);
            std::fill(ag->nvel, ag->nvel + 3, 0.0f);
        }
        a->velocity_ = velocity;
        Transform* t = a->transform();
        if (a->updatePosition) t->setPosition(pos + glm::vec3(0, a->baseOffset, 0));
        const glm::vec3 flat(velocity.x, 0, velocity.z);
        if (a->updateRotation && glm::length(flat) > 1e-3f) {
            const glm::quat want = glm::quatLookAt(-glm::normalize(flat), glm::vec3(0, 1, 0));
            const float angle = glm::degrees(glm::angle(glm::inverse(t->rotation()) * want));
            const float turn = a->angularSpeed * dt;
            t->setRotation(angle <= turn ? want : glm::slerp(t->rotation(), want, turn / angle));
        }
        a->written_ = t->position();
    }
}

}  // namespace engine
