/*
 * Draws uniform integers from one generator; no distribution outlives a call, so seed() alone
 * fixes the sequence.
 */
#include "engine/Random.h"

namespace engine {

Random::Random(Engine&) : generator_(std::random_device{}()) {}

std::int32_t Random::between(std::int32_t low, std::int32_t high) {
    if (high < low) return low;
    return std::uniform_int_distribution<std::int32_t>(low, high)(generator_);
}

}  // namespace engine
