#include <benchmark/benchmark.h>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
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

void BM_EngineFrame(benchmark::State& state) {
    engine::Debug::setConsoleEnabled(false);
    engine::Clock::main().useManualTime(0);
    engine::Engine world;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("mover")->AddComponent<Mover>();
    for (auto _ : state) {
        engine::Clock::main().advance(1.0 / 60.0);
        world.step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000);
BENCHMARK_MAIN();
