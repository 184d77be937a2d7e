/*
 * Stops a tank from driving or turning into another live tank. The caller moves the transform
 * first and then hands keepOut the earlier pose; the chassis box is tested against the physics
 * world at both poses, and the move is undone if it presses into someone. Nothing is kept between
 * calls.
 */
#include "battle/tanks/entity/TankHull.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/ClientConfig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

// The bodies of two tanks side by side do not touch: only a move into the other counts.
constexpr float kTouchMargin = 0.02f;
constexpr int kTankLayers = (1 << ClientConfig::LAYER_PLAYER) | (1 << ClientConfig::LAYER_AVATAR);

// Picks the first solid box under the chassis that is in the physics world. Null, for want of a
// chassis or such a box, makes the tank free to move.
const engine::BoxCollider* bodyOf(const TankAvatar& tank) {
    const ChassisController* chassis = tank.chassisControl.get();
    if (!chassis) return nullptr;
    for (const engine::BoxCollider* box :
         chassis->gameObject()->GetComponentsInChildren<engine::BoxCollider>())
        if (!box->isTrigger && box->inWorld()) return box;
    return nullptr;
}

// Height is left out, so rising or sinking on a slope does not count as coming nearer.
float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec3(a.x - b.x, 0, a.z - b.z));
}

// The other live tanks whose colliders the body meets with the tank at `pose`.
std::vector<const TankAvatar*> metAt(const TankAvatar& tank, const engine::BoxCollider& body,
                                     const TankHull::Pose& pose) {
    const engine::Transform& root = *tank.transform();
    const engine::Transform& frame = *body.transform();
    // The box is expressed relative to the tank's root where it stands now, so it can be set down
    // at any pose. This holds as long as the body moves rigidly with the root.
    const glm::quat toRoot = glm::inverse(root.rotation());
    const glm::vec3 centre = toRoot * (frame.TransformPoint(body.center()) - root.position());
    const glm::quat turn = toRoot * frame.rotation();
    // The margin comes off each half extent: a box 2 wide is tested with 0.98 instead of 1. Very
    // thin boxes stop at 0 rather than turning negative.
    const glm::vec3 half = glm::max(body.size() * 0.5f * glm::abs(frame.lossyScale()) - kTouchMargin, 0.0f);
    std::vector<const TankAvatar*> met;
    for (const engine::Collider* shape :
         engine::Physics::OverlapBox(pose.position + pose.rotation * centre, half, pose.rotation * turn,
                                     kTankLayers, engine::QueryTriggerInteraction::Ignore)) {
        // A tank may be hit through several colliders; the search below lists it once.
        const auto* other = shape->GetComponentInParent<TankAvatar>();
        if (other && other != &tank && !other->isDead &&
            std::find(met.begin(), met.end(), other) == met.end())
            met.push_back(other);
    }
    return met;
}

}  // namespace

TankHull::Pose TankHull::Pose::of(const engine::Transform& transform) {
    return {transform.position(), transform.rotation()};
}

bool TankHull::pressesInto(const TankAvatar& tank, const Pose& from, const Pose& to) {
    const engine::BoxCollider* body = bodyOf(tank);
    if (!body) return false;
    const std::vector<const TankAvatar*> before = metAt(tank, *body, from);
    // Contact from before the move is allowed if the distance does not shrink: from 3.0 to 3.1
    // passes, from 3.0 to 2.9 is refused.
    for (const TankAvatar* other : metAt(tank, *body, to)) {
        const glm::vec3 at = other->transform()->position();
        if (std::find(before.begin(), before.end(), other) == before.end() ||
            flatDistance(to.position, at) < flatDistance(from.position, at))
            return true;
    }
    return false;
}

bool TankHull::keepOut(TankAvatar& tank, const Pose& from) {
    engine::Transform& transform = *tank.transform();
    if (!pressesInto(tank, from, Pose::of(transform))) return false;
    transform.setPosition(from.position);
    transform.setRotation(from.rotation);
    return true;
}

}  // namespace game
