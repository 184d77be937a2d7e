/*
 * Steps particle systems and trails through frames of known length and compares the particles or
 * points left with rate, lifetime and age worked out by hand. It also checks the limits on
 * particle numbers from both sides: a value in prefab text is refused with an error, while one set
 * from code is held at the cap. Frames whose exact length matters stay below a third of a second.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/EngineError.h"
#include "engine/Prefab.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

using namespace engine;

TEST_F(EngineTest, ParticleSystemEmitsOverItsDurationThenRunsOut) {
    GameObject* go = GameObject::Create("fx");
    // Inactive while the fields are set, because activation starts playback and must find the
    // final values.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1.0f;
    ps->rateOverTime = 10.0f;
    ps->startLifetime = 0.5f;
    go->SetActive(true);  // plays on awake
    EXPECT_TRUE(ps->isPlaying());
    frame(0.25);
    // 10 per second for 0.25 s is 2.5, and only whole particles appear.
    EXPECT_EQ(ps->particleCount(), 2);
    // The time reaches 1.15 s, past the duration of 1.0. Emission is over, but particles born near
    // the end live until about 1.5 s, so the system is still alive; at 1.75 s it is empty.
    for (int i = 0; i < 3; ++i) frame(0.3);  // the cycle ends
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    frame(0.3);
    frame(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(EngineTest, ParticleStopAndClearReachChildren) {
    GameObject* root = GameObject::Create("fx");
    GameObject* child = GameObject::Create("spark");
    child->transform()->SetParent(root->transform());
    auto* a = root->AddComponent<ParticleSystem>();
    auto* b = child->AddComponent<ParticleSystem>();
    a->simulationSpeed = 2.0f;
    frame(0.3);
    EXPECT_EQ(a->particleCount(), 6);  // twice the speed
    EXPECT_EQ(b->particleCount(), 3);
    // The first flag extends the call to the child's system, the second removes the particles
    // already out.
    a->Stop(true, true);
    EXPECT_FALSE(a->IsAlive(true));
    a->Play(true);
    a->Pause(true);
    frame(0.3);
    EXPECT_TRUE(b->isPaused());
    EXPECT_EQ(b->particleCount(), 0);
}

// Points are laid at 0.1 s and 0.3 s; the move of 0.2 between them is under the minimum distance.
// At 0.62 s the first is 0.52 s old and goes, while the second, at 0.32 s, stays until the last
// frame.
TEST_F(EngineTest, TrailDropsPointsOlderThanItsTime) {
    GameObject* go = GameObject::Create("trail");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    frame(0.1);
    go->transform()->setPosition({0.2f, 0, 0});
    frame(0.1);  // too close for a point
    go->transform()->setPosition({1, 0, 0});
    frame(0.1);
    EXPECT_EQ(trail->positionCount(), 2);
    EXPECT_EQ(trail->GetPosition(1), glm::vec3(1, 0, 0));
    trail->emitting = false;
    frame(0.32);
    EXPECT_EQ(trail->positionCount(), 1);
    frame(0.3);
    EXPECT_EQ(trail->positionCount(), 0);
}

// Prefabs are downloaded: a rate or a count beyond what a system can hold is refused with its path.
TEST_F(EngineTest, ParticleNumbersOutOfRangeAreRefusedWithTheirPath) {
    // The prefab names its component type by text, so the name must be registered before
    // instantiation.
    TypeRegistry::global().add<ParticleSystem>("ParticleSystem");
    // 2147483647 still fits an int, so it is the range check that must refuse it, not a failed
    // conversion.
    const std::pair<const char*, const char*> cases[] = {
        {"\"rateOverTime\": 1e19", "fx: ParticleSystem.rateOverTime: number 1E19 is outside 0E0 to 1E6"},
        {"\"maxParticles\": 2147483647", "fx: ParticleSystem.maxParticles: number 2147483647 is outside"},
        {"\"maxParticles\": -1", "fx: ParticleSystem.maxParticles: number -1 is outside"},
    };
    for (const auto& [field, message] : cases) {
        const std::string text =
            std::string(R"({"name": "fx", "components": [{"type": "ParticleSystem", "fields": {)") + field +
            "}}]}";
        try {
            Object::Instantiate(Prefab::parse(text, "fx.prefab"));
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << field;
        } catch (const EngineError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(EngineTest, ParticleRateSetFromCodeStopsAtTheCap) {
    GameObject* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 1e19f;
    ps->maxParticles = 2147483647;
    // Longer than the test, so no particle dies and the count can only grow or stay at the cap.
    ps->startLifetime = 100.0f;
    ps->Play();
    frame(0.5);
    // The system is already full; a second frame must add nothing.
    frame(0.5);
    EXPECT_EQ(ps->particleCount(), ParticleSystem::kParticleCap);
}
