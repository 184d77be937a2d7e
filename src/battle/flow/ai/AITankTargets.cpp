// The computer tank's targets: the search, the line of sight, the fire decision and the protection of
// new players.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "base/Errors.h"
#include "battle/flow/GameRoom.h"
#include "battle/flow/ai/AITankPlayer.h"
#include "battle/flow/ai/AITankShared.h"
#include "battle/tanks/bullets/BulletMath.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/KindCache.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomCaster.h"

namespace game {

using namespace ai_tank;
using bullet_math::angleBetween;

namespace {

// Intervals are seconds on the real-time clock. The Low value of each pair applies while
// qualityLow() holds, so the tank then searches a quarter as often and tests sight a fifth as
// often.
constexpr double kSearchInterval = 0.5, kSearchIntervalLow = 2.0;
constexpr double kSeeInterval = 0.2, kSeeIntervalLow = 1.0;
// A target this far away or farther is unseen without any ray being cast.
constexpr float kNoSightDistance = 999.0f;
constexpr float kCloseDistance = 5.0f;  // nearer than this a target is tested whatever its angle
constexpr float kSightAngle = 40.0f;    // degrees off the turret's forward
constexpr float kHaltInFrontDistance = 3.0f;

// Null without a registry, and also when getEntity yields nothing or something that is not an
// avatar, so callers have one result to test.
Avatar* avatarOf(std::int64_t id) {
    EntityManager* registry = EntityManager::instance();
    return registry ? dynamic_cast<Avatar*>(registry->getEntity(id)) : nullptr;
}

// The nearest avatar on the object or above it, as GetComponentInParent finds it, with the component
// types' answers kept: a sight test meets the same few types on every step.
Avatar* avatarAbove(const engine::GameObject& object) {
    for (const engine::Transform* at = object.transform(); at; at = at->parent())
        for (const auto& c : at->gameObject()->components())
            if (Avatar* avatar = c ? engine::kindCast<Avatar, 8>(*c) : nullptr) return avatar;
    return nullptr;
}

bool isMember(std::int64_t id) {
    const RoomCaster* room = RoomCaster::instance;
    return room && room->rmGetMember(id) != nullptr;
}

}  // namespace

// The limit itself still counts as protected, and an entry past its limit is simply ignored: with
// a limit of 151, time 151 answers true and 151.1 false.
bool AITankPlayer::isTargetSafe(std::int64_t tankId) const {
    const auto it = keepTargetSafeMap.find(tankId);
    return it != keepTargetSafeMap.end() && it->second >= realNow();
}

// Protection is tested ahead of the base rule, whatever ignoreOwnState says. The search and the
// sight test both ask through here, so a player who becomes protected stops qualifying in both.
bool AITankPlayer::canLockByPlayer(Avatar* avatar, bool ignoreOwnState) {
    if (avatar && isTargetSafe(avatar->entityId())) return false;
    return TankAvatar::canLockByPlayer(avatar, ignoreOwnState);
}

// The answer 0 means that no player is passed over, because the roll it is compared with starts at
// 1. A missing config or an unreadable entry therefore leaves players as ordinary targets.
std::int32_t AITankPlayer::giveUpPercent() {
    const auto config = DataAccessor::instance().configGetData();
    if (!config) return 0;
    try {
        return config->dtcGetAITargetGiveUpPlayerPercent(localPlayerLevel());
    } catch (const GameError& e) {
        // One warning per loaded table, not one per tank and search.
        static const DataConfig* warned = nullptr;
        // The kept pointer is only compared, never dereferenced, so it may outlive its table; a
        // table at another address warns again.
        if (warned != config.get()) {
            warned = config.get();
            engine::Debug::LogWarning(std::string("computer tanks: ai.target.giveupplayer cannot be read (") +
                                      e.what() + "); no player is passed over");
        }
        return 0;
    }
}

// Tries the weapon's first lock while the hate list is empty, otherwise the attackers on that
// list, and falls back to a random or the nearest lockable room member. A lockedOnly call skips
// the interval check and tries the lock alone, keeping the current target when the lock gives
// none; it still moves nextSerachTime on, which puts off the next full search. With aiLockTarget
// off nothing changes.
void AITankPlayer::aiSearchTarget(bool lockedOnly) {
    if (!aiLockTarget) return;
    const double now = realNow();
    if (!lockedOnly && now < nextSerachTime) return;
    nextSerachTime = now + (qualityLow() ? kSearchIntervalLow : kSearchInterval);
    TurretController* turret = turretControl.get();
    if (!turret) {
        clearTarget();
        return;
    }
    // The roll is made on every search; the give-up percentage is read only where a player is weighed.
    const std::int32_t r = engine::Random::current().between(1, 100);
    // Filled on first use, so one search reads the percentage at most once and gives the same
    // verdict for every player it weighs. At 30 percent a roll of 30 passes them over and 31 does
    // not.
    std::optional<bool> passed;
    const auto passPlayers = [&] {
        if (!passed) passed = r <= giveUpPercent();
        return *passed;
    };
    // The weapon's locks, copied into the kept list without a new one on every step.
    if (const LockCaster* caster = fireHandle ? fireHandle->lockHandle.get() : nullptr)
        tmpLockDatas.assign(caster->lockedEntitys.begin(), caster->lockedEntitys.end());
    else
        tmpLockDatas.clear();

    Avatar* candidate = nullptr;
    engine::Transform* aim = nullptr;
    // A non-empty hate list outranks the lock; in a lockedOnly call neither branch then runs and
    // the target stays.
    if (!tmpLockDatas.empty() && hateList_.empty()) {
        Avatar* locked = avatarOf(tmpLockDatas.front().entityId);
        if (locked && isMember(locked->entityId()) &&
            !((locked->chrGetType() == "tank" && passPlayers()) || !canLockByPlayer(locked, false))) {
            candidate = locked;
            aim = locked->getLockBody().target.get();
        }
    } else if (!lockedOnly) {
        // This must come before the sort, whose comparison dereferences avatarOf() without a null
        // check.
        std::erase_if(hateList_, [](std::int64_t id) {
            const Avatar* a = avatarOf(id);
            return !a || a->isDead || !a->getTransform();
        });
        const glm::vec3 here = lastPosition();
        std::stable_sort(hateList_.begin(), hateList_.end(), [&here](std::int64_t a, std::int64_t b) {
            return glm::distance(avatarOf(a)->lastPosition(), here) <
                   glm::distance(avatarOf(b)->lastPosition(), here);
        });
        // The last qualifying attacker wins, so of several the farthest is chosen.
        if (!GameRoom::instance().isTutorialBattle) {
            for (const std::int64_t id : hateList_) {
                Avatar* attacker = avatarOf(id);
                if (!attacker || !isMember(id)) continue;
                // An attacker that is not of type tank qualifies without the roll or the lock
                // test; a tank has to pass both.
                if (attacker->chrGetType() != "tank" ||
                    (!passPlayers() && canLockByPlayer(attacker, false))) {
                    candidate = attacker;
                    aim = attacker->getLockBody().target.get();
                }
            }
        }
    }
    // A candidate without a lock-body transform counts as no find, so the fallback starts over
    // with candidate cleared.
    if (!aim) {
        if (lockedOnly) return;
        candidate = nullptr;
        canHitAvtars.clear();
        Avatar* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::infinity();
        const glm::vec3 here = lastPosition();
        if (EntityManager* registry = EntityManager::instance()) {
            for (const auto& entry : registry->entities()) {
                auto* avatar = dynamic_cast<Avatar*>(entry.get());
                if (!avatar || !isMember(avatar->entityId()) || !avatar->getTransform() ||
                    !canLockByPlayer(avatar, false))
                    continue;
                canHitAvtars.emplace_back(avatar);
                const float d = glm::distance(avatar->getTransform()->position(), here);
                if (d < nearestDistance) {
                    nearestDistance = d;
                    nearest = avatar;
                }
            }
        }
        // The flag drops only once a pick was made, so an empty scan leaves the random choice for
        // a later search. While the flag is off the nearest is taken.
        if (randomSerach && !canHitAvtars.empty()) {
            const auto pick = engine::Random::current().below(static_cast<std::int32_t>(canHitAvtars.size()));
            candidate = canHitAvtars[static_cast<std::size_t>(pick)].get();
            randomSerach = false;
        } else {
            candidate = nearest;
        }
        aim = candidate ? candidate->getLockBody().target.get() : nullptr;
    }
    // Finding the same entity again leaves lastTargetTime alone, so attemptSetTargetSafe can
    // measure how long the target has been held. Without a target it keeps moving to now.
    if (!curTargetAvt || !candidate || candidate->entityId() != curTargetAvt->entityId())
        lastTargetTime = now;
    // The three are set together, also to null, so that the sight test and the turret work on the
    // same target.
    targetTrans = aim;
    curTargetAvt = candidate;
    turret->target = aim;
}

// Between tests it returns the last answer and leaves navigation alone. A fresh test also steers
// the agent: it resumes when the target is out of angle or the ray meets nothing, and stops when
// the target is seen close in front.
bool AITankPlayer::canSeeTarget() {
    const double now = realNow();
    if (now < nextSeeTime) return lastSeeTarget;
    nextSeeTime = now + (qualityLow() ? kSeeIntervalLow : kSeeInterval);
    const auto result = [this](bool seen) {
        lastSeeTarget = seen;
        return seen;
    };
    TurretController* turret = turretControl.get();
    engine::Transform* point = fireHandle ? fireHandle->getLockTransPoint() : nullptr;
    if (!targetTrans || !turret || !chassisControl || !point) return result(false);
    const glm::vec3 from = point->position();
    const glm::vec3 to = targetTrans->position();
    // Height is dropped here, so the angle and the ray are level, while distance still includes
    // it.
    glm::vec3 direction = to - from;
    direction.y = 0;
    const float distance = glm::distance(from, to);
    const float angle = angleBetween(turret->getForward(), direction);
    if (showSeeTrack)
        engine::Debug::Log("targetDistance = " + std::to_string(distance) +
                           " angle = " + std::to_string(angle));
    if (distance >= kNoSightDistance) return result(false);
    // At distance 10 an angle of 45 fails and the tank drives on; at distance 4 the same angle
    // goes on to the ray.
    if (distance > kCloseDistance && angle >= kSightAngle) {
        aiMoveResume();
        return result(false);
    }
    // A target straight above or below leaves a zero vector, which normalize would turn into NaN.
    // The negated comparison also rejects a length that is already NaN.
    if (!(glm::length(direction) > 0)) return result(false);
    // The tank's own colliders are passed through: the ray starts on its turret. The nearest hit is the
    // answer unless it is the tank's own; only then are all hits walked for the nearest that is not.
    const glm::vec3 unit = glm::normalize(direction);
    const float reach = fireHandle->m_fireData.bulletMaxDistance;
    constexpr int kMask = engine::Physics::DefaultRaycastLayers;
    constexpr auto kTriggers = engine::QueryTriggerInteraction::Ignore;
    const auto blocks = [this](const engine::RaycastHit& h) {
        return h.collider && !h.collider->transform()->IsChildOf(transform());
    };
    engine::RaycastHit nearest;
    // Declared outside the branches because hit points into nearest or into this vector until the
    // end of the method.
    std::vector<engine::RaycastHit> hits;
    const engine::RaycastHit* hit = nullptr;
    if (engine::Physics::Raycast(from, unit, nearest, reach, kMask, kTriggers)) {
        if (blocks(nearest)) {
            hit = &nearest;
        } else {
            hits = engine::Physics::RaycastAll(from, unit, reach, kMask, kTriggers);
            const auto first = std::find_if(hits.begin(), hits.end(), blocks);
            if (first != hits.end()) hit = &*first;
        }
    }
    if (!hit) {
        aiMoveResume();
        return result(false);
    }
    if (showSeeTrack) engine::Debug::Log("sight ray hit at " + std::to_string(hit->distance));
    bool seen = false;
    // A tank counts only if it is the current target and may still be locked, so another tank in
    // between blocks the view. An npc counts whichever one it is, and a hit with no avatar above
    // it leaves seen false.
    if (Avatar* seenAvatar = avatarAbove(*hit->collider->gameObject())) {
        const std::string type = seenAvatar->chrGetType();
        if (type == "tank" || type == "aitank")
            seen = curTargetAvt && canLockByPlayer(seenAvatar, false) &&
                   seenAvatar->entityId() == curTargetAvt->entityId();
        else if (type == "npc")
            seen = true;
    }
    // A seen target hit at 2.5 halts the tank; at 3.0, or with an obstacle in the way, it drives
    // on.
    if (isNavAgentValid()) {
        if (seen && hit->distance < kHaltInFrontDistance)
            mNavAgent->Stop();
        else
            mNavAgent->Resume();
    }
    return result(seen);
}

// Asks for fire on odd frame numbers only, so frame 7 fires and frame 8 does not. Neither target
// nor sight is checked here.
void AITankPlayer::updateFireTarget() {
    if (engine::Clock::main().frameCount() % 2 == 0 || !turretControl || !fireHandle) return;
    fireHandle->fire();
}

// Protects a newcomer from this tank once it has been the target for too long. The time runs from
// lastTargetTime, which belongs to the current target, so the avatar passed in is expected to be
// that one. With a hold time of 20 and a protection of 30, a target taken at 100 and checked at
// 121 gets the limit 151; a further call moves the limit on.
void AITankPlayer::attemptSetTargetSafe(Avatar* avatar) {
    if (!avatar || avatar->chrGetType() != "tank") return;
    const RoomCaster* room = RoomCaster::instance;
    const auto member = room ? room->rmGetMember(avatar->entityId()) : nullptr;
    const auto config = DataAccessor::instance().configGetData();
    if (!member || !config || !config->dtcIsNewProtect(member->lv())) return;
    const FrameHost::AITuning t = tuning();
    const double now = realNow();
    if (now - lastTargetTime > t.lockTargetToSafeTime)
        keepTargetSafeMap[avatar->entityId()] = now + t.keepTargetPlayerSafeTime;
}

}  // namespace game
