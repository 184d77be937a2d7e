/*
 * Exercises the player of a bullet's effects and sounds at its three stages: muzzle, travel and
 * impact. Effects come from a loader that answers at once, and sounds are asked for through a
 * messenger event that the fixture answers with a new sound object, so results can be checked
 * right after each call. Muzzle and impact sounds are handed over to a timed return, while travel
 * sounds stay with the gem until bpgClean.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/tanks/bullets/BulletParticleGem.h"
#include "core/Callback.h"
#include "core/DelayDestroyManual.h"
#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "resources/AudioVolume.h"
#include "resources/CacheParticle.h"
#include "resources/SceneAudioCache.h"
#include "resources/TemplateLibrary.h"

namespace game {
namespace {

// A bullet "shell" with an effect player whose effects load at once, and a sound service that hands out
// a fresh pooled sound for each request and notes what was asked.
class BulletParticleGemTest : public EngineWorld {
protected:
    // One sound request as the listener got it, with the sound given in answer, so a test can look
    // at what the gem did to it afterwards.
    struct Request {
        std::string key;
        glm::vec3 position;
        engine::Transform* parent;
        SceneAudioCache* sound;
    };

    void SetUp() override {
        EngineWorld::SetUp();
        engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
        effect = engine::GameObject::Create("fx");
        effect->AddComponent<CacheParticle>();
        effect->SetActive(false);
        // Answers inside the call, so an effect is there before the gem's method returns and no
        // frame has to pass.
        TemplateLibrary::current().loader = [this](const std::string&, const std::string&,
                                                   TemplateCallback done) { done(effect); };
        Messenger::AddListener(gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY), scenePlay_);
        gem = engine::GameObject::Create("shell")->AddComponent<BulletParticleGem>();
        point = engine::GameObject::Create("point")->transform();
        point->setPosition({1, 2, 3});
        clip = std::make_shared<engine::AudioClip>();
    }
    void TearDown() override {
        // The callback captures this fixture and the messenger outlives it, so a listener left
        // behind would be called on a destroyed object. The same member is passed to both calls so
        // that the removal can match it.
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY), scenePlay_);
        EngineWorld::TearDown();
    }
    // One distance serves two tests of range: the muzzle sound takes 7 as its near distance, the
    // impact sound as its far one.
    RunTimeParticleData entry(bool withSecondSound = false) {
        RunTimeParticleData e;
        e.prefabName = "fx";
        e.attachPoint = point;
        e.audio = clip;
        if (withSecondSound) e.audio2 = clip;
        e.volumeValue = 0.5f;
        e.volumeMinDistance = 7;
        return e;
    }

    BulletParticleGem* gem = nullptr;
    engine::GameObject* effect = nullptr;
    engine::Transform* point = nullptr;
    std::shared_ptr<engine::AudioClip> clip;
    std::vector<Request> requests;

private:
    // Answers a request the way the game's sound service would be expected to by the gem: a sound
    // object with its clip set, passed to the callback before the event returns.
    Callback<std::string, glm::vec3, std::shared_ptr<engine::AudioClip>, engine::Transform*,
             Callback<SceneAudioCache*>>
        scenePlay_{[this](std::string key, glm::vec3 at, std::shared_ptr<engine::AudioClip> clip,
                          engine::Transform* parent, Callback<SceneAudioCache*> done) {
            auto* go = engine::GameObject::Create("sound");
            go->AddComponent<engine::AudioSource>();
            go->AddComponent<AudioVolume>();
            go->AddComponent<DelayDestroyManual>();
            // Added last, since its audioSrc is used on the next line and must find the source
            // already on the object.
            auto* sound = go->AddComponent<SceneAudioCache>();
            sound->audioSrc->clip = std::move(clip);
            // Noted before the answer, so the entry exists by the time the gem starts to set up
            // the sound.
            requests.push_back({key, at, parent, sound});
            done(sound);
        }};
};

TEST_F(BulletParticleGemTest, MuzzleAndImpactSoundsPlayOnceAtTheirPointsAndGoBackAfterTheirClip) {
    gem->prt_startIds = {entry()};
    gem->prt_hitIds = {entry()};
    // The impact list is filled as well, yet only the muzzle entry may sound here.
    gem->bpgStart();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].key, "shell_fire");
    EXPECT_EQ(requests[0].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(requests[0].parent, nullptr);
    const auto& fire = *requests[0].sound;
    EXPECT_FLOAT_EQ(fire.audioSrc->minDistance, 7);
    EXPECT_TRUE(fire.audioSrc->isPlaying());
    EXPECT_FLOAT_EQ(fire.audioVol->initVolume_, 0.5f);
    EXPECT_TRUE(fire.delayDestroyManual->isCache) << "a timed return to the pool";

    int done = 0;
    gem->bpgHit(nullptr, [&done] { ++done; });
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].key, "shell_hit");
    EXPECT_FLOAT_EQ(requests[1].sound->audioSrc->maxDistance, 7) << "impacts set the far distance";
    EXPECT_EQ(done, 1);

    RunTimeParticleData nowhere = entry();
    nowhere.attachPoint = nullptr;
    // The entry without a place comes first and the valid one second, so the count staying at 2
    // shows that the whole list is dropped. The callback still comes, which keeps a caller that
    // waits for the impact from hanging.
    gem->prt_hitIds = {nowhere, entry()};
    gem->bpgHit(nullptr, [&done] { ++done; });
    EXPECT_EQ(requests.size(), 2u) << "the first entry has no place: nothing plays, even for the others";
    EXPECT_EQ(done, 2);
}

TEST_F(BulletParticleGemTest, TravelSoundsAreKeptForTheShotPlayedAgainByALaterTravelAndPooledAtTheClean) {
    gem->prt_flyIds = {entry(true)};
    gem->bpgStart();  // a shot is under way
    // Drops whatever the start asked for, so the counts below belong to the travel alone.
    requests.clear();
    gem->bpgFly(nullptr, false);
    ASSERT_EQ(requests.size(), 2u) << "both sounds of the entry";
    EXPECT_EQ(requests[0].key, "shell_fly");
    EXPECT_EQ(requests[0].parent, gem->transform()) << "the first follows the bullet";
    EXPECT_EQ(requests[1].parent, nullptr);
    ASSERT_EQ(gem->flyAudioObjs_.size(), 2u);
    // The gem keeps these pointers for the rest of the shot. A timed return could give a sound
    // back to the pool while the list still refers to it.
    EXPECT_FALSE(gem->flyAudioObjs_[0]->delayDestroyManual->isCache) << "no timed return";

    // Stopped by hand like a clip that has run out, so if it plays below, the second travel call
    // started it.
    gem->flyAudioObjs_[0]->audioSrc->Stop();
    gem->bpgFly(nullptr, false);
    EXPECT_EQ(requests.size(), 2u) << "played again, not asked for";
    EXPECT_TRUE(gem->flyAudioObjs_[0]->audioSrc->isPlaying());

    gem->bpgClean();
    EXPECT_TRUE(gem->flyAudioObjs_.empty());
    EXPECT_TRUE(gem->particles.empty());
}

}  // namespace
}  // namespace game
