/*
 * Plays interface sounds, sounds addressed by a key, and positioned sounds on pooled objects,
 * either by direct call or through Messenger events. A key leads through audioSources_ to a
 * numeric id and from there through sourcesList_ to the source, so a key can move to a new source
 * while the old one plays out in displaced_. Clips come from audioMaps_ or from loadClip, which
 * reports through a callback that may find the manager gone. A repeating sweep destroys sources
 * that have fallen silent, so a source pointer should be looked up by key again rather than kept.
 */
#include "resources/AudioManager.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "resources/BundleFiles.h"
#include "resources/SceneAudioCache.h"

namespace game {

namespace {

constexpr const char* kSoundUiBundle = "sound_ui";

}  // namespace

void AudioManager::Awake() {
    instance_ = engine::Ref<AudioManager>(this);
    engine::GameObject* holder = engine::GameObject::Create("Audios");
    holder->transform()->SetParent(transform(), false);
    audioHolder = engine::Ref<engine::GameObject>(holder);
    subscribe(true);
}

void AudioManager::Start() {
    // The sweep is scheduled by its method name, so renaming admAutoReleaseSource means changing
    // this string as well.
    InvokeRepeating("admAutoReleaseSource", kSweepSeconds, kSweepSeconds);
    admInit();
}

void AudioManager::OnDestroy() {
    CancelInvoke();
    subscribe(false);
    if (instance_.get() == this) instance_ = {};
}

void AudioManager::subscribe(bool on) {
    // Makes a repeated call do nothing, so listeners are neither added twice nor removed without
    // having been added.
    if (on == listening_) return;
    listening_ = on;
    const auto ui = gameEventKey(GameEvents::EVT_PLAY_UI_AUDIO);
    const auto play = gameEventKey(GameEvents::EVT_AUDIO_PLAY);
    const auto scene = gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY);
    const auto stop = gameEventKey(GameEvents::EVT_AUDIO_STOP);
    if (on) {
        // The callbacks are kept in members because the removal below has to pass the same ones
        // that were added.
        uiAudioListener_ = Callback<std::string>::bind(this, &AudioManager::playUISoundByBundle);
        playListener_ =
            Callback<std::string, AudioClipPtr, bool, bool, bool>::bind(this, &AudioManager::msgAudioPlay);
        sceneListener_ = Callback<std::string, glm::vec3, AudioClipPtr, engine::Transform*,
                                  Callback<SceneAudioCache*>>::bind(this, &AudioManager::msgScenePlay);
        stopListener_ = Callback<std::string>::bind(this, &AudioManager::admStop);
        Messenger::AddListener(ui, uiAudioListener_);
        Messenger::AddListener(play, playListener_);
        Messenger::AddListener(scene, sceneListener_);
        Messenger::AddListener(stop, stopListener_);
    } else {
        Messenger::RemoveListener(ui, uiAudioListener_);
        Messenger::RemoveListener(play, playListener_);
        Messenger::RemoveListener(scene, sceneListener_);
        Messenger::RemoveListener(stop, stopListener_);
    }
}

// Tries clipLoader first, then the listed bundles, then the shipped library. The callback receives
// a null clip when the bytes are absent or cannot be decoded, so receivers have to test it.
void AudioManager::loadClip(const std::string& bundle, const std::string& asset, ClipCallback done) {
    if (clipLoader) return clipLoader(bundle, asset, std::move(done));
    // The callback is copied into the lambda rather than moved, because the fallback below still
    // needs it when no bundle takes the request.
    const bool fromBundle = loadListedBundleAsset(bundle, asset, [asset, done](const auto& bytes) {
        AudioClipPtr clip;
        // A decoding error is logged and ends here, so the callback still runs, with a null clip.
        try {
            if (bytes) clip = engine::AudioClip::decodeWav(*bytes, asset);
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
        }
        done(std::move(clip));
    });
    if (!fromBundle) done(shippedClips(gameObject()->engine()).clip(asset));
}

engine::AudioClipLibrary& AudioManager::shippedClips(engine::Engine& engine) {
    auto& library = engine::AudioClipLibrary::of(engine);
    library.addFolder(engine::Application::streamingAssetsPath() + "/sound");
    return library;
}

void AudioManager::admInit() {
    // An existing interface source is left as it is, including its current volume.
    if (audioSources_.contains(AUDIO_KEY_UI)) return;
    admCreateSource(AUDIO_KEY_UI)->setVolume(admGetVolumeSetting(AUDIO_VOLUME_UI_KEY));
}

