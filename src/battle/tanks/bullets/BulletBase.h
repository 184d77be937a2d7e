#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class BulletFly;
class BulletParticleGem;

// The target record of one shot, filled by the weapon that fires it.
struct BulletTargetInfo {
    glm::vec3 shooterRaySrcPosition{0.0f};       // origin of the shooter's aiming ray
    glm::vec3 targetPosition{0.0f};              // world point the shot is aimed at
    engine::Ref<engine::Transform> targetTrans;  // the locked target, or none
    std::int64_t hitId = 0;                      // non-zero: the shot strikes at once
    float lastUpdateTime = 0;                    // seconds; when the weapon last refreshed the record
    float hitRadius = 0;
};

// What a weapon asks of a bullet.
class IBullet {
public:
    virtual ~IBullet() = default;
    virtual void Load() = 0;
    virtual void Fire(std::int64_t shooterId, const BulletTargetInfo& target, const glm::vec3& direction,
                      const std::string& equipno, float flyTime) = 0;
    virtual void Fly() = 0;
    virtual void Hit(bool ground) = 0;
};

// A pooled shot: taken from the object pool at the muzzle, tuned by the weapon, fired; it then leaves the
// muzzle, flies (each kind its own way), strikes, plays its impact effect and goes back to the pool. Only
// the client that drives the shooter (`isPlayer`) reports its hits to the room server.
class BulletBase : public ObjectCache, public IBullet {
public:
    static constexpr int kBulletLayer = 2;  // skipped by ray queries
    static constexpr const char* kFlyCall = "Fly";

    // Set with the object template.
    engine::Ref<BulletParticleGem> particleGem;
    engine::Ref<engine::BoxCollider> triggerBox;
    engine::Ref<engine::Animator> animator;
    // Set by the weapon on each shot.
    std::string bulletId;  // "" while pooled
    engine::Ref<BulletFly> bulletFly;
    float delayFlyTime = 0;  // asset; seconds between Fire and Fly
    float destroyTime = 0;
    float speed = 100;
    float damageRate = 0;     // seconds between two reports of a continuous beam
    bool isGuidance = false;  // asset
    bool isTargetPosRange = false;
    float bulletMaxDistance = 0;
    float attackradius = 0;
    float attackangle = 0;
    bool isPlayer = false;                        // this client reports the shot's hits
    engine::Ref<engine::GameObject> bulletModel;  // asset; hidden at impact
    std::vector<std::string> ignoreHitTagList;    // asset
    float nextHitTime_ = 0;
    // Per shot.
    bool isFire = false;
    bool isHitRequest = false;  // the shot's report went out (or is no longer wanted)
    std::string equipno;
    engine::Rigidbody* mRigidbody = nullptr;
    BulletTargetInfo bulletTargetInfo;
    glm::vec3 fireDirection_{0.0f};
    std::int64_t shooterId = 0;  // negative for a building's shot
    float flyTime_ = 0;          // 0: the speed decides

    virtual void moveFinished(bool ground) {}
    void Load() override;
    void Fire(std::int64_t shooter, const BulletTargetInfo& target, const glm::vec3& direction,
              const std::string& equipNo, float flyTime) override;
    void Fly() override;
    // Called once the flight effects are ready; each kind starts its flight here.
    virtual void FlyStart(const BulletTargetInfo& target, const glm::vec3& direction, std::int64_t shooter,
                          float flyTime) {}
    virtual void HideModel();
    void Hit(bool ground) override;
    // Sends the closing report (target 0) unless the shot already reported.
    virtual void HitFinished();
    virtual void msgBulletDestroy(std::string id);

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void Awake() override;

    std::int64_t GetShooterId() const { return shooterId; }
    // Goes back to the pool at the end of the frame (destroyed when the pool refuses it).
    void manualDestroy();
    // A room service exists and the bullet still has its transform.
    bool isValidSelf() const;

    static void describe(engine::TypeBuilder<BulletBase>& t);

protected:
    // The hit report every kind sends: `targets` are room ids (0 for none).
    void sendHitReport(const glm::vec3& point, std::vector<std::int64_t> targets, int harmIndex) const;

private:
    engine::Routine launch();
    engine::Routine returnToPool();
    void delayedFly() { Fly(); }
};

// The plain shell: the base behaviour as it stands.
class BulletCannon : public BulletBase {
public:
    static void describe(engine::TypeBuilder<BulletCannon>& t) { t.inherit<BulletBase>(); }
};

}  // namespace game
