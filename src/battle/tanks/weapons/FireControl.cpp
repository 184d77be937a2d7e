/*
 * Runs a weapon's cycle of loading, firing and reloading as coroutines. Shells are counted from
 * the reserve leftBulletCount into the magazine curClipsBulletNum_, are loaded at the fire points
 * into readyBullets, and get their order data in a volley. isReady, isLoadingBullet and isBusy_
 * guard the cycle: fsFire needs a finished load and no running action, and fsLoadBullet refuses
 * while shells are ready or loading. After a volley the weapon loads again at once if the magazine
 * still holds shells, otherwise it first waits reloadTime.
 */
#include "battle/tanks/weapons/FireControl.h"

#include <algorithm>

#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/bullets/BulletFly.h"
#include "battle/tanks/bullets/BulletProjectile.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "helpers/TankUtils.h"

namespace game {

void FireControl::Awake() {
    mTrans_ = transform();
    leftBulletCount = 0;
    curClipsBulletNum_ = 0;
    curFireBulletNum_ = 0;
}

void FireControl::OnEnable() {
    reloadStartTime_ = 0;
}

void FireControl::onFini() {
    reloadTimerId_ = 0;
    StopAllCoroutines();
    CancelInvoke();
}

void FireControl::setAutoFire(bool value) {
    autoFire = value;
    if (fireAudio) fireAudio->loop = false;
}

// Read from the prefab, so the answer does not depend on a shell being loaded; without a prefab it
// is false.
bool FireControl::isGuidance() const {
    const auto* bullet = bulletPrefab ? bulletPrefab->GetComponent<BulletBase>() : nullptr;
    return bullet && bullet->isGuidance;
}

// reloadStartTime_ doubles as a state: -1 from the start of a volley until a reload starts or a
// load ends, 0 when no reload is being timed, otherwise the start in milliseconds. With reloadTime
// 4000 and 1000 ms gone the result is 0.25, and it is capped at 1.
float FireControl::getReloeadProgress() const {
    if (reloadStartTime_ == -1) return -1;
    if (reloadStartTime_ == 0) return 1;
    if (reloadTime <= 0) return 1;
    const auto elapsed = HelperConversions::hlpGetMilliseconds() - reloadStartTime_;
    return std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(reloadTime));
}

void FireControl::fsResetBullet(int newCount) {
    if (!checkLeftBullet) return;
    Logger::Log("><><><><>< newLeftBulletCount = " + std::to_string(newCount), "white");
    // newCount covers reserve and magazine together, and only a rise is taken. With 5 in reserve
    // and 3 in the magazine, 8 is ignored, while 10 makes the reserve 7.
    if (newCount - leftBulletCount - curClipsBulletNum_ < 1) return;
    const bool wasEmpty = curClipsBulletNum_ == 0 && reloadTimerId_ == 0 && leftBulletCount == 0;
    leftBulletCount = std::max(0, newCount - curClipsBulletNum_);
    if (wasEmpty && leftBulletCount >= 1) fsLoadBullet();
}

void FireControl::fsLoadBullet() {
    if (isReady || isLoadingBullet) return;
    if (checkLeftBullet && leftBulletCount < 1 && curClipsBulletNum_ < 1) return;
    isLoadingBullet = true;
    StartCoroutine(loadRoutine());
}

engine::Routine FireControl::loadRoutine() {
    if (curClipsBulletNum_ == 0) {
        // One fill holds bulletClipNum shells per fire point, or what the reserve has left. With
        // 20 in reserve, 2 fire points and bulletClipNum 3, 6 shells move to the magazine and 14
        // stay.
        const int fill = std::min(leftBulletCount, static_cast<int>(firePoints.size()) * bulletClipNum);
        curClipsBulletNum_ = fill;
        leftBulletCount = std::max(0, leftBulletCount - fill);
    }
    // A magazine holding fewer shells than there are fire points loads the shells it has.
    const std::size_t shells =
        checkLeftBullet
            ? std::min(firePoints.size(), static_cast<std::size_t>(std::max(0, curClipsBulletNum_)))
            : firePoints.size();
    for (std::size_t i = 0; i < shells; ++i) {
        engine::GameObject* shell =
            bulletPrefab
                ? TankUtils::tkuLoadBullet(firePoints[i].get(), bulletPrefab->name(), bulletPrefab.get())
                : nullptr;
        // A null is stored too, so an index in readyBullets keeps matching its fire point.
        readyBullets.emplace_back(shell);
    }
    reloadStartTime_ = 0;
    isReady = true;
    isLoadingBullet = false;
    bulletReady();
    // The loading is done by now; this await is what makes the function a coroutine.
    co_await engine::NextFrame{};
}

void FireControl::bulletReady() {
    if (fireReadyCallback) fireReadyCallback();
}

void FireControl::fdReloadStart() {
    if (curClipsBulletNum_ > 0) return;
    reloadStartTime_ = HelperConversions::hlpGetMilliseconds();
    reloadTimerId_ = 1;
    reload_ = StartCoroutine(reloadRoutine(static_cast<double>(reloadTime) / 1000.0));
    if (reloadStateChanged) reloadStateChanged(reloadTime);
}

engine::Routine FireControl::reloadRoutine(double seconds) {
    co_await engine::WaitForSeconds{seconds};
    fsLoadBullet();
}

