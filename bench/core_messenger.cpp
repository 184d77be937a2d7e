// A broadcast to 100 listeners, against calling 100 plain std::function objects.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Messenger.h"

namespace {

constexpr int kListeners = 100;

void BM_MessengerBroadcast100(benchmark::State& state) {
    // Listeners are static state and the framework may run this function more than once; leftovers
    // would make a broadcast reach more than 100.
    game::Messenger::Cleanup();
    std::int64_t sum = 0;
    for (int i = 0; i < kListeners; ++i) {
        game::Messenger::AddListener(
            "EVT_BATTLE_BLOOD_UPDATE",
            game::Callback<std::int64_t, int>([&sum](std::int64_t id, int hp) { sum += id + hp; }));
    }
    std::int64_t id = 0;
    for (auto _ : state) game::Messenger::Broadcast("EVT_BATTLE_BLOOD_UPDATE", ++id, 3, false);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kListeners);
    // Each listener holds a reference to the local sum, so none may stay registered once this
    // function returns.
    game::Messenger::Cleanup();
}

void BM_ReferencePlainCalls100(benchmark::State& state) {
    std::int64_t sum = 0;
    // The fill constructor copies one closure 100 times, and the copies all add to the same sum:
    // the round with id 1 adds 100 * (1 + 3) = 400.
    std::vector<std::function<void(std::int64_t, int)>> listeners(
        kListeners, [&sum](std::int64_t id, int hp) { sum += id + hp; });
    std::int64_t id = 0;
    for (auto _ : state) {
        ++id;
        for (auto& l : listeners) l(id, 3);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kListeners);
}

}  // namespace

BENCHMARK(BM_MessengerBroadcast100);
BENCHMARK(BM_ReferencePlainCalls100);
BENCHMARK_MAIN();
