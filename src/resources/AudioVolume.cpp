/*
 * Multiplies a source's base volume by one preference, at start and again on each matching
 * settings message, both routes ending in msgSettingChanged.
 */
#include "resources/AudioVolume.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "resources/AudioManager.h"

namespace game {

namespace {

const char* keyOf(bool isBg) {
    return isBg ? AudioManager::AUDIO_VOLUME_BG_KEY : AudioManager::AUDIO_VOLUME_EFFECT_KEY;
}

}  // namespace

void AudioVolume::Start() {
    // Read before reset, which overwrites the source's volume with the scaled one; without a
    // source the base stays as it was.
    if (auto* s = GetComponent<engine::AudioSource>()) initVolume_ = s->volume;
    reset(initVolume_, isBgAudio);
    listener_ = Callback<std::string, float>::bind(this, &AudioVolume::msgSettingChanged);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_AUDIO_SETTING_CHANGED), listener_);
    listening_ = true;
}

void AudioVolume::OnDestroy() {
    if (listening_) Messenger::RemoveListener(gameEventKey(GameEvents::EVT_AUDIO_SETTING_CHANGED), listener_);
    listening_ = false;
}

void AudioVolume::reset(float initVolume, bool isBg) {
    initVolume_ = initVolume;
    isBgAudio = isBg;
    msgSettingChanged(keyOf(isBg), AudioManager::admGetVolumeSetting(keyOf(isBg)));
}

void AudioVolume::msgSettingChanged(std::string preferenceKey, float volume) {
    if (preferenceKey != keyOf(isBgAudio)) return;
    // Scaled from the stored base, not the current volume, so changes don't compound: base 0.8
    // gives 0.4 at 0.5 and 0.8 again at 1.
    if (auto* s = GetComponent<engine::AudioSource>()) s->setVolume(initVolume_ * volume);
}

}  // namespace game
