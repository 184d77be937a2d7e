/*
 * Passes each call straight to the manager that answers it; the audio and atlas calls do nothing
 * while their manager has no instance.
 */
#include "resources/EffectsResourceService.h"

#include "resources/AtlasManager.h"
#include "resources/AudioManager.h"
#include "resources/ParticleManager.h"

namespace game {

void EffectsResourceService::releaseParticle(std::uint32_t particleId) {
    ParticleManager::ptmPop(particleId);
}

void EffectsResourceService::stopBackgroundAudio() {
    if (auto* audio = AudioManager::instance()) audio->admStop(AudioManager::AUDIO_BACKGROUND);
}

void EffectsResourceService::releaseAtlas() {
    if (auto* atlas = GameAtlas::AtlasManager::instance()) atlas->atlRelease();
}

}  // namespace game
