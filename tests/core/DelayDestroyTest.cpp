/*
 * Lets time run over delayed releases and checks what happens to the object or particle at the
 * end. DelayDestroy is armed when its object becomes active, DelayDestroyManual by a call to
 * ddmStart. Either one can destroy its object or give it back to the pool, and the manual one can
 * release a particle instead. The fixture provides a pool and an inactive template with an
 * ObjectCache.
 */
#include "core/DelayDestroy.h"

#include "EngineWorld.h"
#include "core/DelayDestroyManual.h"
#include "core/Logger.h"
#include "core/ObjectCachePool.h"

namespace game {
namespace {

class DelayDestroyTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        pool = world->createObject("GameRoot")->AddComponent<ObjectCachePool>();
        templ = world->createObject("Effect", nullptr, false);
        templ->AddComponent<ObjectCache>();
    }
    void TearDown() override {
        // The switch is static, so it is turned off here for the tests that follow.
        Logger::logEnable = false;
        EngineWorld::TearDown();
    }
    ObjectCache* takePooled() { return pool->ocpNewDefault("fx", templ, nullptr, glm::vec3(0)); }

    ObjectCachePool* pool = nullptr;
    engine::GameObject* templ = nullptr;
};

TEST_F(DelayDestroyTest, DestroysItsObjectAfterTheDelay) {
    // Made inactive so that the delay can be set before activation arms it.
    auto* go = world->createObject("Hit", nullptr, false);
    auto* d = go->AddComponent<DelayDestroy>();
    d->delayTime = 0.5f;
    // The handle turns false once the object is destroyed, so it can be asked without touching the
    // object.
    engine::Ref<engine::GameObject> handle(go);
    go->SetActive(true);
    EXPECT_EQ(d->objName, "Hit");
    // 0.46 s lies just before the delay of 0.5 and 0.52 s just after it.
    run(0.46);
    EXPECT_TRUE(handle);
    run(0.06);
    EXPECT_FALSE(handle);
}

TEST_F(DelayDestroyTest, PooledObjectGoesBackToThePoolAndDeactivationCancels) {
    ObjectCache* fx = takePooled();
    auto* d = fx->gameObject()->AddComponent<DelayDestroy>();
    d->isCache = true;
    run(1.02);  // added to an active object, so armed at once with the default second
    EXPECT_FALSE(fx->isUsing);
    EXPECT_FALSE(fx->gameObject()->activeSelf());

    EXPECT_EQ(takePooled(), fx);  // active again: armed again
    // Switching off and on starts the wait afresh. Switching off again after 0.5 s cancels it, so
    // the object is still in use a second later.
    fx->gameObject()->SetActive(false);
    fx->gameObject()->SetActive(true);
    run(0.5);
    fx->gameObject()->SetActive(false);
    run(1.0);
    EXPECT_TRUE(fx->isUsing);
}

TEST_F(DelayDestroyTest, ManualReleaseOfAParticleLeavesTheObject) {
    // A reference to the fake's own list, so later releases show up in it.
    const auto& released = fake<ResourceService, fakes::Resources>().releasedParticles;
    auto* go = world->createObject("Muzzle");
    auto* d = go->AddComponent<DelayDestroyManual>();
    engine::Ref<engine::GameObject> handle(go);
    d->ddmStart(1.0f, 7);
    run(0.5);
    d->ddmStart(1.0f, 9);  // replaces the pending release
    // At 1.1 s particle 7 would have been released; particle 9, started at 0.5 s, is due at 1.5 s
    // and goes during the next run.
    run(0.6);
    EXPECT_TRUE(released.empty());
    run(0.42);
    EXPECT_EQ(released, (std::vector<std::uint32_t>{9}));
    // The id is cleared after the release, so the same particle is not released twice.
    EXPECT_EQ(d->particleId, 0u);
    frame();
    EXPECT_TRUE(handle);

    d->ddmStart(5.0f, 11);
    engine::Object::Destroy(go);  // a pending effect is still released with its object
    frame();
    EXPECT_EQ(released, (std::vector<std::uint32_t>{9, 11}));
}

TEST_F(DelayDestroyTest, ManualReleaseStoresOrDestroysTheObject) {
    engine::LogCapture capture;
    Logger::logEnable = true;

    ObjectCache* fx = takePooled();
    auto* pooled = fx->gameObject()->AddComponent<DelayDestroyManual>();
    pooled->isCache = true;
    // With a particle id of 0 the object itself is dealt with when the time is up.
    pooled->ddmStart(0.1f, 0);

    auto* bare = world->createObject("Bare");
    bare->AddComponent<DelayDestroyManual>()->isCache = true;  // flagged pooled but carries no ObjectCache
    bare->GetComponent<DelayDestroyManual>()->ddmStart(0.1f, 0);
    auto* plain = world->createObject("Plain");
    plain->AddComponent<DelayDestroyManual>()->ddmStart(0.1f, 0);
    engine::Ref<engine::GameObject> bareRef(bare), plainRef(plain);

    run(0.16);
    EXPECT_FALSE(fx->isUsing);
    // Without an ObjectCache it cannot go back to the pool, so it is destroyed like the plain one.
    EXPECT_FALSE(bareRef);
    EXPECT_FALSE(plainRef);
    // The two ways of destroying log different texts: the plain object's line is wrapped in the
    // colour tag twice.
    EXPECT_TRUE(capture.contains("<color=red> DelayDestoryManual----> Bare</color>"));
    EXPECT_TRUE(capture.contains("<color=red><color=red> DelayDestoryManual----> Plain</color></color>"));
}

}  // namespace
}  // namespace game