void AudioManager::admPlayGUISound(const std::string&, AudioClipPtr clip) {
    engine::AudioSource* ui = admGetSource(AUDIO_KEY_UI);
    if (!ui) ui = admCreateSource(AUDIO_KEY_UI);
    if (clip) ui->PlayOneShot(std::move(clip));
}

void AudioManager::playUISoundByBundle(const std::string& soundName) {
    // The load may finish after this component is destroyed; the reference then tests false and
    // the sound is dropped.
    engine::Ref<AudioManager> self(this);
    loadClip(kSoundUiBundle, soundName, [self, soundName](AudioClipPtr clip) {
        if (self) self->admPlayGUISound(soundName, std::move(clip));
    });
}

void AudioManager::msgAudioPlay(std::string key, AudioClipPtr clip, bool sole, bool loop, bool isHold) {
    // The first clip held under a key stays; a later message with the same key does not replace
    // it.
    if (isHold && !audioMaps_.contains(key)) audioMaps_[key] = clip;
    // Sounds that are not sole share the interface source, where the loop flag has no effect. A
    // sole sound gets a source of its own, with the key serving as source key and as asset name.
    if (!sole) return admPlayGUISound(key, std::move(clip));
    admPlayAudio(key, key, loop);
}

void AudioManager::admPlayAudio(const std::string& sourceKey, const std::string& assetName, bool loop) {
    admTryGetSource(sourceKey, assetName, [sourceKey, loop](bool result, engine::AudioSource* source) {
        // Also reached when the same clip is already playing under the key; it then goes on
        // without a restart or a change of volume or loop.
        if (!result || !source) return;
        // Set at every start, because a reused source still carries the volume of its last play.
        source->setVolume(
            admGetVolumeSetting(sourceKey == AUDIO_KEY_BG ? AUDIO_VOLUME_BG_KEY : AUDIO_VOLUME_EFFECT_KEY));
        source->loop = loop;
        source->Play();
    });
}

void AudioManager::admTryGetSource(const std::string& sourceKey, const std::string& assetName,
                                   std::function<void(bool, engine::AudioSource*)> callback) {
    // This lambda holds a bare this, so the path through loadClip has to check its reference
    // before calling it.
    const auto operate = [this, sourceKey, callback](const AudioClipPtr& clip) {
        std::uint32_t id = 0;
        engine::AudioSource* source = nullptr;
        const bool result = AudioOperate(sourceKey, clip, id, source);
        if (callback) callback(result, source);
    };
    // An entry whose clip is null counts as absent and is loaded by name.
    if (auto it = audioMaps_.find(sourceKey); it != audioMaps_.end() && it->second)
        return operate(it->second);
    engine::Ref<AudioManager> self(this);
    loadClip({}, assetName, [self, operate](AudioClipPtr clip) {
        if (self) operate(clip);
    });
}

// Chooses the source for a clip and returns true when the caller should start it. Suppose clip A
// plays under a key: asking for A again returns false, while asking for B moves A's source to
// displaced_ and creates a second one. Once A has ended, asking for B reuses the same source and
// id with the clip swapped.
bool AudioManager::AudioOperate(const std::string& sourceKey, const AudioClipPtr& clip,
                                std::uint32_t& sourceId, engine::AudioSource*& source) {
    sourceId = 0;
    source = nullptr;
    // A clip that failed to load starts nothing.
    if (!clip) return false;
    if (auto* current = admGetSource(sourceKey)) {
        const bool same = current->clip && current->clip->name == clip->name;
        if (same && current->isPlaying()) return false;
        if (!current->isPlaying()) {
            if (!same) current->clip = clip;
            sourceId = audioSources_[sourceKey];
            source = current;
            return true;
        }
        // The playing source goes on to its end; it stays reachable for admStop and the sweep.
        displaced_.push_back({sourceKey, engine::Ref<engine::AudioSource>(current)});
    }
    source = admCreateSource(sourceKey);
    source->clip = clip;
    sourceId = audioSources_[sourceKey];
    return true;
}

