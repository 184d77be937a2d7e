/*
 * Plays a pooled sound and readies it for reuse. Awake looks up the companion components once,
 * objEnable resets the transform, play starts the sound with its timed return, and objDisable
 * silences it before the base class takes it back. Each companion may be absent and is checked
 * before use.
 */
#include "resources/SceneAudioCache.h"

#include "core/DelayDestroyManual.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "resources/AudioVolume.h"

namespace game {

void SceneAudioCache::Awake() {
    ObjectCache::Awake();
    audioSrc = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    audioVol = engine::Ref<AudioVolume>(GetComponent<AudioVolume>());
    delayDestroyManual = engine::Ref<DelayDestroyManual>(GetComponent<DelayDestroyManual>());
}

void SceneAudioCache::play(float delay) {
    if (audioSrc) audioSrc->minDistance = 3.0f;
    if (delayDestroyManual) {
        delayDestroyManual->isCache = true;
        delayDestroyManual->ddmStart(delay, 0);
    }
    if (audioVol) audioVol->reset(1.0f, false);
    if (audioSrc) audioSrc->Play();
}

void SceneAudioCache::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalPosition(glm::vec3(0.0f));
    transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
    transform()->setLocalScale(mScale);
}

void SceneAudioCache::objDisable(engine::Transform* poolroot) {
    // Pending delayed calls are dropped first, so none left from this use fires on the pooled
    // object.
    CancelInvoke();
    if (audioSrc) audioSrc->Stop();
    ObjectCache::objDisable(poolroot);
}

}  // namespace game
