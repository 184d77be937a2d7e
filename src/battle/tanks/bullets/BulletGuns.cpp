/*
 * Resolves a whole volley inside Fire: scattered rays collect the avatars they strike, each is
 * looked up again and given its impact effect, and the room ids go out in one report. Nothing
 * moves afterwards; a delayed call reaches Hit through endShot, which clears the effects and hands
 * the bullet back to the pool. Showing the volley and reporting it are separate, as only the
 * report depends on isPlayer.
 */
#include "battle/tanks/bullets/BulletGuns.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/tanks/bullets/BulletMath.h"
#include "battle/tanks/bullets/BulletParticleGem.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// A uniform point inside the unit circle.
glm::vec2 insideUnitCircle() {
    // Points are drawn from the enclosing square until one falls in the circle, which keeps them
    // evenly spread; about 79 percent of draws pass, so the loop is short.
    engine::Random& random = engine::Random::current();
    constexpr int kSteps = 10000;
    while (true) {
        const glm::vec2 c(random.between(-kSteps, kSteps) / float(kSteps),
                          random.between(-kSteps, kSteps) / float(kSteps));
        if (glm::dot(c, c) <= 1.0f) return c;
    }
}

}  // namespace

void BulletGuns::describe(engine::TypeBuilder<BulletGuns>& t) {
    t.inherit<BulletBase>()
        .field("damageSplit", &BulletGuns::damageSplit)
        .field("rayStartOffset", &BulletGuns::rayStartOffset)
        .method(kHitCall, &BulletGuns::endShot);
}

void BulletGuns::Fire(std::int64_t shooter, const BulletTargetInfo&, const glm::vec3&,
                      const std::string& equipNo, float) {
    readyStill(equipNo);
    isFire = true;
    shooterId = shooter;
    engine::Transform* self = transform();
    // Detached from its parent, the bullet is not carried along while it waits out kShotLife.
    self->SetParent(nullptr, true);
    if (particleGem) {
        particleGem->bpgStart();
        particleGem->bpgFly(nullptr, false);
    }

    // Only the client that drives the shooter reports; a client replaying the volley only shows it.
    RoomCaster* room = RoomCaster::instance;
    const Player* player = Player::current();
    // The chain stops at the first null, so the user id is read only when room, player and user
    // exist.
    const bool meInRoom = room && player && player->user && room->users.get(player->user->id());
    const glm::vec3 shotPoint = self->position();
    std::vector<LockData> struck;
    for (int i = 0; i < damageSplit; ++i) {
        const glm::vec2 c = insideUnitCircle();
        // With attackangle 3 and c = (0.5, -0.4), this ray is pitched by 1.5 degrees and yawed by
        // -0.4.
        const glm::quat ray = self->rotation() * bullet_math::euler(c.x * attackangle, c.y);
        // The range counts from this origin: with an offset of -0.5 and bulletMaxDistance 50, a
        // ray reaches 49.5 units past the bullet.
        const glm::vec3 origin = self->position() + self->forward() * rayStartOffset;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, ray * glm::vec3(0, 0, 1), hit, bulletMaxDistance) ||
            !hit.collider)
            continue;
        const Avatar* avatar = hit.collider->GetComponentInParent<Avatar>();
        // An avatar is added once per ray, so two rays on the same tank put its id in the report
        // twice and play its effect twice.
        if (avatar && avatar->entityId() != shooterId) struck.push_back(avatar->getLockBody());
    }
    std::vector<std::int64_t> targets;
    EntityManager* registry = EntityManager::instance();
    for (const LockData& body : struck) {
        const auto* entity =
            registry ? dynamic_cast<const Avatar*>(registry->getEntity(body.entityId)) : nullptr;
        // A client whose user is not in the room gathers no targets, and so shows no impacts
        // either.
        if (!entity || !meInRoom || !body.target) continue;
        const auto id = roomIdOf(*entity);
        if (!id) continue;
        targets.push_back(*id);
        if (particleGem) particleGem->bpgHit(body.target.get(), nullptr);
    }
    if (isPlayer && !targets.empty()) sendHitReport(shotPoint, std::move(targets), 0);
    // Scheduled even when no ray struck, since this call is what ends the shot.
    Invoke(kHitCall, kShotLife);
}

void BulletGuns::Hit(bool) {
    // The effects are released before the bullet itself goes back, so they do not stay attached to
    // a pooled object.
    if (particleGem) particleGem->bpgClean();
    gameObject()->SendMessage("HitFinished", {}, engine::SendMessageOptions::DontRequireReceiver);
    manualDestroy();
}

}  // namespace game
