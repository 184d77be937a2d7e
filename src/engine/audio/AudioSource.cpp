/*
 * Models playback as a running position: Update() moves time_ through the clip while playing_ is
 * set. playing_ and paused_ are never both true. One-shots are kept apart as seconds left, so
 * Pause() does not touch them, while Stop() clears them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"

namespace engine {

void AudioSource::Awake() {
    // A clip already set by code wins over the name.
    if (!clip && !clipName.empty()) clip = AudioClipLibrary::of(gameObject()->engine()).clip(clipName);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Without a clip a device plays nothing.
    paused_ = false;
    time_ = 0;
    playing_ = clip != nullptr && isActiveAndEnabled();
}

void AudioSource::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = clip != nullptr;
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float) {
    // Only the length is stored, so the source does not keep the clip itself alive.
    if (shot && isActiveAndEnabled() && shot->length() > 0) oneShots_.push_back(shot->length());
}

void AudioSource::setTime(float seconds) {
    if (!clip) return;
    time_ = std::clamp(seconds, 0.0f, clip->length());
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::Update() {
    if (AudioListener::pause) return;
    // At pitch 2 a frame of 0.1 s advances 0.2 s. A negative pitch also runs forwards, and 0
    // stands still.
    const float dt = static_cast<float>(gameObject()->engine().clock().unscaledDeltaTime()) * std::abs(pitch);
    if (!oneShots_.empty()) {
        for (float& left : oneShots_) left -= dt;
        std::erase_if(oneShots_, [](float left) { return left <= 0; });
    }
    if (!playing_) return;
    if (!clip || clip->length() <= 0) {
        Stop();
        return;
    }
    time_ += dt;
    const float length = clip->length();
    if (time_ < length) return;
    if (loop) {
        // Carries the overshoot into the next round: 2.3 s in a 2 s clip becomes 0.3, even if a
        // frame spans several rounds.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnDisable() {
    // A disabled source falls silent as on a device; it starts again only when asked.
    Stop();
}

}  // namespace engine
