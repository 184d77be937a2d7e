// The computer tank on the navigation mesh: steering, paths, pick-ups, track animation and its move
// reports.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/ai/AITankPlayer.h"
#include "battle/flow/ai/AITankShared.h"
#include "battle/tanks/bullets/BulletMath.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TurretController.h"
#include "core/HelperConversions.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "helpers/HelperGeneral.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"

namespace game {

using namespace ai_tank;

namespace {

// In degrees: a standing tank whose destination lies further off its heading than this turns on
// the spot before it drives.
constexpr float kTurnInPlaceAngle = 45.0f;
constexpr float kRepathSeconds = 2.0f;
constexpr float kMoveToStopRadius = 0.4f;
constexpr double kPickCheckSeconds = 3.0;
// The three pick-up distances work as steps: an item closer than 0.5 counts as taken, one closer
// than 5 is driven to at the regular check, and a new one closer than 6 is driven to at once. The
// first two leave out the height, the last one includes it.
constexpr float kPickTakenDistance = 0.5f;
constexpr float kPickReachDistance = 5.0f;
constexpr float kPickNoticeDistance = 6.0f;

float flatAngle(const glm::vec3& a, const glm::vec3& b) {
    return bullet_math::angleBetween(TankAvatar::ingoreY(a), TankAvatar::ingoreY(b));
}

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(TankAvatar::ingoreY(a - b));
}

}  // namespace

bool AITankPlayer::isNavAgentValid() const {
    return mAIEnable && mNavAgent && mNavAgent->isActiveAndEnabled();
}

void AITankPlayer::aiMoveResume() {
    if (isNavAgentValid()) mNavAgent->Resume();
}

void AITankPlayer::aiMoveStop() {
    // Unlike aiMoveResume this does not ask for mAIEnable, so an agent can still be stopped after
    // the AI has been switched off.
    if (mNavAgent && mNavAgent->isActiveAndEnabled()) mNavAgent->Stop();
}

bool AITankPlayer::IsPathFinding() const {
    // Without a path the agent is on no way at all.
    const engine::NavMeshAgent* agent = mNavAgent.get();
    // Arrival is judged by the stopping distance: with 0.4 set and 0.3 left to drive, the agent
    // counts as arrived.
    return agent && agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance;
}

glm::vec3 AITankPlayer::GetRandomPosition() {
    const auto& nodes = PathNode::GetAllNodes();
    // Without path nodes the current target is returned, so the caller asks for no new place.
    if (nodes.empty()) return mTargetPosition;
    return nodes[static_cast<std::size_t>(
        engine::Random::current().below(static_cast<std::int32_t>(nodes.size())))];
}

void AITankPlayer::UpdateAgentTarget(const glm::vec3& target, float stopRadius) {
    if (!mNavAgent) return;
    glm::vec3 destination = target;
    // A pick-up takes priority over the requested target. checkPickItem has then set the stopping
    // distance to 0 and left the item's place in mTargetPosition, so stopRadius is not applied and
    // the destination is read back from there.
    if (checkPickItem()) {
        aiMoveResume();
        destination = mTargetPosition;
    } else {
        mNavAgent->stoppingDistance = stopRadius;
    }
    UpdateAgentTarget(destination);
}

void AITankPlayer::UpdateAgentTarget(const glm::vec3& target) {
    engine::NavMeshAgent* agent = mNavAgent.get();
    // With the agent off nothing is stored either, so mTargetPosition keeps the last target that
    // was passed on to an active agent.
    if (!agent || !agent->isActiveAndEnabled()) return;
    // The crowd keeps a requested destination; asking again would only plan the same path anew.
    if (!agent->hasPath() || target != mTargetPosition) agent->SetDestination(target);
    mTargetPosition = target;
}

bool AITankPlayer::checkPickItem() {
    const double now = gameNow();
    // The list is examined at most once in three seconds; calls in between repeat the last answer.
    if (dropItemMap.empty() || now <= checkPickTime) return lastIsPickItem;
    checkPickTime = now + kPickCheckSeconds;
    const glm::vec3 here = lastPosition();
    // The farthest item comes first, so the nearest is at the back, where it is cheap to remove.
    // With distances 7, 3 and 0.2 the last is dropped as taken, and the one at 3 becomes the goal
    // because it is under 5.
    std::stable_sort(dropItemMap.begin(), dropItemMap.end(), [&here](const DropInfo& a, const DropInfo& b) {
        return flatDistance(a.pos, here) > flatDistance(b.pos, here);
    });
    while (!dropItemMap.empty() && flatDistance(dropItemMap.back().pos, here) < kPickTakenDistance)
        dropItemMap.pop_back();
    // Standing on every item: all are taken, none is left to drive to.
    bool picking = false;
    if (!dropItemMap.empty() && flatDistance(dropItemMap.back().pos, here) < kPickReachDistance) {
        if (showSeeTrack) engine::Debug::Log("go to pick item");
        if (mNavAgent) mNavAgent->stoppingDistance = 0;
        // The overload without a radius is used because the other one would call checkPickItem
        // again.
        UpdateAgentTarget(dropItemMap.back().pos);
        picking = true;
    }
    lastIsPickItem = picking;
    return picking;
}

