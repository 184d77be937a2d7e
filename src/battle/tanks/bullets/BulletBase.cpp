/*
 * Carries a pooled bullet through one use: objEnable resets it and shows the loaded pose, Fire
 * stores the shot's data and starts the flight at once or after a delay, Hit plays the impact, and
 * manualDestroy hands the object back to the pool. Effects run through `particleGem`, whose
 * callbacks lead to the next stage; a bullet without one goes straight on. Hit reports go to the
 * room through sendHitReport, which reads the shot's stored fields and so must run before
 * objDisable clears `bulletId`.
 */
#include "battle/tanks/bullets/BulletBase.h"

#include "battle/tanks/bullets/BulletFly.h"
#include "battle/tanks/bullets/BulletParticleGem.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "services/room_team/RoomCaster.h"

namespace game {

void BulletBase::describe(engine::TypeBuilder<BulletBase>& t) {
    // Delayed calls and messages find methods by these registered names, so a name used with
    // Invoke or SendMessage has to appear here or in a subclass's describe.
    t.field("delayFlyTime", &BulletBase::delayFlyTime)
        .field("isGuidance", &BulletBase::isGuidance)
        .field("speed", &BulletBase::speed)
        .field("particleGem", &BulletBase::particleGem)
        .field("triggerBox", &BulletBase::triggerBox)
        .field("animator", &BulletBase::animator)
        .field("bulletFly", &BulletBase::bulletFly)
        .field("bulletModel", &BulletBase::bulletModel)
        .field("ignoreHitTagList", &BulletBase::ignoreHitTagList)
        .method(kFlyCall, &BulletBase::delayedFly)
        .method("HitFinished", &BulletBase::HitFinished)
        .method("msgBulletDestroy", &BulletBase::msgBulletDestroy);
}

void BulletBase::Awake() {
    ObjectCache::Awake();
    gameObject()->setLayer(kBulletLayer);
    mRigidbody = GetComponent<engine::Rigidbody>();
}

void BulletBase::objEnable() {
    ObjectCache::objEnable();
    // The last use ended with HideModel switching the model off, so it must be switched on again
    // for the next one.
    if (bulletModel) bulletModel->SetActive(true);
    isHitRequest = false;
    engine::Transform* self = transform();
    self->setLocalPosition(glm::vec3(0.0f));
    self->setLocalRotation(glm::quat(1, 0, 0, 0));
    self->setLocalScale(glm::vec3(1.0f));
    gameObject()->SetActive(true);
    Load();
}

void BulletBase::objDisable(engine::Transform* poolroot) {
    if (triggerBox) triggerBox->setEnabled(false);
    // Drops a delayed flight or other timer that is still waiting, which would otherwise go off on
    // a bullet lying in the pool.
    CancelInvoke();
    // The event carries the bullet's id, so it has to be sent before the id is cleared.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BULLET_HIT), bulletId, false);
    bulletId.clear();
    isFire = false;
    isHitRequest = false;
    if (particleGem) particleGem->bpgClean();
    ObjectCache::objDisable(poolroot);
    gameObject()->SetActive(false);
}

void BulletBase::Load() {
    if (animator) animator->Play("Load");  // the state's first pose shows at once
    if (particleGem) particleGem->bpgReady();
}

void BulletBase::Fire(std::int64_t shooter, const BulletTargetInfo& target, const glm::vec3& direction,
                      const std::string& equipNo, float flyTime) {
    equipno = equipNo;
    if (animator) animator->Play("Ready");
    isFire = true;
    if (particleGem) particleGem->bpgStart();
    // The shot's data is stored before the flight is started because the launch callback reads it
    // from these fields, possibly much later.
    flyTime_ = flyTime;
    shooterId = shooter;
    bulletTargetInfo = target;
    fireDirection_ = direction;
    if (delayFlyTime > 0)
        Invoke(kFlyCall, delayFlyTime);
    else
        Fly();
}

void BulletBase::Fly() {
    StartCoroutine(launch());
}

engine::Routine BulletBase::launch() {
    engine::Transform* self = transform();
    const glm::vec3 position = self->position();
    const glm::quat rotation = self->rotation();
    // Leaves the fire point so that the flight no longer follows the turret. The world pose is
    // saved before and set again after, so the bullet starts exactly where it was.
    self->SetParent(nullptr, true);
    self->setPosition(position);
    self->setRotation(rotation);
    engine::Ref<BulletBase> alive(this);
    const auto started = [alive](std::vector<engine::GameObject*>) {
        if (!alive) return;
        // The trigger box is switched on only once flight begins, so a bullet still sitting in the
        // barrel touches nothing.
        if (alive->triggerBox) alive->triggerBox->setEnabled(true);
        alive->FlyStart(alive->bulletTargetInfo, alive->fireDirection_, alive->shooterId, alive->flyTime_);
    };
    if (particleGem)
        particleGem->bpgFly(started, false);
    else
        started({});
    // The co_await is what makes this function a coroutine; no work follows it.
    co_await engine::WaitForEndOfFrame{};
}

void BulletBase::HideModel() {
    if (particleGem) particleGem->bpgClean();
    if (bulletModel) bulletModel->SetActive(false);
}

void BulletBase::Hit(bool ground) {
    if (triggerBox) triggerBox->setEnabled(true);
    HideModel();
    // Sent while the shot's ids are still set. The message goes to the whole object, so a
    // BulletPlayerNet beside the bullet receives it too and removes itself.
    gameObject()->SendMessage("HitFinished", {}, engine::SendMessageOptions::DontRequireReceiver);
    engine::Ref<BulletBase> alive(this);
    const auto done = [alive] {
        // The bullet goes back only when the impact effect reports its end; without effects this
        // runs immediately. The reference covers a bullet destroyed while the effect plays.
        if (alive) alive->manualDestroy();
    };
    if (!particleGem) return done();
    if (ground)
        particleGem->bpgHitGround(nullptr, done);
    else
        particleGem->bpgHit(nullptr, done);
}

void BulletBase::HitFinished() {
    // Only this client's own bullets report, and `isHitRequest` limits this version to one report
    // per use, until objEnable or objDisable clears it.
    if (!isPlayer || isHitRequest || !isValidSelf()) return;
    isHitRequest = true;
    // Target 0 stands for no avatar hit; the report then gives just the point.
    sendHitReport(transform()->position(), {0}, 0);
}

void BulletBase::msgBulletDestroy(std::string id) {
    if (id == bulletId) Hit(false);
}

void BulletBase::manualDestroy() {
    // objDisable leaves the object inactive, so a late call on a bullet already put away does
    // nothing.
    if (gameObject()->activeInHierarchy()) StartCoroutine(returnToPool());
}

engine::Routine BulletBase::returnToPool() {
    // Waiting for the end of the frame lets the code that asked for the return finish before the
    // bullet is disabled or destroyed.
    co_await engine::WaitForEndOfFrame{};
    ObjectCachePool* pool = ObjectCachePool::instance();
    // Without a pool, or when the pool does not take the bullet, the object is destroyed so that
    // it does not stay in the scene.
    if (!pool || !pool->Store(engine::Ref<ObjectCache>(this), false)) engine::Object::Destroy(gameObject());
}

bool BulletBase::isValidSelf() const {
    return RoomCaster::instance != nullptr && transform() != nullptr;
}

void BulletBase::sendHitReport(const glm::vec3& point, std::vector<std::int64_t> targets,
                               int harmIndex) const {
    RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    BulletHitRequire hit;
    hit.shooterid = shooterId;
    const Player* player = Player::current();
    const std::int64_t me = player && player->user ? player->user->id() : 0;
    // The own shot sends 0 and another shooter's sends that shooter's id: for user 7, shooter 7
    // gives 0 and shooter 9 gives 9. Without a user `me` is 0, so the shooter's id is sent as it
    // is.
    hit.hitid = shooterId != me ? shooterId : 0;
    hit.bulletid = bulletId;
    hit.equipno = equipno;
    hit.shotpoint = HelperGeneral::hlpV3ToRoomV3(point);
    hit.hittime = room->rmGetCurSevRmTime();
    hit.targetid = std::move(targets);
    room->sevRoomHitRequest(hit, harmIndex);
}

}  // namespace game
