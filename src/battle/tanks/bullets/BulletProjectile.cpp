/*
 * Carries a projectile from launch to strike and reports what it struck. FlyStart arms the flight
 * and starts one of three coroutines: a strike after one physics step, a homing flight, or a timed
 * flight to a point. The moving coroutines advance the body step by step while trigger callbacks
 * come in through contact; whichever ends the flight first clears isBulletFly, and the other then
 * stops. The strike goes through Hit, which sends a due area report before the base class takes
 * over. Once isHitRequest is set, neither contact nor Hit reports again.
 */
#include "battle/tanks/bullets/BulletProjectile.h"
#include "battle/tanks/bullets/BulletMath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/Logger.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_buildings_modes.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

using bullet_math::angleBetween;
using bullet_math::euler;

constexpr const char* kNpcType = "npc";

glm::vec3 flat(glm::vec3 v) {
    v.y = 0;
    return v;
}

float now() {
    return static_cast<float>(engine::Clock::main().time());
}
float stepTime() {
    return static_cast<float>(engine::Clock::main().deltaTime());
}

Avatar* shooterAvatar(std::int64_t id) {
    EntityManager* registry = EntityManager::instance();
    return registry ? dynamic_cast<Avatar*>(registry->getEntity(id)) : nullptr;
}

}  // namespace

void BulletProjectile::describe(engine::TypeBuilder<BulletProjectile>& t) {
    t.inherit<BulletBase>()
        .field("fixedAngleX", &BulletProjectile::fixedAngleX)
        .field("parabolicAxisX", &BulletProjectile::parabolicAxisX)
        .field("parabolicAxisY", &BulletProjectile::parabolicAxisY)
        .field("downPoint", &BulletProjectile::downPoint);
}

// Arrival, timeout, a lost target and a touch can all try to end the same flight; the flag test
// lets only the first of them through to Hit.
void BulletProjectile::moveFinished(bool ground) {
    if (!isBulletFly) return;
    isBulletFly = false;
    Hit(ground);
}

void BulletProjectile::FlyStart(const BulletTargetInfo& target, const glm::vec3&, std::int64_t shooter,
                                float flyTime) {
    isBulletFly = true;
    shooterId = shooter;
    flyStartTime = now();
    // A zero range means no flight at all: the shell strikes where it stands.
    if (bulletMaxDistance == 0) return Hit(false);
    // A target that already has a hit id needs no motion, only a one-step wait. Homing needs a
    // live transform as well as guidance, and isTargetPosRange sends even a guided shell to the
    // fixed point.
    if (target.hitId != 0) {
        StartCoroutine(delayedHit());
    } else if (target.targetTrans && isGuidance && !isTargetPosRange) {
        StartCoroutine(homingFlight(target.targetTrans, flyTime));
    } else {
        StartCoroutine(timedFlight(target.targetPosition, flyTime));
    }
}

void BulletProjectile::Hit(bool ground) {
    isBulletFly = false;
    // Shells with attackradius 0 report from contact; area shells report here, wherever and
    // however their flight ended.
    if (isPlayer && attackradius > 0 && !isHitRequest) areaReport();
    triggerGo = nullptr;
    BulletBase::Hit(ground);
}

engine::Routine BulletProjectile::delayedHit() {
    co_await engine::WaitForFixedUpdate{};
    // A touch during the wait may already have struck.
    if (isBulletFly) Hit(false);
}

void BulletProjectile::moveTo(const glm::vec3& point) {
    // Both are set: the flight loops measure from the transform, and the body, where there is one,
    // is given the same point.
    transform()->setPosition(point);
    if (mRigidbody) mRigidbody->MovePosition(point);
}