void AITankPlayer::msgTriggerAdd(std::shared_ptr<protocol::RoomTrigger> trigger) {
    if (!trigger) return;
    const auto& place = trigger->position();
    // A trigger without a position is entered at the origin.
    const glm::vec3 at = place ? HelperGeneral::hlpRoomV3ToV3(*place) : glm::vec3(0);
    dropItemMap.push_back({trigger->id(), at});
    // A close item is headed for now, without waiting for the next three-second check.
    if (glm::distance(at, lastPosition()) < kPickNoticeDistance) UpdateAgentTarget(at);
}

void AITankPlayer::msgTriggerRemove(std::string triggerId) {
    // Erases the first entry with this id; an unknown id, such as an item already dropped as
    // taken, is ignored.
    const auto it = std::find_if(dropItemMap.begin(), dropItemMap.end(),
                                 [&triggerId](const DropInfo& d) { return d.triggerId == triggerId; });
    if (it != dropItemMap.end()) dropItemMap.erase(it);
}

void AITankPlayer::steer(float dt) {
    engine::NavMeshAgent* agent = mNavAgent.get();
    // A move-to order replaces the normal steering for as long as its id is set. The destination
    // is requested once, guarded by isMoveToSupperTrigger, and later steps only return.
    // FSM_TRIGGER_MOVE or death clears the id.
    if (!focusSupperTriggerId.empty()) {
        if (aiCanMove && !isMoveToSupperTrigger && agent && agent->isActiveAndEnabled()) {
            isMoveToSupperTrigger = true;
            aiMoveResume();
            UpdateAgentTarget(focusSupperTriggerPos, kMoveToStopRadius);
        }
        return;
    }
    engine::Transform* trans = getTransform();
    if (!agent || !trans) return;
    if (!aiCanMove) {
        // Not allowed to move: the tank stands where it is instead of finishing its last path.
        aiMoveStop();
        return;
    }
    const glm::vec3 d = agent->destination() - trans->position();
    const float angle = flatAngle(trans->forward(), d);
    // The length test keeps normalize from dividing by zero when the tank is already at its
    // destination.
    if (glm::length(agent->velocity()) == 0 && angle > kTurnInPlaceAngle && glm::length(d) > 0.001f) {
        const glm::quat facing = glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0));
        // Each step covers the fraction dt of the remaining turn, 2 percent at 0.02 s, so the turn
        // slows as it nears the heading. The clamp keeps a long frame from turning past it.
        trans->setRotation(glm::slerp(trans->rotation(), facing, std::clamp(dt, 0.0f, 1.0f)));
    } else {
        aiMoveResume();
        // The further the heading is off, the slower the tank drives: at 45 degrees a speed of 4
        // becomes 3, and at 180 degrees it becomes 0.
        agent->speed = std::max(0.0f, 1.0f - angle / 180.0f) * (roomTank ? roomTank->speed() : 0.0f);
    }
    // A damaged tank avoids its target until the time that msgDamage set has passed.
    const bool vigilant = hpPercent <= vigilanceHpPercent && gameNow() <= vigilanceLeaveTime;
    const bool seen = canSeeTarget();
    // The time adds up over separate moments without sight; seeing the target only pauses it, and
    // only choosing a way below resets it.
    if (vigilant || !seen) mFindTime += dt;
    // bStopPathFinding skips the two-second wait, which resetFinished uses after a respawn.
    if (mFindTime > kRepathSeconds || bStopPathFinding) {
        bStopPathFinding = false;
        // A fleeing tank or one without a target wanders between random nodes, and picks the next
        // only when the last path is done. Otherwise the target's present position becomes the
        // goal.
        if (vigilant || !targetTrans) {
            if (!IsPathFinding() && PathNode::GetNodeCount() > 0)
                UpdateAgentTarget(GetRandomPosition(), stopDistance);
        } else if (isNavAgentValid()) {
            UpdateAgentTarget(targetTrans->position(), stopDistance);
        }
        aiMoveResume();
        mFindTime = 0;
    }
    // The target is unchanged here, so this plans a new path only if the agent has lost the one it
    // had.
    UpdateAgentTarget(mTargetPosition);
}

void AITankPlayer::animateTracks(float dt) {
    const engine::NavMeshAgent* agent = mNavAgent.get();
    const engine::Transform* trans = getTransform();
    if (!agent || !trans || !chassisControl || !roomTank) return;
    const glm::vec3 velocity = agent->velocity();
    // Standing still the dot product is 0 whatever the heading: the heading is not read.
    const bool still = velocity == glm::vec3(0.0f);
    // Moving along the heading gives 1; reversing, moving sideways and standing give -1.
    const float v = !still && glm::dot(trans->forward(), velocity) > 0 ? 1.0f : -1.0f;
    chassisControl->TrackAndWheelUpdate(0, v, roomTank->speed(), roomTank->chassisrotation(), dt,
                                        glm::length(velocity) <= 0.01f);
}

void AITankPlayer::syncMovement() {
    // The gate and the cached pose belong to this tank, so its changes are measured against its
    // own last report.
    ai_tank::reportMove(*this, moveGate_, netHandle_.get(), movePose_);
}

}  // namespace game
