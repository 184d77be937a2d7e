#include <gtest/gtest.h>

#include <string>

#include "core/EngineWorld.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "lua/SoundManager.h"

namespace game {
namespace {

class SoundManagerTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        engine::PlayerPrefs::DeleteAll();
        sounds = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        frame();
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        EngineWorld::TearDown();
        engine::Application::setStreamingAssetsPath(saved);
    }
    std::string saved;
    SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, BackgroundMusicLoadsOncePlaysOnAndStopsOnRequest) {
    auto clip = sounds->LoadAudioClip("room_born01");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.3f, 1e-3);
    EXPECT_EQ(sounds->LoadAudioClip("room_born01"), clip);  // cached
    EXPECT_EQ(sounds->LoadAudioClip("../../etc/passwd"), nullptr);
    sounds->PlayBacksound("room_born01", true);
    ASSERT_TRUE(sounds->audio->isPlaying());
    run(0.1);
    const float time = sounds->audio->time();
    sounds->PlayBacksound("room_born01", true);  // already playing: goes on
    EXPECT_FLOAT_EQ(sounds->audio->time(), time);
    sounds->PlayBacksound("room_born01", false);
    EXPECT_FALSE(sounds->audio->isPlaying());
    EXPECT_EQ(sounds->audio->clip, nullptr);
}

TEST_F(SoundManagerTest, OneOffSoundsFollowTheEffectsSwitchAndGoWhenDone) {
    auto clip = engine::AudioClip::Create("shot", 100, 1, 1000);
    engine::PlayerPrefs::SetInt(SoundManager::kSoundEffectKey, 0);
    const auto before = world->objectCount();
    sounds->Play(clip, {1, 2, 3});
    EXPECT_EQ(world->objectCount(), before);
    engine::PlayerPrefs::SetInt(SoundManager::kSoundEffectKey, 1);
    sounds->Play(clip, {1, 2, 3});
    EXPECT_EQ(world->objectCount(), before + 1);
    run(0.2);
    EXPECT_EQ(world->objectCount(), before);
}

}  // namespace
}  // namespace game