engine::Routine BulletProjectile::timedFlight(glm::vec3 point, float flyTime) {
    engine::Transform* self = transform();
    __targetPos = point;
    const float distance0 = glm::length(self->position() - point);
    // With 100 units to cover and a flyTime of 2 the pace is 50 units a second, so a step of 0.02
    // s moves 1 unit. Without a flyTime, `speed` applies.
    const float pace = flyTime > 0 ? distance0 / flyTime : speed;
    const bool exact = parabolicAxisX || parabolicAxisY;
    bool arcDone = exact;
    // Without a parabolic axis the body turns towards the point and then drops its pitch, so it
    // flies level and keeps its height.
    if (!exact) {
        if (glm::length(point - self->position()) > 1e-6f) self->LookAt(point);
        self->setEulerAngles({0, self->eulerAngles().y, 0});
    } else if (isTargetPosRange && glm::length(point - self->position()) > 1e-6f) {
        self->LookAt(point);
    }
    bool reached = false;
    while (isBulletFly) {
        const float distance = glm::length(self->position() - __targetPos);
        // Close to the end, a level flight casts a single ray ahead and takes the surface it meets
        // as its new end point. For shots of this client's player the mask leaves out the player
        // layer.
        if (!arcDone && distance < 2) {
            arcDone = true;
            int mask = ~(1 << kBulletLayer);
            const Player* player = Player::current();
            if (player && player->user && player->user->id() == shooterId) mask &= ~(1 << kPlayerLayer);
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(self->position(), self->forward(), hit, distance + 1, mask))
                __targetPos = hit.point;
        }
        if (distance < 0.02f || now() - flyStartTime > 1000 || reached || !mRigidbody) {
            moveFinished(true);
            co_return;
        }
        const glm::vec3 d = __targetPos - self->position();
        const glm::vec3 s = self->forward() * pace * stepTime();
        // Decided before the move: if the step is 1 unit and 0.4 are left, the move is cut to 0.4.
        reached = glm::length(s) > glm::length(d);
        if (reached)
            moveTo(exact ? __targetPos : self->position() + self->forward() * glm::length(d));
        else
            moveTo(self->position() + s);
        co_await engine::WaitForFixedUpdate{};
        // The last move is followed by two physics steps, with the model hidden after the first. A
        // touch in that time still ends the flight as Hit(false); otherwise the next pass ends it
        // as an arrival.
        if (reached) {
            HideModel();
            co_await engine::WaitForFixedUpdate{};
        }
    }
}

engine::Routine BulletProjectile::homingFlight(engine::Ref<engine::Transform> target, float flyTime) {
    co_await engine::WaitForFixedUpdate{};
    if (!target) {
        moveFinished(true);
        co_return;
    }
    engine::Transform* self = transform();
    glm::vec3 to = target->position() - self->position();
    const glm::vec3 f = self->forward();
    const float maxDistance = glm::length(to);
    const float pace = flyTime != 0 ? maxDistance / flyTime : speed;
    // Half the angle between nose and target: 40 degrees off gives a bend of 20. yawBend below is
    // the full horizontal angle, signed by the side the target lies on.
    float bend = angleBetween(f, to) * 0.5f;
    const float side = glm::cross(f, to).y;
    const float yawBend = angleBetween(flat(f), flat(to)) * (side > 0 ? 1.0f : -1.0f);
    // A fixed pitch replaces the measured bend. Under 5 degrees it also turns the sideways curve
    // off by clearing the member itself, not a local copy.
    if (fixedAngleX != 0) {
        bend = std::abs(fixedAngleX);
        self->setRotation(self->rotation() * glm::angleAxis(glm::radians(fixedAngleX), glm::vec3(-1, 0, 0)));
        if (bend < 5) parabolicAxisY = false;
        co_await engine::WaitForFixedUpdate{};
    }
    // The yaw offset holds at yawBend until the remaining distance drops below maxDistance *
    // downPoint, then shrinks linearly to zero. With maxDistance 100, downPoint 0.5 and yawBend 20
    // the step is 0.4, so 25 units out the offset is 10 degrees.
    const float yawStep = maxDistance * downPoint > 0 ? yawBend / (maxDistance * downPoint) : 0.0f;
    while (true) {
        if (!isBulletFly) co_return;
        // The target can vanish between two steps, so the reference is tested again before it is
        // used.
        if (!target) {
            moveFinished(true);
            co_return;
        }
        const glm::vec3 t = target->position();
        const float distance = glm::length(self->position() - t);
        // Facing the target afresh wipes the previous step's offsets, so the pitch and yaw below
        // bend away from the direct line and do not add up.
        if (distance > 1e-6f) self->LookAt(t);
        const float ratio =
            maxDistance > 0 ? std::min(1.0f, glm::length(flat(self->position() - t)) / maxDistance) : 0.0f;
        // Fades with the horizontal distance: 40 of 100 units left give 0.4 of the bend.
        const float pitch = ratio * bend;
        float yaw = yawBend;
        if (distance < maxDistance * downPoint) yaw = distance * yawStep;
        const float x = parabolicAxisX ? std::clamp(-pitch, -bend, bend) : 0.0f;
        const float y = parabolicAxisY ? -yaw : 0.0f;
        self->setRotation(self->rotation() * euler(x, y));
        if (distance < 0.05f || now() - flyStartTime > 8) {
            moveFinished(true);
            co_return;
        }
        moveTo(self->position() + self->forward() * std::min(pace * stepTime(), distance));
        co_await engine::WaitForFixedUpdate{};
    }
}

