// Lookups of the game-data tables that callers make with ids far from any row: the season tier below a
// large id must come from a search of the stored ids, not from a walk down one id at a time.
#include <benchmark/benchmark.h>

#include <string>

#include <boost/json.hpp>

#include "data/DataScore.h"

namespace {

game::DataScore& tiers() {
    static game::DataScore table = [] {
        game::DataScore t;
        boost::json::object rows;
        for (int n = 10001; n <= 10003; ++n) {
            const std::string id = std::to_string(n);
            rows[id] = {{"id", id},
                        {"min", (n - 10001) * 100},
                        {"max", (n - 10000) * 100 - 1},
                        {"name", "n"},
                        {"desp", "d"},
                        {"icon", "i"},
                        {"step_icon", "s"},
                        {"num", "1"},
                        {"termpkreward", 0},
                        {"scorereward", ""},
                        {"dayreward", ""}};
        }
        t.jsdInit("score", rows);
        return t;
    }();
    return table;
}

void BM_ScoreGet_FarAboveTheTiers(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tiers().ScoreGet("2000000000"));
}
BENCHMARK(BM_ScoreGet_FarAboveTheTiers);

void BM_ScoreGet_Stored(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tiers().ScoreGet("10002"));
}
BENCHMARK(BM_ScoreGet_Stored);

}  // namespace

BENCHMARK_MAIN();
