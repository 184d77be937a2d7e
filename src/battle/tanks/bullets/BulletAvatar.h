#pragma once
#include <functional>
#include <string>

#include "battle/tanks/entity/Entity.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class BulletBase;
class BulletFly;
class BulletParticleGem;

// The shell shown at a fire point before it is fired: loads its effect asset by name, sits under the
// fire point and is released towards a target when the point shoots. It is not registered with the
// entity registry and has no model-part loader.
class BulletAvatar : public Entity {
public:
    engine::Ref<BulletParticleGem> bulletPrtGem_;
    engine::Transform* mTrans_ = nullptr;
    engine::Ref<engine::Transform> target_;
    bool isShoot_ = false;
    std::string bulletId;  // the effect asset's name

    void Awake() override;
    void Start() override {}
    void OnDestroy() override {}

    // Loads the asset `name` from the built-in assets, parents an instance under this shell and calls back.
    void bltInit(const std::string& name, std::function<void()> callback);
    // Only the first call has an effect.
    void bltShoot(engine::Transform* target);
    void bltStart();
    void bltHit();

    static void describe(engine::TypeBuilder<BulletAvatar>& t) { t.inherit<Entity>(); }
};

class BulletPlayerNet;

// The kind a fire point creates; it has no network definition.
class BulletPlayer : public BulletAvatar {
public:
    engine::Ref<BulletPlayerNet> netHandle_;
    void entInitNetDefine() override {}
    static void describe(engine::TypeBuilder<BulletPlayer>& t) { t.inherit<BulletAvatar>(); }
};

// Kept next to a bullet component: the bullet's timing values; goes away when the bullet finishes.
class BulletPlayerNet : public engine::Component {
public:
    float damageRate_ = 0;
    float destroyTime_ = 0;
    engine::Transform* mTrans_ = nullptr;
    engine::Ref<BulletBase> bulletBase;
    engine::Ref<BulletFly> bulletFly;
    bool isInit_ = false;

    void Awake() override;
    void bpnInit(float damageRate, float destroyTime);
    // Removes this component; the object and its other components stay.
    void HitFinished();

    static void describe(engine::TypeBuilder<BulletPlayerNet>& t);
};

}  // namespace game