std::optional<std::int64_t> BulletProjectile::roomIdOf(const Avatar& avatar) {
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return std::nullopt;
    // Both tables are searched by entity id, but the report needs the id held in the record found.
    if (avatar.chrGetType() == kNpcType) {
        const auto building = room->building.get(avatar.entityId());
        return building ? std::optional<std::int64_t>(building->id()) : std::nullopt;
    }
    const auto user = room->users.get(avatar.entityId());
    return user ? std::optional<std::int64_t>(user->id()) : std::nullopt;
}

void BulletProjectile::contact(engine::Collider& other, bool staying) {
    if (!isBulletFly || !isFire || isHitRequest) return;
    engine::GameObject* go = other.gameObject();
    // Stay callbacks repeat while a touch lasts; skipping the object examined last means it is
    // judged once per touch.
    if (staying && go == triggerGo.get()) return;
    triggerGo = go;
    if (std::find(ignoreHitTagList.begin(), ignoreHitTagList.end(), go->tag()) != ignoreHitTagList.end())
        return;
    if (go->layer() == kBulletLayer) return;
    const Player* player = Player::current();
    EntityManager* registry = EntityManager::instance();
    if (!player || !registry || !registry->getEntity(player->getPlayerEntityId()) || !isValidSelf()) return;

    Avatar* avatar = other.GetComponentInParent<Avatar>();
    const RoomCaster* room = RoomCaster::instance;
    const bool meInRoom = player->user && room->users.get(player->user->id());
    if (avatar && meInRoom) {
        // The shell passes through its own shooter. Another avatar ends the flight below even if
        // it cannot be locked and so is not reported.
        if (avatar->entityId() == shooterId) return;
        Avatar* shooter = shooterAvatar(shooterId);
        if (isPlayer && attackradius == 0 && shooter && shooter->canLockByPlayer(avatar, true)) {
            isHitRequest = true;
            const glm::vec3 at = transform()->position();
            const std::optional<std::int64_t> id = roomIdOf(*avatar);
            if (avatar->chrGetType() == kNpcType) {
                // A building's room id is reported as it stands, whatever its sign.
                Logger::Log("hit npc id = " + std::to_string(id.value_or(0)), "white");
                sendHitReport(at, {id.value_or(0)}, 0);
            } else if (id) {
                // The harm index depends on where and from which direction the tank was struck; an
                // avatar that is no tank sends 0.
                auto* tank = dynamic_cast<TankAvatar*>(avatar);
                sendHitReport(at, {*id}, tank ? tank->getHarmIndex(at, transform()->forward()) : 0);
            }
        }
    }
    moveFinished(false);
}

void BulletProjectile::areaReport() {
    // Set before the shooter is looked up, so a shot whose shooter is gone is not tried again.
    isHitRequest = true;
    Avatar* shooter = shooterAvatar(shooterId);
    if (!shooter) return;
    std::vector<std::int64_t> targets;
    const glm::vec3 at = transform()->position();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, attackradius, kAreaMask)) {
        Avatar* avatar = collider ? collider->GetComponentInParent<Avatar>() : nullptr;
        if (!avatar || !shooter->canLockByPlayer(avatar, true)) continue;
        // Avatars unknown to the room are left out; the report goes out even if the list stays
        // empty.
        if (const auto id = roomIdOf(*avatar)) targets.push_back(*id);
    }
    sendHitReport(at, std::move(targets), 0);
}

}  // namespace game
