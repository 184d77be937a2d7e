/*
 * Checks background music and one-off sounds, first directly in C++ and then through scripts. One
 * fixture works on the sample asset folder, the other on a temporary folder with a single sound
 * and a registered player. Music is observed on the player's own audio source, and one-off sounds
 * by the number of objects in the world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "LuaFixture.h"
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
    // Stored preferences are deleted before the player is created, so that a switch left by
    // another test has no effect. One frame then passes before the test uses the player.
    void SetUp() override {
        EngineWorld::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        engine::PlayerPrefs::DeleteAll();
        sounds = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        frame();
    }
    // Preferences are deleted again because these tests change the effects switch.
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
    // A name that leads out of the sound folder gives no clip.
    EXPECT_EQ(sounds->LoadAudioClip("../../etc/passwd"), nullptr);
    sounds->PlayBacksound("room_born01", true);
    ASSERT_TRUE(sounds->audio->isPlaying());
    // The 0.1 s moves the position away from the start but stays within the 0.3 s clip. A restart
    // would show up as a changed time.
    run(0.1);
    const float time = sounds->audio->time();
    sounds->PlayBacksound("room_born01", true);  // already playing: goes on
    EXPECT_FLOAT_EQ(sounds->audio->time(), time);
    sounds->PlayBacksound("room_born01", false);
    EXPECT_FALSE(sounds->audio->isPlaying());
    // Stopping also takes the clip off the source.
    EXPECT_EQ(sounds->audio->clip, nullptr);
}

TEST_F(SoundManagerTest, OneOffSoundsFollowTheEffectsSwitchAndGoWhenDone) {
    // 100 samples at 1000 per second last 0.1 s, so the run of 0.2 s below outlasts the sound.
    auto clip = engine::AudioClip::Create("shot", 100, 1, 1000);
    engine::PlayerPrefs::SetInt(SoundManager::kSoundEffectKey, 0);
    const auto before = world->objectCount();
    sounds->Play(clip, {1, 2, 3});
    // With the switch at 0, no object is made for the sound.
    EXPECT_EQ(world->objectCount(), before);
    engine::PlayerPrefs::SetInt(SoundManager::kSoundEffectKey, 1);
    sounds->Play(clip, {1, 2, 3});
    // A sound that plays adds one object to the world, and that object is gone once the sound has
    // ended.
    EXPECT_EQ(world->objectCount(), before + 1);
    run(0.2);
    EXPECT_EQ(world->objectCount(), before);
}

// A sound player registered as the script machine registers it, over a temporary asset folder that ships
// one sound.
class SoundScriptsTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // The file is opened as binary so that its bytes are copied unchanged.
        std::ifstream wav(std::string(GAME_SOURCE_DIR) + "/assets/sample/sound/room_born01.wav",
                          std::ios::binary);
        assets.write("sound/room_born01.wav", std::string(std::istreambuf_iterator<char>(wav), {}));
        sounds = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        ManagerRegistry::Add(std::string(SoundManager::kName), sounds);
        frame();
    }
    void TearDown() override {
        // The name is unregistered while the player still exists, before the base fixture tears
        // the world down.
        ManagerRegistry::Remove(SoundManager::kName);
        LuaTest::TearDown();
    }
    SoundManager* sounds = nullptr;
};

TEST_F(SoundScriptsTest, ScriptsLoadPlayAndSwitchSoundsThroughTheRegisteredPlayer) {
    // Load turns a missing clip into "none", so that the core always gets a string. The extra
    // parentheses in PlayWrong cut the results of pcall down to the first, the success flag.
    start(R"(
        local function sm() return Ostrevel.LuaHelper.GetSoundManager() end
        function Load(name)
            local clip = sm():LoadAudioClip(name)
            return clip and clip.name or "none"
        end
        function PlayAt() sm():Play(sm():LoadAudioClip("room_born01"), {x = 1, y = 2, z = 3}) end
        function Music(on) sm():PlayBacksound("room_born01", on) end
        function Switches() return sm():CanPlayBackSound() and sm():CanPlaySoundEffect() end
        function PlayWrong() return (pcall(function() sm():Play("room_born01", {}) end)) end
    )");
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Load", "room_born01"), "room_born01");
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Load", "missing"), "none");
    // Both switches must be on for a true result, and this test sets neither of them.
    EXPECT_TRUE(lua->CallFunctionPRet<bool>("Switches"));

    const auto before = world->objectCount();
    lua->CallFunctionP("PlayAt");
    // The script gives the position as a table with x, y and z, and the sound adds one object as
    // it does from C++.
    EXPECT_EQ(world->objectCount(), before + 1);
    EXPECT_FALSE(lua->CallFunctionPRet<bool>("PlayWrong"));  // a name is no clip

    lua->CallFunctionP("Music", true);
    EXPECT_TRUE(sounds->audio->isPlaying());
    lua->CallFunctionP("Music", false);
    EXPECT_FALSE(sounds->audio->isPlaying());
}

}  // namespace
}  // namespace game
