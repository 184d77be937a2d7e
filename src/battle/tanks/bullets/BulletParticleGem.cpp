/*
 * Plays the effects and sounds of a shot's phases: muzzle, travel and impact. Each phase hands its
 * entries to loadList, which fetches the templates and calls back once all have answered; the
 * phase then spawns them through ParticleManager and requests sounds by broadcast. Since loads may
 * finish late, the callbacks hold a Ref to the component and test it first. bpgStart clears
 * isReady and bpgClean sets it, so a travel load that ends after the clean-up spawns nothing.
 * Travel effects and sounds are kept in lists until bpgClean stores them in the pool.
 */
#include "battle/tanks/bullets/BulletParticleGem.h"

#include <memory>

#include "battle/flow/FrameHost.h"
#include "battle/tanks/entity/AnchoringGround.h"
#include "core/Callback.h"
#include "core/DelayDestroyManual.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "helpers/TankUtils.h"
#include "resources/AudioManager.h"
#include "resources/AudioVolume.h"
#include "resources/CacheParticle.h"
#include "resources/ParticleManager.h"
#include "resources/SceneAudioCache.h"
#include "resources/TemplateLibrary.h"

namespace game {

std::string RunTimeParticleData::effectName() const {
    // A given name wins over the object's own; with neither, the result is empty and loadList
    // skips the template lookup.
    if (!prefabName.empty()) return prefabName;
    return prefabObj ? prefabObj->name() : std::string();
}

void playEntrySound(const std::string& key, const glm::vec3& position,
                    const std::shared_ptr<engine::AudioClip>& clip, engine::Transform* parent,
                    const RunTimeParticleData& entry, bool maxDistance, bool timed,
                    std::function<void(SceneAudioCache*)> arrived) {
    // These values are copied out because the sound object may arrive after the entry reference
    // has ceased to be valid.
    const float distance = entry.volumeMinDistance;
    const float volume = entry.volumeValue;
    const float length = clip ? clip->length() : 0.0f;
    Callback<SceneAudioCache*> play([=](SceneAudioCache* sound) {
        if (!sound) return;
        if (arrived) arrived(sound);
        // The same entry value sets the far limit for impact sounds and the near limit for the
        // others.
        if (sound->audioSrc)
            (maxDistance ? sound->audioSrc->maxDistance : sound->audioSrc->minDistance) = distance;
        // A timed sound is given the clip's length as its life; an untimed one is left to whoever
        // receives it through arrived.
        if (timed && sound->delayDestroyManual) {
            sound->delayDestroyManual->isCache = true;
            sound->delayDestroyManual->ddmStart(length, 0);
        }
        // The volume is set before Play so that the sound does not start at the level left from an
        // earlier use.
        if (sound->audioVol) sound->audioVol->reset(volume, false);
        if (sound->audioSrc) sound->audioSrc->Play();
    });
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY), key, position, clip, parent, play,
                         false);
}

void RunTimeParticleEntry::describe(engine::TypeBuilder<RunTimeParticleEntry>& t) {
    t.field("phase", &RunTimeParticleEntry::phase)
        .field("prefabName", &RunTimeParticleEntry::prefabName)
        .field("destroyTime", &RunTimeParticleEntry::destroyTime)
        .field("audio", &RunTimeParticleEntry::audio)
        .field("audio2", &RunTimeParticleEntry::audio2)
        .field("volumeValue", &RunTimeParticleEntry::volumeValue)
        .field("volumeMinDistance", &RunTimeParticleEntry::volumeMinDistance);
}

RunTimeParticleData RunTimeParticleEntry::entry() const {
    RunTimeParticleData data;
    data.prefabName = prefabName;
    data.destroyTime = destroyTime;
    // The entry plays where its own object stands; the cast is needed because attachPoint holds a
    // non-const transform.
    data.attachPoint = const_cast<engine::Transform*>(transform());
    auto& clips = AudioManager::shippedClips(gameObject()->engine());
    // An empty sound name leaves the clip null, and the phases then skip that sound.
    if (!audio.empty()) data.audio = clips.clip(audio);
    if (!audio2.empty()) data.audio2 = clips.clip(audio2);
    data.volumeValue = volumeValue;
    data.volumeMinDistance = volumeMinDistance;
    return data;
}

