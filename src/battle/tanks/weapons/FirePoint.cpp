/*
 * Keeps a shell on the muzzle and shoots it on request. `frpReady` creates the shell, its load
 * callback clears `canReady_`, and `frpShoot` launches the loaded shell and sets the flag again,
 * so the two calls alternate.
 */
#include "battle/tanks/weapons/FirePoint.h"

#include "battle/tanks/bullets/BulletAvatar.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void FirePoint::Awake() {
    mTrans_ = transform();
}

void FirePoint::frpReady() {
    if (!canReady_) {
        Logger::LogFormat("Bullet load failure! canReady_ = {0}", canReady_, "white");
        return;
    }
    auto* shell = engine::GameObject::Create(kShellAsset);
    readyBulletObj = shell;
    auto* bullet = shell->AddComponent<BulletPlayer>();
    // Loading may end after this component is gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    engine::Ref<FirePoint> alive(this);
    bullet->bltInit(kShellAsset, [alive] {
        if (!alive) return;
        alive->canReady_ = false;
        Logger::Log("Bullet load finished!", "white");
    });
    shell->transform()->SetParent(mTrans_, false);
}

void FirePoint::frpShoot(engine::Transform* target) {
    if (canReady_) {
        Logger::Log("Wait load bullet!", "white");
        return;
    }
    if (!target) {
        Logger::Log("Fire miss target", "white");
        return;
    }
    if (engine::GameObject* shell = readyBulletObj.get()) {
        // Detached before the launch, so the shell stops following the muzzle.
        shell->transform()->SetParent(nullptr, true);
        if (auto* bullet = shell->GetComponent<BulletAvatar>()) bullet->bltShoot(target);
    }
    readyBulletObj = nullptr;
    canReady_ = true;
}

}  // namespace game
