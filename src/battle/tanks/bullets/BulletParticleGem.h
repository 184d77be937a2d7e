#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CacheParticle;

// One effect of a bullet phase. The effect is loaded as bundle and asset `prefabName` (the name of
// `prefabObj` when empty) and falls back to `prefabObj`.
struct RunTimeParticleData {
    engine::Ref<engine::GameObject> prefabObj;
    std::string prefabName;
    float destroyTime = 0;  // seconds before the effect goes back to the pool; 0 keeps it until cleaned
    engine::Ref<engine::Transform> attachPoint;
    float volumeValue = 1;
    float volumeMinDistance = 1;
};

// Plays a shot's effects in four phases (muzzle, travel, impact on a target, impact on the ground) from
// pooled effect objects; it never decides anything about hits.
class BulletParticleGem : public engine::Component {
public:
    using FlyCallback = std::function<void(std::vector<engine::GameObject*>)>;
    using HitCallback = std::function<void()>;

    std::vector<RunTimeParticleData> prt_startIds;
    std::vector<RunTimeParticleData> prt_flyIds;
    std::vector<RunTimeParticleData> prt_hitIds;
    std::vector<RunTimeParticleData> prt_hitGrounds;
    std::vector<engine::Ref<CacheParticle>> particles;  // the running travel effects
    bool isReady = true;                                // no shot in progress

    void bpgReady() { bpgClean(); }
    void bpgStart();
    // Calls back with the travel effects it spawned, with none when effects are off, none are listed or
    // the load failed. Nothing is called once the shot was cleaned meanwhile.
    void bpgFly(FlyCallback callback, bool isFocus);
    void bpgHit(engine::Transform* target, HitCallback hitCallback) {
        playImpact(prt_hitIds, target, false, hitCallback);
    }
    void bpgHitGround(engine::Transform* target, HitCallback hitCallback) {
        playImpact(prt_hitGrounds, target, true, hitCallback);
    }
    void bpgClean();

    static void describe(engine::TypeBuilder<BulletParticleGem>&) {}

private:
    using Loaded = std::function<void(bool ok, std::vector<engine::GameObject*> effects)>;
    // Loads the effect of every entry (null where there is none) and calls back once.
    void loadList(const std::vector<RunTimeParticleData>& list, Loaded done);
    void playImpact(const std::vector<RunTimeParticleData>& list, engine::Transform* target, bool ground,
                    HitCallback hitCallback);
};

}  // namespace game