std::vector<RunTimeParticleData> RunTimeParticleEntry::gather(engine::GameObject& root,
                                                              const std::string& phase) {
    std::vector<RunTimeParticleData> list;
    for (const auto* found : root.GetComponentsInChildren<RunTimeParticleEntry>(true))
        if (found->phase == phase) list.push_back(found->entry());
    return list;
}

void BulletParticleGem::Awake() {
    mTrans_ = transform();
    // Entries given as objects under the bullet fill the lists the code has not set.
    const std::pair<std::vector<RunTimeParticleData>*, const char*> lists[] = {
        {&prt_startIds, "start"}, {&prt_flyIds, "fly"}, {&prt_hitIds, "hit"}, {&prt_hitGrounds, "ground"}};
    for (const auto& [list, phase] : lists)
        if (list->empty()) *list = RunTimeParticleEntry::gather(*gameObject(), phase);
}

// Results keep the order of the list whatever order the loads finish in, so callers can pair
// effects[i] with entry i. An empty list never calls done, which is why each caller handles that
// case first.
void BulletParticleGem::loadList(const std::vector<RunTimeParticleData>& list, Loaded done) {
    struct Batch {
        std::vector<engine::GameObject*> effects;
        std::size_t pending = 0;
        bool ok = true;
        Loaded done;
    };
    auto batch = std::make_shared<Batch>();
    batch->effects.resize(list.size(), nullptr);
    // The full count is set before the first request: an entry without a name answers inside the
    // loop, and counting up as it went would let the batch finish early. With three entries and
    // the first nameless, pending goes from 3 to 2.
    batch->pending = list.size();
    batch->done = std::move(done);
    engine::Ref<BulletParticleGem> alive(this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const RunTimeParticleData& entry = list[i];
        const std::string name = entry.effectName();
        engine::Ref<engine::GameObject> fallback = entry.prefabObj;
        const auto arrived = [batch, i, fallback](engine::GameObject* loaded) {
            // The object set on the entry stands in when the template fails to load. If both are
            // missing, the whole batch counts as failed, though the other slots are still filled.
            batch->effects[i] = loaded ? loaded : fallback.get();
            if (!batch->effects[i]) batch->ok = false;
            if (--batch->pending == 0) batch->done(batch->ok, batch->effects);
        };
        if (name.empty())
            arrived(nullptr);
        else
            TemplateLibrary::current().load(name, name, arrived);
    }
}

void BulletParticleGem::bpgStart() {
    if (FrameHost::battleEffectsOff()) return;
    // Cleared before the empty-list test, because a pooled bullet still has it set from its last
    // bpgClean and bpgFly would then drop its effects, even for a shot with no muzzle entries.
    isReady = false;
    if (prt_startIds.empty()) return;
    engine::Ref<BulletParticleGem> alive(this);
    loadList(prt_startIds, [alive](bool ok, std::vector<engine::GameObject*> effects) {
        // One missing template silences the whole muzzle phase, sounds included.
        if (!ok || !alive) return;
        const glm::vec3 euler = alive->transform()->eulerAngles();
        const std::string key = alive->gameObject()->name() + "_fire";
        for (std::size_t i = 0; i < effects.size(); ++i) {
            // The entry is read from the live list by index, so prt_startIds must not shrink while
            // its load is under way.
            const RunTimeParticleData& entry = alive->prt_startIds[i];
            const engine::Transform* at = entry.attachPoint.get();
            if (!at) continue;
            if (effects[i])
                ParticleManager::ptmAttach(effects[i], at->position(), euler, entry.destroyTime, nullptr);
            if (entry.audio) playEntrySound(key, at->position(), entry.audio, nullptr, entry, false, true);
        }
    });
}

