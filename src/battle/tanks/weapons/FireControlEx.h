#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/bullets/BulletParticleGem.h"
#include "battle/tanks/entity/LockData.h"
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

namespace game::protocol {
class RoomBullet;
}

namespace game {

class Avatar;
class LockCaster;
class TurretController;

// The weapon of a tank turret or of a weapon-carrying building. It comes with the weapon model and gets
// its numbers from its owner through `Init`. It keeps one shell loaded on each fire point, counts the
// shots of its magazine, runs its fire mode on every physics step, turns the fire button into volleys,
// schedules reloads and answers the HUD's questions.
class FireControlEx : public engine::Component {
public:
    enum FireControlType : int { FCT_SIMPLE = 0, FCT_FILL = 1, FCT_PREPARE = 2 };
    static constexpr float INVALID_LOAD_TIME = -1;

    // The weapon's numbers, copied whole by `Init`; times in seconds of the game clock.
    struct FireBaseData {
        float speed = 0;
        int onceBullet = 0;
        int leftBulletCount = 0;
        int clipCount = 0;
        float hit = 0;  // spread, degrees
        int maxBulletCount = 0;
        float reloadTime = 0;  // negative: the weapon cannot fire
        float fillTime = 0;
        float bulletIntervalTime = 0;
        float bulletMaxDistance = 0;
        float attackradius = 0;
        float attackangle = 0;  // degrees
        float bulletAutoDestroyTime = 0;
        std::int64_t ownerEntityId = 0;  // negative for buildings
        std::string equipno;
        int equiplv = 0;
        float turretdrop = 0;
    };

    // One hold or muzzle effect of the model.
    struct LocalFireParticleData {
        engine::Ref<engine::GameObject> ps;
        bool isPrefab = false;
        engine::Ref<engine::AudioSource> audioSrc;
        bool isLoop = false;
        bool enable = false;
    };

    struct AnimationData {
        std::string name;
        std::vector<LocalFireParticleData> psDatas;
        float time = 0;
        engine::Ref<engine::AudioSource> audioSrc;
    };

    // The process-wide count of bullets fired; see protocol::ShotIdCounter.
    static std::int32_t bulletTickId();

    // ---- asset
    int fireControlType = FCT_SIMPLE;
    bool checkLoadBulletBeforeFire = false;
    bool allowAutoFire = true;
    engine::Ref<engine::GameObject> bulletPrefab;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> lockerRaySrc;
    std::vector<LocalFireParticleData> fireParticles;
    std::vector<LocalFireParticleData> prepareParticles;
    std::vector<RunTimeParticleData> prt_startIds;  // muzzle effects of each SIMPLE volley
    bool checkLeftBullet = false;
    bool isGuidance = false;
    bool isTargetPosRange = false;
    float lockOffset = -0.5f;
    std::string prepareConfigKey;
    AnimationData ani_shootReady;
    std::vector<AnimationData> ani_shootStart;
    std::vector<engine::Ref<engine::Transform>> firePoints;
    std::vector<float> bulletFlyradianY;
    bool autoFillBullet = false;
    std::vector<engine::Ref<engine::Transform>> targetTest;
    float bulletDelayTime = 0;
    float bulletDelayFireCount = 1;
    int maxLockCount = 0;
    float hitRadius = 0;

    // ---- run time
    bool m_autoFire = false;
    int curReadyBulletCount = 0;
    int curFirePointIdx = 0;
    FireBaseData m_fireData;
    std::function<void(engine::GameObject*)> hideCallback;
    bool canFireControl = true;
    bool m_isInit = false;
    float m_lastFireTime = 0;
    float m_nextLimitFireTime = 0;
    float waitLoadBulletTime = INVALID_LOAD_TIME;
    float fillFirePower = 0;
    float prepareFireTime = 0;
    std::optional<std::vector<float>> prepareStepTimes;  // milliseconds
    std::unique_ptr<LockCaster> lockHandle;
    std::vector<engine::Ref<engine::GameObject>> loadedBullets;
    TurretController* m_TurretControl = nullptr;
    std::function<void()> m_fireCallback;
    std::function<void()> m_reloadCallback;
    engine::Transform* mTrans = nullptr;
    Avatar* owner = nullptr;
    std::map<std::int64_t, BulletTargetInfo> bulletTargetInfos;
    std::vector<LockData> tmpLockDatas;
    std::map<std::string, engine::Ref<engine::GameObject>> particlePrefabs;  // loaded muzzle templates
    bool isShowHoldParticle = false;

