// One timer tick with 10,000 live timers, against a plain scan of 10,000 due times.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/Timer.h"
#include "core/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

constexpr int kTimers = 10'000;

// delay 0 with a callback that does not count: every timer fires on every tick and stays.
// A long delay: every timer is checked and none is due.
void tickWith(benchmark::State& state, std::int64_t delay) {
    engine::Clock::main().useManualTime(0);
    engine::Engine world;
    auto* manager = world.createObject("GameManager")->AddComponent<game::TimerManager>();
    game::TimerManager::tmmPopAll();
    std::int64_t fired = 0;
    for (int i = 0; i < kTimers; ++i) {
        game::Timer::create(
            delay, [&fired] { return ++fired, false; }, 1);
    }
    for (auto _ : state) {
        engine::Clock::main().advance(0.001);
        manager->Update();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * kTimers);
    game::TimerManager::tmmPopAll();
}

void BM_TimerTickAllDue(benchmark::State& state) {
    tickWith(state, 0);
}
void BM_TimerTickNoneDue(benchmark::State& state) {
    tickWith(state, 1'000'000'000);
}

void BM_ReferenceScanOfDueTimes(benchmark::State& state) {
    std::vector<std::int64_t> due(kTimers, 1'000'000'000);
    std::int64_t now = 0, hits = 0;
    for (auto _ : state) {
        ++now;
        for (auto t : due) hits += now >= t;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kTimers);
}

}  // namespace

BENCHMARK(BM_TimerTickAllDue);
BENCHMARK(BM_TimerTickNoneDue);
BENCHMARK(BM_ReferenceScanOfDueTimes);
BENCHMARK_MAIN();
