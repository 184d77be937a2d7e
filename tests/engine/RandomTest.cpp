/*
 * Checks that a reseeded generator repeats its draws inside inclusive bounds, and that a nested
 * engine's draws leave the outer engine's sequence alone.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"

using RandomTest = EngineTest;

TEST_F(RandomTest, OneSeedGivesOneSequenceWithinTheBounds) {
    auto& random = engine::Random::current();
    const auto draws = [&] {
        std::vector<std::int32_t> out;
        for (int i = 0; i < 50; ++i) out.push_back(random.between(1, 6));
        return out;
    };
    random.seed(42);
    const auto first = draws();
    random.seed(42);
    EXPECT_EQ(draws(), first);
    for (auto d : first) {
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 6);
    }
    EXPECT_EQ(random.between(5, 5), 5);
    EXPECT_EQ(random.between(5, 4), 5);  // an empty range gives its low end
    // below excludes its argument, so 1 leaves just 0, while 0 leaves nothing and still gives 0.
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(1), 0);
}

TEST_F(RandomTest, EachEngineHasItsOwnGenerator) {
    auto& outer = world->facility<engine::Random>();
    outer.seed(7);
    const auto expected = outer.between(0, 1000000);
    // Reseeding rewinds the outer sequence, so its next draw must be the expected one again unless
    // the inner engine's seed and draw reach the same generator.
    outer.seed(7);
    {
        engine::Clock clock;
        engine::Engine inner(clock);
        engine::Random::current().seed(1);
        engine::Random::current().between(0, 1000000);
    }
    EXPECT_EQ(outer.between(0, 1000000), expected);
}
