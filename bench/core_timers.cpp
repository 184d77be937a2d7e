// Timer ticks with 10,000 live timers, each against a reference measured in the same run: a plain scan of
// 10,000 due times for the tick with none due; for the tick with 100 due, firing 100 timers directly
// (their callbacks as a timer runs them: the work the tick cannot skip) and the 100 bare callbacks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "BenchRatio.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

constexpr int kTimers = 10'000;
constexpr int kDue = 100;

class Ticking {
public:
    Ticking() {
        engine::Clock::main().useManualTime(0);
        manager_ = world_.createObject("GameManager")->AddComponent<game::TimerManager>();
        game::TimerManager::tmmPopAll();
    }
    ~Ticking() { game::TimerManager::tmmPopAll(); }
    void tick() {
        engine::Clock::main().advanceMilliseconds(1);
        manager_->Update();
    }

private:
    engine::Engine world_;
    game::TimerManager* manager_ = nullptr;
};

// delay 0 with a callback that does not count: every timer fires on every tick and stays.
void BM_TimerTickAllDue(benchmark::State& state) {
    Ticking ticking;
    std::int64_t fired = 0;
    for (int i = 0; i < kTimers; ++i)
        game::Timer::create(
            0, [&fired] { return ++fired, false; }, 1);
    for (auto _ : state) ticking.tick();
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * kTimers);
}

double scanSeconds() {
    std::vector<std::int64_t> due(kTimers, 1'000'000'000);
    std::int64_t now = 0, hits = 0;
    return bench::secondsPerCall(
        [&] {
            ++now;
            for (auto t : due) hits += now >= t;
            benchmark::DoNotOptimize(hits);
        },
        2000);
}

// None due: the tick should cost far less than looking at every timer once.
void BM_TimerTickNoneDue(benchmark::State& state) {
    const double scan = scanSeconds();
    Ticking ticking;
    for (int i = 0; i < kTimers; ++i)
        game::Timer::create(
            1'000'000'000, [] { return false; }, 1);
    for (auto _ : state) ticking.tick();
    state.counters["scan_us"] = scan * 1e6;
    bench::reportRatio(state, "ratio_to_scan", scan);
}

// 100 of the 10,000 fall due on each tick: a period of 100 ms, started in 100 groups a millisecond apart.
// The references fire 100 other timers of 10,000 (or call 100 of 10,000 bare callbacks) per round, so
// that they touch as much memory as the tick does.
void BM_TimerTickHundredDue(benchmark::State& state) {
    std::int64_t fired = 0;
    auto callback = [&fired] { return ++fired, true; };
    double firings = 0, callbacks = 0;
    {
        Ticking ticking;
        std::vector<std::shared_ptr<game::Timer>> alone;
        for (int i = 0; i < kTimers; ++i) {
            alone.push_back(game::Timer::create(0, callback, 0));
            game::TimerManager::tmmPopTimer(alone.back());  // fired by hand below, not ticked
        }
        std::size_t next = 0;
        firings = bench::secondsPerCall(
            [&] {
                engine::Clock::main().advanceMilliseconds(1);
                const std::int64_t now = engine::Clock::main().utcMilliseconds();
                for (int i = 0; i < kDue; ++i, next = (next + 1) % alone.size()) alone[next]->timUpdate(now);
            },
            2000);
        std::vector<game::CallbackRetBool> bare;
        for (int i = 0; i < kTimers; ++i) bare.emplace_back(callback);
        callbacks = bench::secondsPerCall(
            [&] {
                for (int i = 0; i < kDue; ++i, next = (next + 1) % bare.size())
                    benchmark::DoNotOptimize(bare[next]());
            },
            2000);
    }
    Ticking ticking;
    for (int group = 0; group < kTimers / kDue; ++group) {
        for (int i = 0; i < kDue; ++i) game::Timer::create(100, callback, 0);
        engine::Clock::main().advanceMilliseconds(1);
    }
    for (int i = 0; i < 200; ++i) ticking.tick();
    const std::int64_t before = fired;
    for (auto _ : state) ticking.tick();
    state.counters["due_per_tick"] = static_cast<double>(fired - before) /
                                     static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["firings_us"] = firings * 1e6;
    bench::reportRatio(state, "ratio_to_firings", firings);
    bench::reportRatio(state, "ratio_to_callbacks", callbacks);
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
BENCHMARK(BM_TimerTickHundredDue);
BENCHMARK(BM_ReferenceScanOfDueTimes);
BENCHMARK_MAIN();
