#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/tanks/entity/TankFireData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A magazine weapon: counts shells in its magazine and its reserve, loads one shell per fire point and
// plays a volley from a list of fire orders by tuning each loaded shell in turn. The shells fly on the
// fire animation's end message; reloads run on the millisecond clock.
class FireControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> bulletPrefab;
    float speed = 0;
    int leftBulletCount = 0;  // reserve
    bool checkLeftBullet = false;
    float bulletIntervalTime = 0;
    std::int64_t reloadTime = 300;  // milliseconds
    int bulletClipNum = 1;
    int onceFireBullet = 1;
    float bulletMaxDistance = 10;
    float bulletAutoDestroyTime = 0;
    bool autoFire = false;
    std::string fireAnimationKey;
    std::string fireReadyAnimationKey;
    float attackradius = 0;
    float attackangle = 0;
    std::vector<engine::Ref<engine::Transform>> firePoints;
    engine::Ref<engine::AudioSource> fireAudio;
    engine::Ref<engine::Animator> animator;

    std::vector<engine::Ref<engine::GameObject>> readyBullets;
    std::function<void(std::int64_t)> reloadStateChanged;
    std::function<void()> fireReadyCallback;
    std::function<void()> fireFinishedCallback;
    bool isLoadingBullet = false;
    bool isReady = false;
    engine::Transform* mTrans_ = nullptr;
    std::int64_t reloadStartTime_ = 0;  // 0: no reload; -1: a volley plays
    std::uint32_t reloadTimerId_ = 0;
    bool isBusy_ = false;
    int curClipsBulletNum_ = 0;
    int curFireBulletNum_ = 0;
    std::function<void()> fireReadyPartCallback_;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { onFini(); }

    bool fsFire(std::int64_t shooterId, const std::vector<TankFireData>& orders);
    void fsFireReadyPart(std::function<void()> callback);
    void fsLoadBullet();
    void fsResetBullet(int newCount);
    void fdReloadStart();
    void msgFireAnimationFinished(const std::string& text);

    void setAutoFire(bool value);
    bool isAutoFire() const { return autoFire || (checkLeftBullet && curFireBulletNum_ > 0); }
    bool isBusy() const { return isBusy_; }
    bool isBulletReady() const { return isReady && !isBusy_; }
    bool isGuidance() const;
    int getCurLeftBullet() const { return leftBulletCount + curClipsBulletNum_; }
    float getReloeadProgress() const;
    void fsHitDone() {}
    void onFini();

    static void describe(engine::TypeBuilder<FireControl>& t);

protected:
    virtual void bulletReady();

private:
    engine::Routine loadRoutine();
    engine::Routine volleyRoutine(std::vector<TankFireData> orders);
    engine::Routine reloadRoutine(double seconds);
    engine::RoutineHandle reload_;
};

// The magazine weapon of projectile shells: each loaded shell also gets its arc value.
class FireControlProjectile : public FireControl {
public:
    std::vector<float> radianYs;

    static void describe(engine::TypeBuilder<FireControlProjectile>& t);

protected:
    void bulletReady() override;
};

}  // namespace game