void FireControl::fsFireReadyPart(std::function<void()> callback) {
    if (isBusy_) return;
    isBusy_ = true;
    if (animator && !fireReadyAnimationKey.empty()) {
        fireReadyPartCallback_ = std::move(callback);
        animator->Play(fireReadyAnimationKey);
        return;
    }
    // Busy is cleared before the callback, because fsFire called from it would otherwise be
    // refused.
    isBusy_ = false;
    if (callback) callback();
}

bool FireControl::fsFire(std::int64_t, const std::vector<TankFireData>& orders) {
    if (isBusy_ || !isReady) return false;
    // Both flags change before the routine starts, so a second call during the volley is refused.
    isBusy_ = true;
    isReady = false;
    StartCoroutine(volleyRoutine(orders));
    return true;
}

// `orders` is taken by value because the routine may suspend between shells, when a caller's
// vector could already be gone.
engine::Routine FireControl::volleyRoutine(std::vector<TankFireData> orders) {
    if (orders.empty()) {
        // Nothing to hand out: the loaded shells stay ready for the next volley.
        isBusy_ = false;
        isReady = true;
        co_return;
    }
    // The sound starts when the count of onceFireBullet shells begins anew: with 4 and two shells
    // a volley, that is on every second volley.
    if (curFireBulletNum_ == 0) {
        curFireBulletNum_ = onceFireBullet;
        if (fireAudio) {
            fireAudio->loop = true;
            fireAudio->Play();
        }
    }
    StopCoroutine(reload_);
    CancelInvoke();
    if (animator && !fireAnimationKey.empty()) animator->Play(fireAnimationKey);
    reloadStartTime_ = -1;
    const std::vector<engine::Ref<engine::GameObject>> shells = readyBullets;
    for (std::size_t i = 0; i < shells.size(); ++i) {
        --curClipsBulletNum_;
        --curFireBulletNum_;
        // With fewer orders than shells the last order repeats: 3 shells and 2 orders use orders
        // 0, 1 and 1.
        const TankFireData& order = orders[std::min(i, orders.size() - 1)];
        if (auto* bullet = shells[i] ? shells[i]->GetComponent<BulletBase>() : nullptr) {
            bullet->bulletId = order.bulletId;
            bullet->destroyTime = bulletAutoDestroyTime;
            bullet->speed = speed;
            if (bullet->bulletFly) bullet->bulletFly->maxDistance = bulletMaxDistance;
            bullet->bulletMaxDistance = bulletMaxDistance;
            bullet->attackangle = attackangle;
            bullet->attackradius = attackradius;
            bullet->isPlayer = order.isPlayer;
        }
        if (bulletIntervalTime > 0) co_await engine::WaitForSeconds{bulletIntervalTime};
    }
    // The list is emptied before the next load, which appends to it.
    readyBullets.clear();
    isBusy_ = false;
    if (fireFinishedCallback) fireFinishedCallback();
    if (curClipsBulletNum_ <= 0)
        fdReloadStart();
    else
        fsLoadBullet();  // whole loads or not: the shells left are loaded
}

void FireControl::msgFireAnimationFinished(const std::string& text) {
    for (const auto& shell : std::vector<engine::Ref<engine::GameObject>>(readyBullets))
        if (shell)
            shell->SendMessage("msgFireAnimationFinished", engine::Argument(text),
                               engine::SendMessageOptions::DontRequireReceiver);
    isBusy_ = false;
    // The stored callback is taken out before it runs, so it can store a new one through
    // fsFireReadyPart.
    if (auto callback = std::exchange(fireReadyPartCallback_, nullptr)) callback();
}

void FireControl::describe(engine::TypeBuilder<FireControl>& t) {
    t.field("bulletPrefab", &FireControl::bulletPrefab)
        .field("speed", &FireControl::speed)
        .field("checkLeftBullet", &FireControl::checkLeftBullet)
        .field("bulletIntervalTime", &FireControl::bulletIntervalTime)
        .field("bulletClipNum", &FireControl::bulletClipNum)
        .field("onceFireBullet", &FireControl::onceFireBullet)
        .field("bulletMaxDistance", &FireControl::bulletMaxDistance)
        .field("bulletAutoDestroyTime", &FireControl::bulletAutoDestroyTime)
        .field("fireAnimationKey", &FireControl::fireAnimationKey)
        .field("fireReadyAnimationKey", &FireControl::fireReadyAnimationKey)
        .field("attackradius", &FireControl::attackradius)
        .field("attackangle", &FireControl::attackangle)
        .field("firePoints", &FireControl::firePoints)
        .field("fireAudio", &FireControl::fireAudio)
        .field("animator", &FireControl::animator)
        .method("msgFireAnimationFinished", &FireControl::msgFireAnimationFinished);
}

// Values pair with shells by index, and a surplus on either side is ignored: with 3 shells and 2
// radianYs the third shell keeps its own radianY.
void FireControlProjectile::bulletReady() {
    FireControl::bulletReady();
    for (std::size_t i = 0; i < readyBullets.size() && i < radianYs.size(); ++i)
        if (auto* projectile = readyBullets[i] ? readyBullets[i]->GetComponent<BulletProjectile>() : nullptr)
            projectile->radianY = radianYs[i];
}

void FireControlProjectile::describe(engine::TypeBuilder<FireControlProjectile>& t) {
    t.inherit<FireControl>().field("radianYs", &FireControlProjectile::radianYs);
}

}  // namespace game
