/*
 * Finds what a weapon can lock and keeps two lists: `lockedEntitys` for firing and
 * `uilockedEntitys` for the HUD. `lkcUpdate` gathers lock points from the avatars its owner may
 * lock, sorts them by horizontal distance and tests them with rays until the HUD list is full.
 * Which ray is used depends on `isInRect2`, the lock count and guidance. `record` also stores the
 * newest lock with a time stamp, which `isValidLastLockData` checks later. `lkcSetLock` adds a
 * lock by entity id without a search.
 */
#include "battle/tanks/weapons/LockCaster.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "engine/Clock.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "services/room_team/RoomCaster.h"

namespace game {

namespace {

// Lock rays pass through layers 2 and 15 and can strike every other layer.
constexpr int kLockRayMask = ~((1 << 2) | (1 << 15));

glm::vec3 flat(glm::vec3 v) {
    v.y = 0;
    return v;
}

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(flat(a - b));
}

// Degrees between two horizontal vectors, 0 to 180; 0 when either is zero.
float flatAngle(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la == 0 || lb == 0) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

FrameHost* frameHost() {
    return Services::current().find<FrameHost>();
}

// The avatar that owns a struck collider, found up its object hierarchy.
Avatar* struckAvatar(const engine::RaycastHit& hit) {
    return hit.transform ? hit.transform->gameObject()->GetComponentInParent<Avatar>() : nullptr;
}

bool strikes(const engine::RaycastHit& hit, std::int64_t entityId) {
    const Avatar* avatar = struckAvatar(hit);
    return avatar && avatar->entityId() == entityId;
}

double realTime() {
    return engine::Clock::main().realtimeSinceStartup();
}

}  // namespace

LockCaster::LockCaster(engine::Transform* root, float lockDistance, int maxCount, bool isGuidance,
                       float lockOffset, float lockAngle)
    : mTrans_(root),
      lockDistance_(lockDistance),
      lockMaxCount(maxCount),
      lockAngle_(lockAngle),
      lockOffset_(lockOffset),
      isGuidance_(isGuidance) {}

void LockCaster::lkcClearAllLock() {
    lockedEntitys.clear();
    uilockedEntitys.clear();
}

glm::vec3 LockCaster::lkcGetLockPoint() const {
    return mTrans_ ? mTrans_->position() : glm::vec3(0.0f);
}

float LockCaster::lkcDistance(const engine::Transform* target) const {
    return target ? glm::distance(lkcGetLockPoint(), target->position()) : 0.0f;
}

void LockCaster::setLastLockData(const LockData& lock) {
    lastLockData = lock;
    // Real time, the clock `isValidLastLockData` compares with. The search interval runs on game
    // time, so the two stamps must not be mixed.
    lastLockTime = realTime();
}

void LockCaster::record(const LockData& lock) {
    uilockedEntitys.push_back(lock);
    setLastLockData(lock);
}

bool LockCaster::isValidLastLockData() const {
    if (realTime() - lastLockTime >= 2.0) return false;
    EntityManager* entities = EntityManager::instance();
    Entity* entity = entities ? entities->getEntity(lastLockData.entityId) : nullptr;
    // Only an entity whose exact type is `TankAvatar` must also be within 10 units. For other
    // types, and for an entity that no longer exists, the age test alone decides.
    if (!entity || typeid(*entity) != typeid(TankAvatar)) return true;
    return glm::distance(lkcGetLockPoint(), entity->lastPosition()) < 10.0f;
}

bool LockCaster::isInRect2(const glm::vec3& point) const {
    if (!mTrans_) return false;
    const glm::vec3 root = mTrans_->position();
    const float angle = flatAngle(flat(mTrans_->forward()), flat(point - root));
    const float dist = flatDistance(point, root);
    const bool single = lockMaxCount == 1;
    const float wide = single ? 20.0f : 45.0f, narrow = single ? 4.0f : 30.0f;
    // Close to the root the angle alone decides. Within 1.5 units the wider of the lock angle and
    // the broad cone applies, within 8 units the smaller of the lock angle and the narrow one.
    // With several locks and a lock angle of 40, a point 7 units away at 25 degrees passes here,
    // though its side offset of about 2.96 exceeds the fallback width of 2.
    if ((dist < 1.5f && angle <= std::max(lockAngle_, wide)) ||
        (dist < 8.0f && angle <= std::min(lockAngle_, narrow)))
        return true;
    if (angle >= lockAngle_) return false;
    FrameHost* host = frameHost();
    const float width = host ? host->lockRectValue(!single) : (single ? 1.0f : 2.0f);
    // The sine turns the angle into the sideways distance from the heading. At 5 degrees and a
    // width of 1, a point 10 units away is 0.87 aside and inside; at 20 units it is 1.74 aside and
    // outside.
    return dist * std::sin(glm::radians(angle)) < width;
}

void LockCaster::lkcSetLock(std::int64_t entityId, bool isTransform) {
    EntityManager* entities = EntityManager::instance();
    auto* avatar = entities ? dynamic_cast<Avatar*>(entities->getEntity(entityId)) : nullptr;
    if (!avatar) return;
    LockData lock = avatar->getLockBody();
    // `usePos` chooses the aim: cleared, the lock follows the avatar's transform; set, it stays at
    // the position read now.
    lock.usePos = false;
    if (isTransform) {
        lock.target = avatar->transform();
    } else {
        lock.targetPos = avatar->lastPosition();
        lock.usePos = true;
    }
    // Appended without clearing the lists or testing `lockMaxCount`, and the last lock stays as it
    // was.
    lockedEntitys.push_back(lock);
    uilockedEntitys.push_back(lock);
}

