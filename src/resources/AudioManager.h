#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class AudioClip;
class AudioClipLibrary;
class Engine;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class SceneAudioCache;

using AudioClipPtr = std::shared_ptr<engine::AudioClip>;
using ClipCallback = std::function<void(AudioClipPtr)>;
// Loads a clip: from the named bundle, or by plain asset name when the bundle is empty.
using ClipLoader = std::function<void(const std::string& bundle, const std::string& asset, ClipCallback)>;

// Plays every sound of the client: one shared interface source, keyed sources made on demand under an
// "Audios" holder, and pooled positioned sounds. Volumes come from the preferences.
class AudioManager : public engine::Component {
public:
    static constexpr const char* AUDIO_VOLUME_UI_KEY = "Audio_UI_Volume";
    static constexpr const char* AUDIO_VOLUME_BG_KEY = "Audio_BG_Volume";
    static constexpr const char* AUDIO_VOLUME_EFFECT_KEY = "Audio_Effect_Volume";
    static inline const std::string AUDIO_KEY_UI = "AudioKeyUI";
    static inline const std::string AUDIO_KEY_BG = "AudioKeyBG";
    static inline const std::string AUDIO_NULL;
    static inline const std::string AUDIO_BACKGROUND = "Background";
    static constexpr double kSweepSeconds = 10.0;

    static AudioManager* instance() { return instance_.get(); }
    // Asset name to the key its preloaded clip is held under; nothing fills it.
    static std::map<std::string, std::string>& map() {
        static std::map<std::string, std::string> preload;
        return preload;
    }

    std::map<std::string, AudioClipPtr> audioMaps_;
    std::map<std::string, std::uint32_t> audioSources_;
    std::map<std::uint32_t, engine::Ref<engine::AudioSource>> sourcesList_;
    std::map<std::string, engine::Ref<engine::AudioSource>> pauseAudios;
    std::uint32_t sourceIdentify = 0;
    engine::Ref<engine::GameObject> audioHolder;
    engine::Ref<engine::GameObject> ScenePlayPrefab;
    // Clips come from the bundle named when the bundle layout lists it, else from the built-in "sound"
    // folder (`shippedClips`); a test may set `clipLoader` to answer in their place.
    ClipLoader clipLoader;

    void admInit();
    void admPlayGUISound(const std::string& name, AudioClipPtr clip);
    void playUISoundByBundle(const std::string& soundName);
    void msgAudioPlay(std::string key, AudioClipPtr clip, bool sole, bool loop, bool isHold);
    void admPlayAudio(const std::string& sourceKey, const std::string& assetName, bool loop);
    void admTryGetSource(const std::string& sourceKey, const std::string& assetName,
                         std::function<void(bool, engine::AudioSource*)> callback);
    bool AudioOperate(const std::string& sourceKey, const AudioClipPtr& clip, std::uint32_t& sourceId,
                      engine::AudioSource*& source);
    engine::AudioSource* admCreateSource(const std::string& sourceKey);
    engine::AudioSource* admGetSource(const std::string& sourceKey) const;
    void admStop(const std::string& sourceKey);
    void admSetPause(const std::string& sourceKey);
    void admStopPlaying();
    void admPlayAllPause();
    void admReleaseSource(const std::string& sourceKey);
    void release();
    void admSetVolume(const std::string& sourceKey, float volume);
    void admSetEffectVolume(float volume);
    float admGetVolume(const std::string& sourceKey) const;
    void admSetVolumeSetting(const std::string& preferenceKey, float volume);
    static float admGetVolumeSetting(const std::string& preferenceKey);
    AudioClipPtr plyGetAudioClip(const std::string& key) const;
    void PlayAudioScene(const std::string& bundle, const std::string& assetName, const std::string& poolKey,
                        glm::vec3 position, engine::Transform* parent, float delay);
    void msgScenePlay(std::string poolKey, glm::vec3 position, AudioClipPtr clip, engine::Transform* parent,
                      Callback<SceneAudioCache*> callback);
    static std::vector<std::string> GetNeedLoadAudios();
    // The engine's clips, with the asset folder's "sound" folder among its folders.
    static engine::AudioClipLibrary& shippedClips(engine::Engine& engine);
    void AddAudioClips(const std::map<std::string, AudioClipPtr>& loaded);
    void admAutoReleaseSource();

    // Sources whose key moved on to a newer source while they played (see admStop).
    std::size_t displacedCount() const { return displaced_.size(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<AudioManager>& t) {
        t.field("ScenePlayPrefab", &AudioManager::ScenePlayPrefab)
            .method("admAutoReleaseSource", &AudioManager::admAutoReleaseSource);
    }

    // Loads a clip through `clipLoader` (the click sounds of interface elements use it).
    void loadClipFor(const std::string& bundle, const std::string& asset, ClipCallback done) {
        loadClip(bundle, asset, std::move(done));
    }

private:
    void loadClip(const std::string& bundle, const std::string& asset, ClipCallback done);
    void subscribe(bool on);

    struct Displaced {
        std::string key;
        engine::Ref<engine::AudioSource> source;
    };
    std::vector<Displaced> displaced_;
    bool listening_ = false;
    Callback<std::string> uiAudioListener_;
    Callback<std::string, AudioClipPtr, bool, bool, bool> playListener_;
    Callback<std::string, glm::vec3, AudioClipPtr, engine::Transform*, Callback<SceneAudioCache*>>
        sceneListener_;
    Callback<std::string> stopListener_;
    static inline engine::Ref<AudioManager> instance_;
};

}  // namespace game