// Points the key at a new id without touching the source it had before. That one stays in
// sourcesList_, so a caller replacing a playing source must record it in displaced_ first, as
// AudioOperate does, or admStop can no longer reach it.
engine::AudioSource* AudioManager::admCreateSource(const std::string& sourceKey) {
    if (!audioHolder) {
        engine::GameObject* holder = engine::GameObject::Create("Audios");
        holder->transform()->SetParent(transform(), false);
        audioHolder = engine::Ref<engine::GameObject>(holder);
    }
    auto* source = audioHolder->AddComponent<engine::AudioSource>();
    source->dopplerLevel = 0;
    const std::uint32_t id = ++sourceIdentify;
    sourcesList_[id] = engine::Ref<engine::AudioSource>(source);
    audioSources_[sourceKey] = id;
    return source;
}

// Returns null for an unknown key, for an id without an entry and for a source that has since been
// destroyed, so callers need just one test.
engine::AudioSource* AudioManager::admGetSource(const std::string& sourceKey) const {
    auto key = audioSources_.find(sourceKey);
    if (key == audioSources_.end()) return nullptr;
    auto src = sourcesList_.find(key->second);
    return src == sourcesList_.end() ? nullptr : src->second.get();
}

// A displaced sound that does not loop is left to finish. Stopped sources are not destroyed here;
// that is left to the sweep.
void AudioManager::admStop(const std::string& sourceKey) {
    if (auto* s = admGetSource(sourceKey); s && s->isPlaying()) s->Stop();
    // A looping sound that lost its key would never end otherwise.
    for (auto& d : displaced_)
        if (d.key == sourceKey && d.source && d.source->loop) d.source->Stop();
}

void AudioManager::admSetPause(const std::string& sourceKey) {
    if (auto* s = admGetSource(sourceKey); s && s->isPlaying()) s->Pause();
}

void AudioManager::admStopPlaying() {
    for (const auto& [key, id] : audioSources_) {
        auto it = sourcesList_.find(id);
        if (it == sourcesList_.end() || !it->second) continue;
        // Being listed here also shields the key from the sweep, which would otherwise destroy the
        // source because a paused one is not playing.
        pauseAudios[key] = it->second;
        it->second->Pause();
    }
}

void AudioManager::admPlayAllPause() {
    for (auto& [key, source] : pauseAudios)
        if (source) source->isPaused() ? source->UnPause() : source->Play();
    // From here on the sweep may collect these keys again once they are silent.
    pauseAudios.clear();
}

void AudioManager::admReleaseSource(const std::string& sourceKey) {
    auto* s = admGetSource(sourceKey);
    if (!s) return;
    engine::Object::Destroy(s);
    audioSources_.erase(sourceKey);
}

void AudioManager::release() {
    // Displaced sources are covered too, since they keep their entries in sourcesList_.
    for (auto& [id, source] : sourcesList_)
        if (source) engine::Object::Destroy(source.get());
    sourcesList_.clear();
    audioSources_.clear();
    displaced_.clear();
    // The keys stay with null clips, so the next play under such a key loads its clip again by
    // name.
    for (auto& [key, clip] : audioMaps_) clip.reset();
    pauseAudios.clear();
}

void AudioManager::admSetVolume(const std::string& sourceKey, float volume) {
    if (auto* s = admGetSource(sourceKey)) s->setVolume(volume);
}

// Changes just the keyed sources that are playing now; one started later reads the saved
// preference in admPlayAudio.
void AudioManager::admSetEffectVolume(float volume) {
    for (const auto& [key, id] : audioSources_) {
        if (key == AUDIO_KEY_BG) continue;
        auto it = sourcesList_.find(id);
        if (it != sourcesList_.end() && it->second && it->second->isPlaying()) it->second->setVolume(volume);
    }
}

// Zero can mean a muted source or no source at all.
float AudioManager::admGetVolume(const std::string& sourceKey) const {
    const auto* s = admGetSource(sourceKey);
    return s ? s->volume : 0.0f;
}

void AudioManager::admSetVolumeSetting(const std::string& preferenceKey, float volume) {
    // Saved before it is applied and announced, so a listener that reads the preference gets the
    // new value. A key that matches none of the branches is saved and nothing more.
    engine::PlayerPrefs::SetFloat(preferenceKey, volume);
    if (preferenceKey == AUDIO_VOLUME_BG_KEY) {
        admSetVolume(AUDIO_KEY_BG, volume);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_SETTING_CHANGED), preferenceKey, volume,
                             false);
    } else if (preferenceKey == AUDIO_VOLUME_UI_KEY) {
        admSetVolume(AUDIO_KEY_UI, volume);
    } else if (preferenceKey == AUDIO_VOLUME_EFFECT_KEY) {
        admSetEffectVolume(volume);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_SETTING_CHANGED), preferenceKey, volume,
                             false);
    }
}

