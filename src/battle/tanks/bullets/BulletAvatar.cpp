/*
 * Loads and releases the shell seen at a fire point, and keeps timing values beside a real bullet.
 * bltInit loads the effect asynchronously; bltShoot then adds the flight component and starts the
 * flight effect. Callers should wait for bltInit's callback before shooting, since bltStart does
 * nothing until the effect is there.
 */
#include "battle/tanks/bullets/BulletAvatar.h"

#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/bullets/BulletFly.h"
#include "battle/tanks/bullets/BulletParticleGem.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "resources/ResourceManager.h"

namespace game {

void BulletAvatar::Awake() {
    mTrans_ = transform();
}

void BulletAvatar::bltInit(const std::string& name, std::function<void()> callback) {
    bulletId = name;
    // The asset may arrive after this shell was destroyed; the reference then tests false and
    // nothing is created. The callback is skipped in that case and when the asset has no prefab.
    engine::Ref<BulletAvatar> alive(this);
    ResourceManager::Instance().GetSignleAsset(
        name, [alive, callback](const std::string&, const ResourceObject& res) {
            if (!alive || !res.prefab) return;
            engine::GameObject* made = engine::Object::Instantiate(*res.prefab);
            alive->bulletPrtGem_ = made->GetComponent<BulletParticleGem>();
            made->transform()->SetParent(alive->mTrans_, false);
            if (callback) callback();
        });
}

void BulletAvatar::bltShoot(engine::Transform* target) {
    if (isShoot_) return;
    isShoot_ = true;
    target_ = target;
    bltStart();
}

void BulletAvatar::bltStart() {
    if (!bulletPrtGem_) return;
    gameObject()->AddComponent<BulletFly>();
    bulletPrtGem_->bpgFly(nullptr, false);
}

void BulletAvatar::bltHit() {
    engine::Object::Destroy(gameObject());
}

void BulletPlayerNet::describe(engine::TypeBuilder<BulletPlayerNet>& t) {
    t.method("HitFinished", &BulletPlayerNet::HitFinished);
}

void BulletPlayerNet::Awake() {
    mTrans_ = transform();
    bulletBase = GetComponent<BulletBase>();
    bulletFly = GetComponent<BulletFly>();
}

void BulletPlayerNet::bpnInit(float damageRate, float destroyTime) {
    damageRate_ = damageRate;
    destroyTime_ = destroyTime;
    isInit_ = true;
    // With a time of 0 or less no timer is set, and the component stays until a "HitFinished"
    // message or call reaches it.
    if (destroyTime > 0) Invoke("HitFinished", destroyTime);
}

void BulletPlayerNet::HitFinished() {
    engine::Object::Destroy(this);
}

}  // namespace game
