/*
 * Turns a fired shot into a coroutine that moves its transform until it arrives. ptShoot stores
 * the callback, sets move and picks the path; the flight loops then turn, measure and step
 * forward, and give up control until the next physics step. They share target, targetPos,
 * curAngle_ and maxDistanceToTarget, so one component carries one flight at a time. Arrival or a
 * lost target goes through stop, which reports the end, while OnDisable drops the callback first
 * and so ends the flight silently.
 */
#include "battle/tanks/bullets/BulletFly.h"
#include "battle/tanks/bullets/BulletMath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/Logger.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

using bullet_math::angleBetween;
using bullet_math::euler;

}  // namespace

void BulletFly::describe(engine::TypeBuilder<BulletFly>& t) {
    t.field("isGuidance", &BulletFly::isGuidance)
        .field("checkFlyStartTrans", &BulletFly::checkFlyStartTrans)
        .field("maxDistance", &BulletFly::maxDistance)
        .field("speed", &BulletFly::speed)
        .field("isIgnorePlayerLayer", &BulletFly::isIgnorePlayerLayer);
}

void BulletFly::Awake() {
    mTrans_ = transform();
}

// Clearing move makes a flight loop that resumes later fall out of its while condition, and with
// the callback already gone nothing is reported.
void BulletFly::OnDisable() {
    target = nullptr;
    hitCallback_ = nullptr;
    move = false;
}

void BulletFly::stop() {
    move = false;
    // The member is emptied before the call, so a second stop, even one made from inside the
    // callback, finds nothing to run.
    if (auto callback = std::exchange(hitCallback_, nullptr)) callback();
}

void BulletFly::face(const glm::vec3& point) {
    // A point at the bullet's own position gives no direction to look in, so the current heading
    // is kept.
    if (glm::length(point - mTrans_->position()) > 1e-6f) mTrans_->LookAt(point);
}

void BulletFly::advance(float distance) {
    mTrans_->setPosition(mTrans_->position() + mTrans_->forward() * distance);
}

float BulletFly::stepTime() const {
    return static_cast<float>(engine::Clock::main().deltaTime());
}

float BulletFly::rayDistance() const {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(mTrans_->position(), mTrans_->forward(), hit)) return hit.distance;
    // The value for a miss lies far above the 0.1 and 0.6 limits the callers test, so open space
    // ahead does not end a flight.
    return 99999.0f;
}

void BulletFly::ptShoot(engine::Transform* targetTrans, const glm::vec3& direction,
                        std::function<void()> callback, std::int64_t shooterId, float flyTime) {
    mTrans_ = transform();
    hitCallback_ = std::move(callback);
    // The callback and move are in place before a path is chosen, because the branch below may
    // call stop at once and the loops run only while move is set.
    move = true;
    target = targetTrans;
    EntityManager* entities = EntityManager::instance();
    const auto* tank = entities ? dynamic_cast<const TankAvatar*>(entities->getEntity(shooterId)) : nullptr;
    // A shooter that is not found, or is not a tank, gets the player mask.
    maskLayer_ = tank && tank->isAI() ? kMaskAITank : kMaskPlayer;

    // A given flight time outranks guidance and needs a target; without one the shot ends here and
    // the callback runs before ptShoot returns.
    if (flyTime != 0) {
        if (!target) return stop();
        StartCoroutine(timedFlight(flyTime));
        return;
    }
    if (isGuidance && target) {
        StartCoroutine(arcingFlight());
        return;
    }
    bool found = false;
    if (checkFlyStartTrans) {
        const int mask = isIgnorePlayerLayer ? maskLayer_ : engine::Physics::DefaultRaycastLayers;
        for (const auto& hit :
             engine::Physics::RaycastAll(checkFlyStartTrans->position(), direction, maxDistance, mask)) {
            if (!hit.collider) continue;
            const Entity* entity = hit.collider->GetComponentInParent<Entity>();
            // Hits that belong to no entity, and the shooter's own colliders, do not set the end
            // point.
            if (!entity || entity->entityId() == shooterId) continue;
            targetPos = hit.point;
            Logger::Log("isIgnorePlayerLayer = " + std::string(isIgnorePlayerLayer ? "True" : "False") +
                            " fly start hit info: " + hit.collider->gameObject()->name(),
                        "white");
            found = true;
            break;
        }
    }
    if (!found) {
        // Pitch is left out, so the fallback point lies level with the bullet: at yaw 90 and
        // maxDistance 100 it is 100 units along +x at the same height, however far the muzzle is
        // raised.
        const glm::vec3 angles = mTrans_->eulerAngles();
        const glm::quat level = glm::angleAxis(glm::radians(angles.y), glm::vec3(0, 1, 0)) *
                                glm::angleAxis(glm::radians(angles.z), glm::vec3(0, 0, 1));
        targetPos = mTrans_->position() + maxDistance * (level * glm::vec3(0, 0, 1));
    }
    if (target) {
        const glm::vec3 to = target->position() - mTrans_->position();
        const float angle = angleBetween(mTrans_->forward(), to);
        // The angle is unsigned, so the sign of the cross product's y tells the side: facing +z, a
        // target towards +x gives a positive value and one towards -x a negative value.
        const float side = glm::cross(mTrans_->forward(), to).y;
        if (glm::length(to) > kCurveDistance && std::abs(angle) > kCurveAngle) {
            StartCoroutine(curvingFlight(side < 0));
            return;
        }
    }
    StartCoroutine(straightFlight());
}