float AudioManager::admGetVolumeSetting(const std::string& preferenceKey) {
    // Full volume until a value has been saved.
    return engine::PlayerPrefs::GetFloat(preferenceKey, 1.0f);
}

AudioClipPtr AudioManager::plyGetAudioClip(const std::string& key) const {
    auto it = audioMaps_.find(key);
    return it == audioMaps_.end() ? nullptr : it->second;
}

void AudioManager::PlayAudioScene(const std::string& bundle, const std::string& assetName,
                                  const std::string& poolKey, glm::vec3 position, engine::Transform*,
                                  float delay) {
    engine::Ref<AudioManager> self(this);
    loadClip(bundle, assetName, [self, poolKey, position, delay](AudioClipPtr clip) {
        if (!self) return;
        self->msgScenePlay(poolKey, position, std::move(clip), nullptr,
                           [delay](SceneAudioCache* cache) { cache->play(delay); });
    });
}

void AudioManager::msgScenePlay(std::string poolKey, glm::vec3 position, AudioClipPtr clip,
                                engine::Transform*, Callback<SceneAudioCache*> callback) {
    auto* pool = ObjectCachePool::instance();
    // Without a pool or prefab the callback is not called, so callers cannot count on it.
    if (!pool || !ScenePlayPrefab) return;
    auto* cache = pool->ocpNew<SceneAudioCache>(poolKey, ScenePlayPrefab.get(), nullptr, glm::vec3(0.0f));
    // A pooled object may still stand where it was last used, so it is moved before the callback
    // can start it.
    cache->transform()->setPosition(position);
    if (cache->audioSrc) {
        cache->audioSrc->setVolume(admGetVolumeSetting(AUDIO_VOLUME_EFFECT_KEY));
        // Assigned even when null, so a reused object does not keep the clip of its previous use.
        cache->audioSrc->clip = std::move(clip);
    }
    if (callback) callback(cache);
}

std::vector<std::string> AudioManager::GetNeedLoadAudios() {
    std::vector<std::string> names;
    for (const auto& [name, key] : map()) names.push_back(name);
    return names;
}

// Takes back the clips loaded for the names from GetNeedLoadAudios and files each under its key in
// map(), where admTryGetSource finds it without a load. Unlisted names and null clips are skipped;
// an earlier clip under the key is replaced.
void AudioManager::AddAudioClips(const std::map<std::string, AudioClipPtr>& loaded) {
    for (const auto& [name, clip] : loaded) {
        auto it = map().find(name);
        if (it != map().end() && clip) audioMaps_[it->second] = clip;
    }
}

void AudioManager::admAutoReleaseSource() {
    // Keys are gathered first and erased after the loop, because erasing from audioSources_ while
    // iterating over it would invalidate the iterator.
    std::vector<std::string> noted;
    for (const auto& [key, id] : audioSources_) {
        // The interface source is kept through its silences, and paused keys are waiting for
        // admPlayAllPause.
        if (key == AUDIO_KEY_UI || pauseAudios.contains(key)) continue;
        auto it = sourcesList_.find(id);
        engine::AudioSource* s = it == sourcesList_.end() ? nullptr : it->second.get();
        if (s && s->isPlaying()) continue;
        if (s) engine::Object::Destroy(s);
        if (it != sourcesList_.end()) sourcesList_.erase(it);
        noted.push_back(key);
    }
    for (const auto& key : noted) audioSources_.erase(key);
    // Displaced sources that have ended go too; nothing can reach them for a new play.
    std::erase_if(displaced_, [this](Displaced& d) {
        if (d.source && d.source->isPlaying()) return false;
        // The entry is found by comparing pointers, since a displaced record holds no id. If the
        // source is already destroyed, both sides compare as null and one dead entry is dropped.
        for (auto it = sourcesList_.begin(); it != sourcesList_.end(); ++it)
            if (it->second.get() == d.source.get()) {
                if (d.source) engine::Object::Destroy(d.source.get());
                sourcesList_.erase(it);
                // The erased iterator is no longer valid, so the search has to end here.
                break;
            }
        return true;
    });
}

}  // namespace game