    FireControlEx();
    ~FireControlEx() override;

    void Awake() override;
    void FixedUpdate() override;

    void Init(const FireBaseData& data, bool loadBullet) { _Init(data, loadBullet); }

    // ---- requests
    void fireRequest();
    void fireStopRequest();
    bool fire();
    void firePrepareRequire();
    void clientFirePrepare();
    bool canReload() const;
    void fireReloadRequest();
    void loadBulletNow() { _loadBullet(); }
    void resetBulletCount(const std::string& equipno, int bulletCount, bool loadBullet);

    // ---- HUD
    float getReloeadProgress() const;
    float getCurLeftBulletPercent() const;
    int getCurLeftBullet() const { return m_fireData.leftBulletCount; }
    float getLastShootReady() const;
    float getFireMaxDistance() const { return m_fireData.bulletMaxDistance; }

    void setFireCallback(std::function<void()> callback) { m_fireCallback = std::move(callback); }
    void setReloadCallback(std::function<void()> callback) { m_reloadCallback = std::move(callback); }
    void onDead();
    void onReborn();
    void onFini() {}

    // True while a charge still runs; `step` is the step reached (see the mode notes in the source).
    bool getPrepareStep(int& step) const;

    // ---- locks
    void lockActive(engine::Transform* lockRoot, bool focuslockerRaySrc);
    void lockDisable();
    std::vector<LockData> getLocks() const;
    std::vector<LockData> getUILocks() const;
    engine::Transform* getLockTransPoint() const;
    float fireLockDistance(engine::Transform* target) const;
    void fireLockUpdate();

    // ---- volleys
    // Plays a volley; with `isPlayerControl` this client reports the bullets' hits.
    void fire(const std::vector<std::shared_ptr<protocol::RoomBullet>>& rmBullets, bool isPlayerControl);
    BulletTargetInfo getBulletTarget(std::int64_t guid, engine::Transform* target, const glm::vec3& direction,
                                     engine::Transform* firePointTrans);
    void activeHoldParticle(std::vector<LocalFireParticleData>& particle, bool isEnable);
    // Loads the muzzle effect templates once, at creation.
    void initParticle();
    void showFireParticle();
    void hideFireParticle();

    // The reload sound's clip name, from the model asset; empty for none.
    std::string reloadAudioClip;

    static void describe(engine::TypeBuilder<FireControlEx>& t);

protected:
    virtual void _Init(const FireBaseData& data, bool loadBullet);
    bool _fire();
    void _loadBullet();

private:
    void simpleUpdate();
    void fillUpdate(float step);
    void prepareUpdate();
    bool isOwnersPlayerTank() const;
    // Hands bullet `rmBullet` to the shell on fire point k; `target` carries the volley's last target.
    void launch(const protocol::RoomBullet& rmBullet, std::size_t k, bool isPlayerControl,
                engine::Transform*& target);
    engine::Routine volley(std::vector<std::shared_ptr<protocol::RoomBullet>> bullets, bool isPlayerControl);
};

// How a volley shares its bullets out over the locks: the lock index of each of `onceBullet` bullets,
// in runs of max(1, onceBullet / locks) per lock and the surplus on the last; -1 for every bullet when
// there are no locks.
std::vector<int> volleyLockIndices(int onceBullet, int lockCount);

}  // namespace game