engine::Routine BulletFly::straightFlight() {
    co_await engine::WaitForFixedUpdate{};
    while (move) {
        face(targetPos);
        const float distance = glm::length(mTrans_->position() - targetPos);
        if (distance < kArrived) {
            Logger::Log("hit", "white");
            stop();
            co_return;
        }
        // The step is capped by the distance left so the bullet cannot jump past the point: at
        // speed 400 and a 0.02 s step it would move 8 units, but with 3 left it moves 3 and the
        // next pass sees it arrived.
        advance(std::min(speed * stepTime(), distance));
        co_await engine::WaitForFixedUpdate{};
    }
}

engine::Routine BulletFly::curvingFlight(bool turnLeft) {
    if (target)
        curAngle_ = std::clamp(angleBetween(mTrans_->forward(), target->position() - mTrans_->position()),
                               -10.0f, 10.0f);
    while (move) {
        if (!target) co_return stop();
        const float distance = glm::length(mTrans_->position() - target->position());
        // Farther out the shot keeps its heading; inside this range it is turned to the target and
        // then swung partly back towards the side it was heading for. With curAngle_ 10,
        // maxDistanceToTarget 20 and distance 10, the offset is 5 degrees.
        if (distance < kCurveDistance) {
            face(target->position());
            const float ratio =
                maxDistanceToTarget > 0 ? std::min(1.0f, distance / maxDistanceToTarget) : 1.0f;
            const float yaw =
                std::clamp(ratio * curAngle_ * (turnLeft ? 1.0f : -1.0f), -curAngle_, curAngle_);
            mTrans_->setRotation(mTrans_->rotation() * euler(0, yaw));
        }
        if (distance < kArrived || rayDistance() < 0.1f) co_return stop();
        advance(std::min(speed * stepTime(), distance));
        co_await engine::WaitForFixedUpdate{};
    }
}

engine::Routine BulletFly::arcingFlight() {
    if (!target) co_return stop();
    // Both starting values scale the arc: from 40 units and 30 degrees, the nose is held 15
    // degrees above the line to the target at 20 units, and the offset shrinks to nothing on
    // arrival.
    maxDistanceToTarget = glm::length(mTrans_->position() - target->position());
    curAngle_ = angleBetween(mTrans_->forward(), target->position() - mTrans_->position());
    while (move) {
        if (!target) co_return stop();
        face(target->position());
        const float distance = glm::length(mTrans_->position() - target->position());
        const float ratio = maxDistanceToTarget > 0 ? std::min(1.0f, distance / maxDistanceToTarget) : 0.0f;
        const float pitch = ratio * curAngle_;
        mTrans_->setRotation(mTrans_->rotation() * euler(std::clamp(-pitch, -curAngle_, curAngle_), 0));
        // A target that has moved beyond the starting distance is chased directly, without the
        // raised nose.
        if (maxDistanceToTarget < distance) face(target->position());
        if (distance < kArrived) co_return stop();
        advance(std::min(speed * stepTime(), distance));
        co_await engine::WaitForFixedUpdate{};
    }
}

engine::Routine BulletFly::timedFlight(float flyTime) {
    const float distance0 = glm::length(mTrans_->position() - target->position());
    // The speed comes from the starting distance alone: 60 units in 1.5 s gives 40 units per
    // second, even if the target moves meanwhile.
    const float pace = distance0 / flyTime;
    // The flight also ends once it has covered its starting distance: a target it cannot ray-hit (no
    // collider, or one on a skipped layer) would otherwise be circled for ever.
    float covered = 0;
    while (move) {
        if (!target) co_return stop();
        face(target->position());
        const float step = std::min(pace * stepTime(), distance0);
        advance(step);
        covered += step;
        if (distance0 < kArrived || rayDistance() < 0.6f || covered >= distance0) co_return stop();
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace game
