#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CacheParticle;
class SceneAudioCache;

// One effect of a bullet phase. The effect is loaded as bundle and asset `prefabName` (the name of
// `prefabObj` when empty) and falls back to `prefabObj`.
struct RunTimeParticleData {
    engine::Ref<engine::GameObject> prefabObj;
    std::string prefabName;
    float destroyTime = 0;  // seconds before the effect goes back to the pool; 0 keeps it until cleaned
    engine::Ref<engine::Transform> attachPoint;
    std::shared_ptr<engine::AudioClip> audio;
    std::shared_ptr<engine::AudioClip> audio2;  // travel effects only
    float volumeValue = 1;
    float volumeMinDistance = 1;

    // The effect's name: `prefabName`, else the name of `prefabObj`; empty for neither.
    std::string effectName() const;
};

// One effect entry as asset documents give it: an object under the bullet (or the weapon) whose place is
// the entry's attach point. `phase` names the list it joins: "start", "fly", "hit" or "ground" on a
// bullet, "volley" on a weapon. Clips are named as the shipped sound files.
class RunTimeParticleEntry : public engine::Component {
public:
    std::string phase;
    std::string prefabName;
    float destroyTime = 0;
    std::string audio, audio2;
    float volumeValue = 1;
    float volumeMinDistance = 1;

    RunTimeParticleData entry() const;
    // The entries of `phase` among the children of `root`, in hierarchy order.
    static std::vector<RunTimeParticleData> gather(engine::GameObject& root, const std::string& phase);

    static void describe(engine::TypeBuilder<RunTimeParticleEntry>& t);

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

// Asks the sound service for a pooled positioned sound `key` of an effect entry and plays it when it
// arrives at the entry's volume as an effect sound, with its minimum distance (its maximum with
// `maxDistance`) set from `volumeMinDistance`; with `timed` it goes back to the pool after the clip's
// length. `arrived` hears of the sound before it plays.
void playEntrySound(const std::string& key, const glm::vec3& position,
                    const std::shared_ptr<engine::AudioClip>& clip, engine::Transform* parent,
                    const RunTimeParticleData& entry, bool maxDistance, bool timed,
                    std::function<void(SceneAudioCache*)> arrived = {});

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
    std::vector<engine::Ref<CacheParticle>> particles;        // the running travel effects
    std::vector<engine::Ref<SceneAudioCache>> flyAudioObjs_;  // the travel sounds
    engine::Transform* mTrans_ = nullptr;
    bool isReady = true;  // no shot in progress

    void Awake() override;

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
