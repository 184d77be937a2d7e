#pragma once
#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioVolume;
class DelayDestroyManual;

// A pooled positioned sound: a source, its volume follower and the timed return to the pool.
class SceneAudioCache : public ObjectCache {
public:
    glm::vec3 mScale{1.0f};
    engine::Ref<engine::AudioSource> audioSrc;
    engine::Ref<AudioVolume> audioVol;
    engine::Ref<DelayDestroyManual> delayDestroyManual;

    // Starts the sound and its return to the pool after `delay` seconds.
    void play(float delay);

    void Awake() override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<SceneAudioCache>& t) {
        t.field("mScale", &SceneAudioCache::mScale);
    }
};

}  // namespace game
