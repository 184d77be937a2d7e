/*
 * Checks, inside the sample world, that the composed resource service reaches the audio manager
 * and the atlas manager, and that a sample effect plays and is later handed back. Both tests first
 * create the components they need as scene objects, then act through the service or through
 * ParticleManager, and step frames so the engine can carry the work forward.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ObjectCachePool.h"
#include "core/ResourceService.h"
#include "engine/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "resources/AtlasManager.h"
#include "resources/AudioManager.h"
#include "resources/CacheParticle.h"
#include "resources/ParticleManager.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

// The composition root's resource service, with the sample asset folder.
class EffectsResourceServiceTest : public SampleWorld {
protected:
    ResourceService& resources() { return services().get<ResourceService>(); }
};

TEST_F(EffectsResourceServiceTest, StopsTheBackgroundMusicAndReleasesTheAtlas) {
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    frame();
    audio->audioMaps_[AudioManager::AUDIO_BACKGROUND] = engine::AudioClip::Create("music", 60000, 1, 1000);
    audio->admPlayAudio(AudioManager::AUDIO_BACKGROUND, AudioManager::AUDIO_BACKGROUND, true);
    ASSERT_TRUE(audio->admGetSource(AudioManager::AUDIO_BACKGROUND)->isPlaying());
    resources().stopBackgroundAudio();
    EXPECT_FALSE(audio->admGetSource(AudioManager::AUDIO_BACKGROUND)->isPlaying());

    auto* atlas = engine::GameObject::Create("Atlas")->AddComponent<GameAtlas::AtlasManager>();
    // One name is put in by hand, so an empty list after the release can only come from the
    // release itself.
    atlas->spriteNames_ = {"a"};
    resources().releaseAtlas();
    EXPECT_TRUE(atlas->spriteNames_.empty());
    EXPECT_FALSE(resources().enabledLanguages());  // the loader's part is still absent
}

TEST_F(EffectsResourceServiceTest, ASampleEffectPlaysAndItsTimedReturnGoesThroughTheService) {
    engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
    const auto handle = ParticleManager::ptmAttach("Effect/hit_spark", {0, 1, 0}, {}, 0.4f, nullptr, false);
    // The pointer is taken while the handle still resolves. After the lifetime of 0.4 s the handle
    // gives null, but the object is only deactivated, so it can still be questioned. The steps add
    // up to 0.1 + 0.4 = 0.5 s, just past that lifetime.
    CacheParticle* effect = ParticleManager::ptmGetParticleObj(handle);
    ASSERT_NE(effect, nullptr);
    auto* system = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    frame(0.1);
    EXPECT_GT(system->particleCount(), 0);
    run(0.4, 0.1);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(handle), nullptr);
    EXPECT_FALSE(effect->gameObject()->activeSelf());  // back in the pool
}

}  // namespace
}  // namespace game
