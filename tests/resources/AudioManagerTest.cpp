/*
 * Drives AudioManager through play events and direct calls, moving simulated time forward to see
 * which sources play, get reused or are swept away. The fixture swaps the clip loader for one that
 * records "bundle:asset" and answers at once, so an empty record proves that a clip already held
 * was used. Stored preferences hold the volume settings and are cleared around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "resources/AudioManager.h"
#include "resources/AudioVolume.h"

namespace game {
namespace {

class AudioManagerTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        // Cleared before the manager exists, so volumes stored by an earlier test cannot affect
        // it.
        engine::PlayerPrefs::DeleteAll();
        manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        manager->clipLoader = [this](const std::string& bundle, const std::string& asset, ClipCallback done) {
            loads.push_back(bundle + ":" + asset);
            // Calls back before returning, so a sound that needs loading is already playing when
            // the play call ends. The name "missing" stands for a failed load.
            done(asset == "missing" ? nullptr : clip(asset));
        };
        frame();  // Start: the interface source
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        EngineWorld::TearDown();
    }
    static AudioClipPtr clip(const std::string& name, float seconds = 1.0f) {
        // At 1000 samples a second on one channel the sample count is the length in milliseconds:
        // 0.2 seconds gives 200 samples.
        return engine::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
    }
    void play(const std::string& key, AudioClipPtr c, bool loop = false) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_PLAY), key, c, true, loop, true, false);
    }

    AudioManager* manager = nullptr;
    std::vector<std::string> loads;
};

TEST_F(AudioManagerTest, SameKeyAndClipWhilePlayingIsIgnoredAndRestartsOnceEnded) {
    auto boom = clip("boom");
    play("fire", boom);
    engine::AudioSource* first = manager->admGetSource("fire");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlaying());
    const auto sources = manager->sourcesList_.size();
    run(0.4);
    play("fire", boom);
    EXPECT_EQ(manager->sourcesList_.size(), sources);
    // About 0.4 seconds of the one-second clip have passed; a restart would have put the time back
    // to 0.
    EXPECT_GT(first->time(), 0.3f);  // not restarted
    // Brings the total to about 1.2 seconds, past the end of the clip.
    run(0.8);
    EXPECT_FALSE(first->isPlaying());
    play("fire", boom);
    // The finished source is used again for its key, so repeated sounds do not pile up sources.
    EXPECT_EQ(manager->admGetSource("fire"), first);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(loads.empty());  // the held clip is used
}

TEST_F(AudioManagerTest, NewClipOnAPlayingKeyAddsASourceAndTheOldLoopStaysStoppable) {
    // A clip placed in the map under its key is played without asking the loader.
    manager->audioMaps_["engine"] = clip("engine_idle");
    manager->admPlayAudio("engine", "engine", true);
    engine::AudioSource* idle = manager->admGetSource("engine");
    // Without this the held idle clip would be found under "engine" again and "engine_run" would
    // not be loaded.
    manager->audioMaps_.erase("engine");
    manager->admPlayAudio("engine", "engine_run", true);
    // The key now leads to the new source; the idle loop still plays but can no longer be reached
    // by key.
    engine::AudioSource* running = manager->admGetSource("engine");
    ASSERT_NE(running, idle);
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_TRUE(running->isPlaying());
    EXPECT_EQ(loads, (std::vector<std::string>{":engine_run"}));
    manager->admStop("engine");
    EXPECT_FALSE(running->isPlaying());
    EXPECT_FALSE(idle->isPlaying());  // the looping sound that lost its key ends too
}

TEST_F(AudioManagerTest, SweepSparesInterfacePausedAndPlayingSources) {
    play("short", clip("short", 0.2f));
    play("long", clip("long", 30.0f));
    play("paused", clip("paused", 30.0f));
    manager->admStopPlaying();  // records every keyed source, the interface one included
    // Without its record and without being resumed, "short" is neither paused nor playing, which
    // is what the sweep removes. "long" loses its record too but is resumed on the next lines, and
    // its 30 seconds outlast the run.
    manager->pauseAudios.erase("short");
    manager->pauseAudios.erase("long");
    manager->admGetSource("long")->UnPause();
    run(10.0);
    EXPECT_EQ(manager->admGetSource("short"), nullptr);
    EXPECT_NE(manager->admGetSource("long"), nullptr);
    EXPECT_NE(manager->admGetSource("paused"), nullptr);
    EXPECT_NE(manager->admGetSource(AudioManager::AUDIO_KEY_UI), nullptr);
    // Each key left must lead to a source still marked as in use; at() throws if the sweep removed
    // a source but left its key.
    for (const auto& [key, id] : manager->audioSources_) EXPECT_TRUE(manager->sourcesList_.at(id)) << key;
}

TEST_F(AudioManagerTest, VolumeSettingsAreStoredAndOnlyBackgroundAndEffectsAreAnnounced) {
    std::vector<std::string> announced;
    // The listener writes to a local vector, so it is removed before the test ends.
    Callback<std::string, float> listener([&](std::string key, float v) { announced.push_back(key); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_AUDIO_SETTING_CHANGED), listener);
    play("AudioKeyBG", clip("music", 30.0f));
    play("hit", clip("hit", 30.0f));
    auto* follower = engine::GameObject::Create("fx");
    follower->AddComponent<engine::AudioSource>()->volume = 0.5f;
    follower->AddComponent<AudioVolume>();
    // Gives the follower a frame to start before the settings change.
    frame();
    manager->admSetVolumeSetting(AudioManager::AUDIO_VOLUME_UI_KEY, 0.3f);
    manager->admSetVolumeSetting(AudioManager::AUDIO_VOLUME_EFFECT_KEY, 0.4f);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_AUDIO_SETTING_CHANGED), listener);
    // Two settings were changed but one name arrives: the interface volume is stored without an
    // announcement.
    EXPECT_EQ(announced, (std::vector<std::string>{"Audio_Effect_Volume"}));
    EXPECT_FLOAT_EQ(AudioManager::admGetVolumeSetting("Audio_UI_Volume"), 0.3f);
    EXPECT_FLOAT_EQ(manager->admGetVolume("hit"), 0.4f);
    EXPECT_FLOAT_EQ(manager->admGetVolume("AudioKeyBG"), 1.0f);
    // The source's own volume is scaled by the effect setting, not replaced by it: 0.5 * 0.4 =
    // 0.2.
    EXPECT_FLOAT_EQ(follower->GetComponent<engine::AudioSource>()->volume, 0.2f);
    EXPECT_EQ(manager->admGetVolume("nothing"), 0.0f);
}

TEST_F(AudioManagerTest, AfterReleaseAHeldKeyLoadsByNameAndANewHoldIsIgnored) {
    play("win", clip("win"));
    manager->release();
    // Called directly, since Start has already run; it has to bring the interface source back.
    manager->admInit();
    EXPECT_NE(manager->admGetSource(AudioManager::AUDIO_KEY_UI), nullptr);
    play("win", clip("other"));
    // The load is for "win", the key, so the "other" clip sent with the event was neither played
    // nor held.
    EXPECT_EQ(loads, (std::vector<std::string>{":win"}));
    EXPECT_EQ(manager->plyGetAudioClip("win"), nullptr);
    // A clip that does not load plays nothing.
    manager->admPlayAudio("missing", "missing", false);
    EXPECT_EQ(manager->admGetSource("missing"), nullptr);
}

}  // namespace
}  // namespace game
