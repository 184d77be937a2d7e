#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class AudioClip;

// A sound source with a silent output: play state, position in the clip, volume, pitch and loop behave
// as on a device, and time runs on the real (unscaled) frame time times the pitch.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::string clipName;  // from scene data: looked up in the engine's clip library on Awake
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1.0f;  // clamped to [0, 1]
    float pitch = 1.0f;
    float dopplerLevel = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // An overlapping sound that ends on its own; it does not change `isPlaying` or `time`.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    void setTime(float seconds);
    void setVolume(float v);
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    static void describe(TypeBuilder<AudioSource>& t) {
        t.field("clip", &AudioSource::clipName)
            .field("loop", &AudioSource::loop)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .field("mute", &AudioSource::mute)
            .field("volume", &AudioSource::volume)
            .field("pitch", &AudioSource::pitch)
            .field("dopplerLevel", &AudioSource::dopplerLevel)
            .field("minDistance", &AudioSource::minDistance)
            .field("maxDistance", &AudioSource::maxDistance)
            .method("Play", &AudioSource::Play)
            .method("Stop", &AudioSource::Stop)
            .method("Pause", &AudioSource::Pause);
    }

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<float> oneShots_;  // seconds left of each
};

// The ears of the scene: the global volume and pause of every source's (silent) output.
class AudioListener : public Component {
public:
    static inline float volume = 1.0f;
    static inline bool pause = false;
};

}  // namespace engine
