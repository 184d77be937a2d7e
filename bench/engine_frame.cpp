#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace {

// A typical per-frame behaviour: reads the frame time and moves its object.
class Mover : public engine::Component {
public:
    void Update() override {
        const float dt = static_cast<float>(engine::Clock::main().deltaTime());
        transform()->setLocalPosition(transform()->localPosition() + glm::vec3(dt, 0.0f, 0.0f));
    }
};

// A component with no frame callbacks (a data holder, a marker); most of a level's components are so.
class Marker : public engine::Component {};

void startEngine() {
    engine::Debug::setConsoleEnabled(false);
    engine::Clock::main().useManualTime(0);
}

void nextFrame(engine::Engine& world) {
    engine::Clock::main().advance(1.0 / 60.0);
    world.step();
}

void BM_EngineFrame(benchmark::State& state) {
    startEngine();
    engine::Engine world;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("mover")->AddComponent<Mover>();
    for (auto _ : state) nextFrame(world);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// 100 moving objects among range(0) components that override no frame callback.
void BM_EngineFrameMostlyIdle(benchmark::State& state) {
    startEngine();
    engine::Engine world;
    for (int i = 0; i < 100; ++i) engine::GameObject::Create("mover")->AddComponent<Mover>();
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("marker")->AddComponent<Marker>();
    for (auto _ : state) nextFrame(world);
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 100));
}

// Copies and reads handles, as component lists and event queues do.
void BM_RefCopyAndRead(benchmark::State& state) {
    startEngine();
    engine::Engine world;
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (int i = 0; i < state.range(0); ++i) refs.emplace_back(engine::GameObject::Create("held"));
    for (auto _ : state) {
        std::vector<engine::Ref<engine::GameObject>> copy = refs;
        int alive = 0;
        for (const auto& ref : copy) alive += ref ? 1 : 0;
        benchmark::DoNotOptimize(alive);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// 10 tanks of 8 parts 3 deep: the roots move each frame, every part's world position is read.
void BM_WorldPositionsOfMovingTanks(benchmark::State& state) {
    startEngine();
    engine::Engine world;
    std::vector<engine::Transform*> roots, parts;
    for (int t = 0; t < 10; ++t) {
        engine::Transform* root = engine::GameObject::Create("tank")->transform();
        roots.push_back(root);
        for (int p = 0; p < 4; ++p) {
            engine::Transform* part = world.createObject("part", root)->transform();
            part->setLocalPosition({0.5f * p, 0.0f, 0.0f});
            engine::Transform* sub = world.createObject("sub", part)->transform();
            sub->setLocalPosition({0.0f, 0.5f, 0.0f});
            parts.push_back(part);
            parts.push_back(sub);
        }
    }
    float x = 0;
    for (auto _ : state) {
        x += 0.01f;
        for (engine::Transform* root : roots) root->setLocalPosition({x, 0.0f, 0.0f});
        glm::vec3 sum(0.0f);
        for (int read = 0; read < 4; ++read)  // physics, culling, the view and game code each look
            for (engine::Transform* part : parts) sum += part->position();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(parts.size()));
}

// The main camera looked up in a level of range(0) objects.
void BM_MainCameraLookup(benchmark::State& state) {
    startEngine();
    engine::Engine world;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("thing");
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->setTag(engine::Camera::MainCameraTag);
    camera->AddComponent<engine::Camera>();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Camera::main());
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000);
BENCHMARK(BM_EngineFrameMostlyIdle)->Arg(2000);
BENCHMARK(BM_RefCopyAndRead)->Arg(1000);
BENCHMARK(BM_WorldPositionsOfMovingTanks);
BENCHMARK(BM_MainCameraLookup)->Arg(1000);
BENCHMARK_MAIN();