void BulletParticleGem::bpgFly(FlyCallback callback, bool isFocus) {
    // The caller may be waiting for this callback, so it runs with an empty list when effects are
    // off. A focused shot keeps its travel effects on low graphics quality.
    if (FrameHost::battleEffectsOff() || (!isFocus && FrameHost::graphicsQualityLow()) ||
        prt_flyIds.empty()) {
        if (callback) callback({});
        return;
    }
    engine::Ref<BulletParticleGem> alive(this);
    loadList(prt_flyIds, [alive, callback](bool ok, std::vector<engine::GameObject*> effects) {
        // A shot cleaned meanwhile gets nothing; a failed load still lets the shot fly, without effects.
        if (!alive || alive->isReady) return;
        if (!ok) {
            if (callback) callback({});
            return;
        }
        std::vector<engine::GameObject*> spawned;
        // Decided once before the loop, since a sound that arrives during it would otherwise make
        // later entries look like a replay.
        const bool replay = !alive->flyAudioObjs_.empty();  // an earlier travel phase of this shot
        const std::string key = alive->gameObject()->name() + "_fly";
        for (std::size_t i = 0; i < effects.size(); ++i) {
            const RunTimeParticleData& entry = alive->prt_flyIds[i];
            if (!effects[i]) continue;
            // Parented to the attach point with no offset, so the effect travels with it.
            CacheParticle* made = ParticleManager::ptmAttach(effects[i], glm::vec3(0.0f), glm::vec3(0.0f),
                                                             entry.destroyTime, entry.attachPoint.get());
            if (!made) continue;
            spawned.push_back(made->gameObject());
            // Remembered here so that bpgClean can give it back when the shot ends before
            // destroyTime.
            alive->particles.emplace_back(made);
            // A second travel phase restarts the sounds it already holds instead of requesting new
            // ones.
            if (replay) {
                if (i < alive->flyAudioObjs_.size() && alive->flyAudioObjs_[i] &&
                    alive->flyAudioObjs_[i]->audioSrc)
                    alive->flyAudioObjs_[i]->audioSrc->Play();
                continue;
            }
            // Travel sounds are not timed; keeping them here is what lets bpgClean end them with
            // the shot.
            const auto keep = [alive](SceneAudioCache* sound) {
                if (alive) alive->flyAudioObjs_.emplace_back(sound);
            };
            if (entry.audio)
                playEntrySound(key, glm::vec3(0.0f), entry.audio, alive->mTrans_, entry, false, false, keep);
            if (entry.audio2)
                playEntrySound(key, glm::vec3(0.0f), entry.audio2, nullptr, entry, false, false, keep);
        }
        if (callback) callback(spawned);
    });
}

// Leaves through finish on every early return as well as after loading, so a caller waiting on
// hitCallback is also answered when there is nothing to show.
void BulletParticleGem::playImpact(const std::vector<RunTimeParticleData>& list, engine::Transform* target,
                                   bool ground, HitCallback hitCallback) {
    const auto finish = [hitCallback] {
        if (hitCallback) hitCallback();
    };
    if (FrameHost::battleEffectsOff()) return finish();
    std::vector<glm::vec3> at;
    const std::string key = gameObject()->name() + "_hit";
    for (const RunTimeParticleData& entry : list) {
        const engine::Transform* where = target ? target : entry.attachPoint.get();
        if (!where) return finish();
        // Positions are taken now, because the target may move and the bullet may be back in the
        // pool by the time the templates arrive. The sound starts at once for the same reason.
        at.push_back(where->position());
        if (entry.audio) playEntrySound(key, at.back(), entry.audio, nullptr, entry, true, true);
    }
    if (list.empty()) return finish();
    engine::Ref<BulletParticleGem> alive(this);
    loadList(list, [alive, list, at, ground, finish](bool ok, std::vector<engine::GameObject*> effects) {
        if (ok && alive)
            for (std::size_t i = 0; i < effects.size(); ++i) {
                if (!effects[i]) continue;
                glm::vec3 position = at[i];
                // A ground strike, or an effect whose template carries AnchoringGround, is placed
                // at the point TankUtils returns for this position.
                if (ground || effects[i]->GetComponent<AnchoringGround>())
                    position = TankUtils::tkuGetCurrentGroupPoint(position);
                // No parent is given, so the impact stays in place when the bullet or target moves
                // away.
                ParticleManager::ptmAttach(effects[i], position, glm::vec3(0.0f), list[i].destroyTime,
                                           nullptr);
            }
        finish();
    });
}

void BulletParticleGem::bpgClean() {
    // Set first, so a travel load still pending returns without spawning and without running its
    // callback.
    isReady = true;
    if (ObjectCachePool* pool = ObjectCachePool::instance()) {
        for (const auto& effect : particles)
            if (effect) pool->Store(engine::Ref<ObjectCache>(effect.get()), false);
        for (const auto& sound : flyAudioObjs_)
            if (sound) pool->Store(engine::Ref<ObjectCache>(sound.get()), false);
    }
    particles.clear();
    // Emptying this list also makes the next shot request fresh travel sounds, as bpgFly takes a
    // filled one for a replay.
    flyAudioObjs_.clear();
}

}  // namespace game
