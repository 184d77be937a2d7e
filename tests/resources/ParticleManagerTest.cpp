/*
 * Follows effect handles from ParticleManager from the moment they are given out until the effect
 * ends. An attach call returns a number, ptmGetParticleObj resolves it while the effect is in use,
 * and ptmPop or the end of the lifetime makes it stop resolving and returns the object to the
 * pool. The fixture stores template requests by asset name, so an effect attached by name waits
 * until the test calls answer().
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../data/TableFixture.h"
#include "core/EngineWorld.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "engine/Transform.h"
#include "resources/CacheParticle.h"
#include "resources/ParticleManager.h"
#include "resources/ParticleTrigger.h"
#include "resources/TemplateLibrary.h"

namespace game {
namespace {

// Effects from templates of the test's own; a load answers when the test says so.
class ParticleManagerTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        // The pool is placed in the world before any effect is attached, because prefab effects
        // are taken from it and go back to it.
        engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
        spark = engine::GameObject::Create("spark");
        spark->SetActive(false);
        TemplateLibrary::current().loader = [this](const std::string&, const std::string& asset,
                                                   TemplateCallback done) {
            pending[asset] = std::move(done);
        };
    }
    void answer(const std::string& asset, engine::GameObject* templ) {
        // The entry is removed before the callback runs, so a request made during the call can
        // store a new one under the same name.
        auto done = std::move(pending.at(asset));
        pending.erase(asset);
        done(templ);
    }

    engine::GameObject* spark = nullptr;
    std::map<std::string, TemplateCallback> pending;
};

TEST_F(ParticleManagerTest, HandlesRiseOverEveryFormAndNeverStartAtZero) {
    const auto a = ParticleManager::ptmAttachByPrefab(spark, {}, {}, 0, nullptr);
    ParticleManager::ptmAttach(spark, {}, {}, 0, nullptr);  // uses a number, registers none
    // If a is 5, the call above uses up 6 and this one gets 7, even though its template has not
    // arrived. A null prefab gives 0, a number that resolves to no effect.
    const auto b = ParticleManager::ptmAttach("spark", {}, {}, 0, nullptr, false);
    EXPECT_GT(a, 0u);
    EXPECT_EQ(b, a + 2);
    EXPECT_EQ(ParticleManager::ptmAttachByPrefab(nullptr, {}, {}, 0, nullptr), 0u);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(0), nullptr);
}

TEST_F(ParticleManagerTest, AHandleDiesAtItsTimedReturnAndAStaleOneCannotStopAnother) {
    const auto first = ParticleManager::ptmAttachByPrefab(spark, {1, 2, 3}, {}, 0.5f, nullptr);
    CacheParticle* effect = ParticleManager::ptmGetParticleObj(first);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), glm::vec3(1, 2, 3));
    const auto other = ParticleManager::ptmAttachByPrefab(spark, {}, {}, 5.0f, nullptr);
    // 0.6 s is past the first effect's 0.5 s but far from the other's 5 s, so only one handle may
    // die.
    run(0.6);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(first), nullptr);
    EXPECT_NE(ParticleManager::ptmGetParticleObj(other), nullptr);  // its own handle only
    // The pool hands the returned object to a new effect; the old handle stays dead.
    const auto second = ParticleManager::ptmAttachByPrefab(spark, {}, {}, 0, nullptr);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(second), effect);
    // The old and the new handle stand for the same pooled object at different times. Popping by
    // object would stop the new effect here; the number keeps the late call harmless.
    ParticleManager::ptmPop(first);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(second), effect);
    EXPECT_TRUE(effect->isUsing);
    ParticleManager::ptmPop(second);
    EXPECT_FALSE(effect->isUsing);
}

TEST_F(ParticleManagerTest, ByNameWaitsForItsTemplateAndAnEarlyPopIsKept) {
    engine::GameObject* tank = engine::GameObject::Create("tank");
    const auto onTank = ParticleManager::ptmAttach("smoke", {}, {}, 0, tank->transform(), true);
    const auto popped = ParticleManager::ptmAttach("fire", {}, {}, 0, nullptr, false);
    // The pop comes before the template, so there is no effect yet to stop. It has to be
    // remembered, or the later answer would start an effect that nobody holds.
    ParticleManager::ptmPop(popped);
    answer("fire", spark);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(popped), nullptr);
    // The frame lets the destruction take effect before the template arrives, so the attach finds
    // its target gone and places nothing.
    engine::Object::Destroy(tank);
    frame();
    answer("smoke", spark);  // the target went meanwhile
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(onTank), nullptr);

    const auto timed = ParticleManager::ptmAttach("dust", {4, 0, 0}, {}, 0.3f, nullptr, false);
    answer("dust", spark);
    ASSERT_NE(ParticleManager::ptmGetParticleObj(timed), nullptr);
    run(0.4);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(timed), nullptr);
}

TEST_F(ParticleManagerTest, ByEffectIdTheEffectTableNamesTemplateMountOffsetAndLifetime) {
    DataAccessor::instance().loadDataText(readSampleData());
    // This object is the mount the effect's table row names. It stands at (10, 0, 0) and the
    // effect is expected at (10, 0.1, 0.2), so the row adds an offset of (0, 0.1, 0.2).
    engine::GameObject::Create("turret_fire")->transform()->setPosition({10, 0, 0});
    // An unknown id still gets a handle above zero but asks for no template, so a non-zero handle
    // does not prove that an effect will appear.
    const auto unknown = ParticleManager::ptmAttach("nosucheffect", true, nullptr);
    EXPECT_GT(unknown, 0u);
    EXPECT_TRUE(pending.empty());  // nothing to load

    const auto handle = ParticleManager::ptmAttach("explosion_big", true, nullptr);
    ASSERT_TRUE(pending.count("Effect/explosion_big"));
    answer("Effect/explosion_big", spark);
    const auto& placed = ParticleEffects::current().patHandle_;
    ASSERT_TRUE(placed.count(handle));
    // Copied out of the map, since the entry may go when the effect ends. The copy then reads as
    // empty, because an effect placed by id is destroyed at the end of its lifetime.
    const engine::Ref<engine::GameObject> made = placed.at(handle);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform()->position(), glm::vec3(10, 0.1f, 0.2f));
    run(2.6);  // its lifetime of 2.5 s
    EXPECT_FALSE(made);
}

TEST_F(ParticleManagerTest, ATriggerPlaysTheFirstEffectOfItsKeyAtTheMountPoint) {
    engine::GameObject* flash = engine::GameObject::Create("flash");
    flash->setTag("Effect");
    // The template carries the tag as well, but while inactive it is not found by the tag search,
    // so only the placed copy counts.
    flash->SetActive(false);
    engine::GameObject* model = engine::GameObject::Create("model");
    engine::GameObject* muzzle = engine::GameObject::Create("muzzle");
    muzzle->transform()->setPosition({0, 2, 5});
    muzzle->transform()->setEulerAngles({0, 90, 0});
    auto* trigger = model->AddComponent<ParticleTrigger>();
    engine::Ref<engine::Transform> hp(muzzle->transform());
    // Two entries share the key "fire". Only the first is played, so a single request is pending
    // afterwards, while a key without an entry asks for nothing.
    trigger->particles = {{"fire", "fx/flash", hp}, {"fire", "fx/other", hp}, {"hit", "fx/broken", hp}};
    trigger->Play("none");
    EXPECT_TRUE(pending.empty());
    trigger->Play("fire");
    ASSERT_EQ(pending.size(), 1u);
    answer("fx/flash", flash);
    const auto placed = engine::GameObject::FindGameObjectsWithTag("Effect");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(glm::distance(placed[0]->transform()->position(), glm::vec3(0, 2, 5)), 0.0f, 1e-4);
    EXPECT_NEAR(placed[0]->transform()->eulerAngles().y, 90.0f, 1e-3);
    trigger->Play("hit");
    answer("fx/broken", nullptr);  // a failed load places nothing
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Effect").size(), 1u);
}

// Counts the start and end messages an effect's child receives.
class SpawnListener : public engine::Component {
public:
    // Static because every copy made from the template has its own listener, and all of them
    // report into one list. It outlives a test, so it has to be cleared before use.
    static inline std::vector<std::string> heard;
    void OnSpawned() { heard.push_back("spawned"); }
    void OnDespawned() { heard.push_back("despawned"); }
    static void describe(engine::TypeBuilder<SpawnListener>& t) {
        // The messages are addressed by method name, so both handlers are registered under the
        // names they are called by.
        t.method("OnSpawned", &SpawnListener::OnSpawned).method("OnDespawned", &SpawnListener::OnDespawned);
    }
};

TEST_F(ParticleManagerTest, AnEffectsChildrenHearWhenItIsHandedOutAndWhenThePoolTakesItBack) {
    auto* child = engine::GameObject::Create("glow");
    child->AddComponent<SpawnListener>();
    // The child joins the template before the first attach, so the copy handed out contains it.
    child->transform()->SetParent(spark->transform(), false);
    SpawnListener::heard.clear();

    const auto first = ParticleManager::ptmAttachByPrefab(spark, {}, {}, 0.5f, nullptr);
    EXPECT_EQ(SpawnListener::heard, std::vector<std::string>{"spawned"});
    run(0.6);  // the timed return
    EXPECT_EQ(SpawnListener::heard, (std::vector<std::string>{"spawned", "despawned"}));
    const auto reused = ParticleManager::ptmAttachByPrefab(spark, {}, {}, 0, nullptr);
    // An explicit pop sends the same end message as the timed return, and a reused object hears a
    // new start message, which makes two full pairs.
    ParticleManager::ptmPop(reused);
    EXPECT_EQ(SpawnListener::heard,
              (std::vector<std::string>{"spawned", "despawned", "spawned", "despawned"}));
    EXPECT_NE(first, reused);
}

}  // namespace
}  // namespace game
