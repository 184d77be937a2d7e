/*
 * Runs a beam shot from firing to switch-off. Fire plays the muzzle effect and starts the travel
 * effect, at once or after delayFlyTime; setUpBeam then finds the beam or lightning inside that
 * effect, hands it chkRayResult as its ray filter and enables it. Each strike comes back as a call
 * to xHitTarget, which plays the impact and, for this client's shots, sends reports at a limited
 * rate. Hit disables the effect parts and lets go of them.
 */
#include "battle/tanks/bullets/BulletXLine.h"

#include "battle/tanks/bullets/BulletParticleGem.h"
#include "battle/tanks/bullets/F3DLightningEx.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Animator.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/StraightBeam.h"
#include "engine/physics/Collider.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"

namespace game {
namespace {

constexpr int kPlayerLayer = 9;

}  // namespace

void BulletXLine::describe(engine::TypeBuilder<BulletXLine>& t) {
    // The timed call and the ray's hit message reach these two methods through the names
    // registered here.
    t.inherit<BulletBase>()
        .field("isF3DBeam", &BulletXLine::isF3DBeam)
        .method(kAutoDestroyCall, &BulletXLine::cbAutoDestroy)
        .method(engine::StraightBeam::kHitMessage, &BulletXLine::xHitTarget);
}

void BulletXLine::Fire(std::int64_t shooter, const BulletTargetInfo&, const glm::vec3&,
                       const std::string& equipNo, float) {
    readyStill(equipNo);
    shooterId = shooter;
    if (particleGem) particleGem->bpgStart();
    if (delayFlyTime > 0)
        Invoke(kFlyCall, delayFlyTime);
    else
        Fly();
    // Counted from firing, not from the beam's appearance: a delayFlyTime of 0.5 and a destroyTime
    // of 2 leave at most 1.5 seconds of beam.
    Invoke(kAutoDestroyCall, destroyTime);
}

void BulletXLine::Fly() {
    if (!particleGem) return;
    // The effects may arrive after this shot is gone; the reference then tests false, where a bare
    // `this` would dangle.
    engine::Ref<BulletXLine> alive(this);
    particleGem->bpgFly(
        [alive](std::vector<engine::GameObject*> effects) {
            if (alive) alive->setUpBeam(effects);
        },
        true);
}

void BulletXLine::setUpBeam(const std::vector<engine::GameObject*>& effects) {
    if (effects.empty() || !effects.front()) return;
    engine::GameObject* first = effects.front();
    engine::Ref<BulletXLine> alive(this);
    const auto filter = [alive](engine::Transform* t, const engine::RaycastHit& hit) {
        return alive && alive->chkRayResult(t, hit);
    };
    if (isF3DBeam) {
        beam = first->GetComponentInChildren<engine::StraightBeam>();
        if (beam) beam->SetCheckHitCallback(filter);
    } else {
        lightingEx = first->GetComponentInChildren<F3DLightningEx>();
        if (lightingEx) lightingEx->SetCheckHitCallback(filter);
    }
    lineRender = first->GetComponentInChildren<engine::LineRenderer>();
    const Player* player = Player::current();
    // A straight beam fired by somebody else also tests the player layer.
    if (player && player->user && player->user->id() != shooterId && beam)
        beam->layerMask |= 1 << kPlayerLayer;
    // Enabled last, so that the first ray already obeys the filter and the mask.
    if (lineRender) lineRender->setEnabled(true);
    if (beam) beam->setEnabled(true);
    if (lightingEx) lightingEx->setEnabled(true);
}

bool BulletXLine::chkRayResult(engine::Transform*, const engine::RaycastHit& hit) const {
    const Avatar* avatar = hit.collider ? hit.collider->GetComponentInParent<Avatar>() : nullptr;
    // Whatever has no avatar, such as terrain, stops the beam.
    if (!avatar) return true;
    if (avatar->entityId() == shooterId) return false;
    return !(avatar->chrGetType() == kNpcType && avatar->isDead);
}

void BulletXLine::xHitTarget(engine::Ref<engine::Object> struck) {
    auto* collider = dynamic_cast<engine::Collider*>(struck.get());
    const Player* player = Player::current();
    if (!collider || !player || !registeredAvatar(player->getPlayerEntityId())) return;
    Avatar* avatar = collider->GetComponentInParent<Avatar>();
    Avatar* shooter = registeredAvatar(shooterId);
    if (!avatar || !shooter || !shooter->canLockByPlayer(avatar, true)) return;
    // Ahead of the ownership and rate tests, so the impact shows for other players' shots too.
    if (particleGem) particleGem->bpgHit(collider->transform(), nullptr);

    const float now = static_cast<float>(engine::Clock::main().time());
    if (!isPlayer || now < nextHitTime_) return;
    // One limit for all targets together: with a damageRate of 0.5, a hit at 10.0 blocks further
    // reports until 10.5, even on another avatar.
    nextHitTime_ = now + damageRate;
    glm::vec3 point = collider->transform()->position();
    // The ray's own hit point is preferred; the collider's position is only the fallback.
    if (beam && beam->currentHit())
        point = beam->currentHit()->point;
    else if (lightingEx && lightingEx->hitPoint)
        point = lightingEx->hitPoint->point;
    const auto id = roomIdOf(*avatar);
    if (!id) return;
    int harm = 0;
    if (avatar->chrGetType() != kNpcType && shooter->chrGetType() != kNpcType)
        if (auto* tank = dynamic_cast<TankAvatar*>(avatar))
            harm = tank->getHarmIndex(point, transform()->forward());
    sendHitReport(point, {*id}, harm);
    if (destroyTime == 0) HitFinished();
}

void BulletXLine::Hit(bool ground) {
    BulletBase::Hit(ground);
    if (beam) {
        // The effect objects are pooled, so the filter has to come off, or the next user of this
        // beam would inherit it.
        beam->setEnabled(false);
        beam->SetCheckHitCallback(nullptr);
    }
    if (lightingEx) {
        lightingEx->setEnabled(false);
        lightingEx->SetCheckHitCallback(nullptr);
    }
    if (lineRender) lineRender->setEnabled(false);
    beam = nullptr;
    lightingEx = nullptr;
    lineRender = nullptr;
    if (isPlayer) Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BULLET_HIT), bulletId, false);
}

void BulletXLine::OnDestroy() {
    // A delayed Fly or auto-destroy call may still be pending.
    CancelInvoke();
    if (particleGem) particleGem->bpgClean();
    BulletBase::OnDestroy();
}

}  // namespace game