void LockCaster::lkcUpdate(Avatar* owner, glm::vec3 look, bool useLockRoot) {
    if (!isAutoLock) return;
    if (useLockRoot && mTrans_) look = mTrans_->forward();
    if (!mTrans_ || !owner) {
        lockedEntitys.clear();
        return;
    }
    // Between searches both lists keep the result of the last one, so readers still see its locks.
    if (!searchesNow()) return;
    nextLockTime_ = engine::Clock::main().time() + lockCheckRate;
    const RoomCaster* room = RoomCaster::instance;
    if (!room || !room->isInRoom()) {
        lockedEntitys.clear();
        return;
    }
    lkcClearAllLock();
    lockDatas.clear();
    EntityManager* entities = EntityManager::instance();
    if (!entities) return;
    const glm::vec3 root = mTrans_->position();
    const auto ids = entities->getAllEntities();
    // Walked from the back; the stable sort below keeps this order among candidates at equal
    // distance.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (*it == owner->entityId()) continue;
        auto* avatar = dynamic_cast<Avatar*>(entities->getEntity(*it));
        if (!avatar) continue;
        // The owner's rule decides what it may lock (a stealthed enemy, say), not the candidate's.
        if (glm::distance(root, avatar->transform()->position()) > 999.0f ||
            !owner->canLockByPlayer(avatar, false))
            continue;
        // A weapon with several locks gets one candidate per lock point, so a single avatar can
        // take more than one slot. Otherwise each avatar offers its body alone, and is left out if
        // that has no target.
        if (lockMaxCount >= 2) {
            for (const auto& point : avatar->getLockTransform()) lockDatas.push_back(point);
        } else if (LockData body = avatar->getLockBody(); body.target) {
            lockDatas.push_back(std::move(body));
        }
    }
    const auto aimOf = [](const LockData& lock) {
        return lock.target ? lock.target->position() : lock.targetPos;
    };
    // The search stops as soon as the HUD list is full, so this order is what gives the nearest
    // candidates precedence. Height is ignored.
    std::stable_sort(lockDatas.begin(), lockDatas.end(), [&](const LockData& a, const LockData& b) {
        return flatDistance(aimOf(a), root) < flatDistance(aimOf(b), root);
    });
    FrameHost* host = frameHost();
    const bool autoLock = host && host->controlAutoLock();

    for (const LockData& c : lockDatas) {
        if (!entities->getEntity(c.entityId)) continue;
        const glm::vec3 target = aimOf(c);
        const float d = glm::distance(root, target);
        const bool inArea = isInRect2(target);
        // The 3 extra units let the ray reach a collider that lies a little beyond the lock point.
        const float rayLength = d + 3.0f;
        // A negative offset moves the origin back against the look direction: -0.5 starts the ray
        // half a unit behind the root.
        const glm::vec3 origin = root + look * lockOffset_;
        const float flatDist = flatDistance(origin, target);
        engine::RaycastHit hit;
        // Outside the area, a weapon with several locks still gets a candidate it points straight
        // at.
        if (!inArea && lockMaxCount != 1) {
            if (engine::Physics::Raycast(root, look, hit, rayLength, kLockRayMask) &&
                strikes(hit, c.entityId)) {
                LockData lock = c;
                if (autoLock) {
                    lock.targetPos = hit.point;
                    lock.usePos = true;
                }
                // The distance limits the firing list only; a farther target is still recorded for
                // the HUD.
                if (flatDist <= lockDistance_) lockedEntitys.push_back(lock);
                record(lock);
                if (full()) return;
            }
        } else if (inArea && (lockMaxCount > 1 || isGuidance_)) {
            // Inside the area the ray goes to the candidate itself, not along the look direction,
            // so it tests the line of sight. Whatever it strikes first must belong to the
            // candidate, so a wall in between rules it out.
            if (engine::Physics::Raycast(root, target - root, hit, rayLength, kLockRayMask) &&
                strikes(hit, c.entityId)) {
                LockData lock = c;
                lock.targetPos = hit.point;
                if (flatDist <= lockDistance_) lockedEntitys.push_back(lock);
                record(lock);
                if (full()) return;
            }
        } else {
            if (engine::Physics::Raycast(origin, look, hit, rayLength, kLockRayMask)) {
                // If the look ray strikes something else, such as a wall, this candidate gets
                // neither a lock nor a marker.
                if (strikes(hit, c.entityId)) {
                    LockData lock = c;
                    if (autoLock) {
                        lock.targetPos = target;
                        lock.usePos = true;
                    }
                    if (hit.distance <= lockDistance_) lockedEntitys.push_back(lock);
                    record(lock);
                }
            } else if (inArea) {
                // The look ray met nothing, yet the candidate is in the area, so it gets a HUD
                // marker. It joins the firing list only with auto lock on, within the lock
                // distance, and if a second ray strikes an avatar.
                LockData lock = c;
                if (autoLock && flatDist <= lockDistance_) {
                    // Both heights are dropped, so this ray runs level from the origin toward the
                    // candidate.
                    const glm::vec3 across = flat(flat(target) - origin);
                    engine::RaycastHit second;
                    if (engine::Physics::Raycast(origin, across, second, rayLength, kLockRayMask) &&
                        struckAvatar(second)) {
                        lock.targetPos = target;
                        lock.usePos = true;
                        lockedEntitys.push_back(lock);
                    }
                }
                record(lock);
            }
            // `full` counts the HUD list, so a marked target beyond the firing distance uses up a
            // slot too.
            if (full()) return;
        }
    }
}

}  // namespace game
