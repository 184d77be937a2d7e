#pragma once
#include <cstdint>
#include <random>

#include "engine/Engine.h"

namespace engine {

// The engine's random numbers: one generator per engine, seeded from the system at creation; `seed`
// makes the draws repeatable (tests, replays).
class Random : public Facility {
public:
    explicit Random(Engine& engine);

    static Random& current() { return Engine::current().facility<Random>(); }

    void seed(std::uint64_t value) { generator_.seed(value); }
    // A uniform integer in [low, high]; low when high < low.
    std::int32_t between(std::int32_t low, std::int32_t high);
    // A uniform integer in [0, n); 0 when n <= 0.
    std::int32_t below(std::int32_t n) { return n <= 0 ? 0 : between(0, n - 1); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
