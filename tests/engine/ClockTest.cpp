#include <gtest/gtest.h>

#include <limits>

#include "engine/Clock.h"

TEST(Clock, ManualClockMovesOnlyWhenAdvanced) {
    engine::Clock clock;
    clock.useManualTime(1000);
    clock.beginFrame();
    EXPECT_EQ(clock.deltaTime(), 0.0);
    clock.advance(0.25);
    EXPECT_EQ(clock.utcMilliseconds(), 1250);
    clock.setTimeScale(2.0);
    clock.beginFrame();
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(clock.time(), 0.5);
    EXPECT_EQ(clock.frameCount(), 2);
}

TEST(Clock, FrameDeltaIsCappedAtMaximum) {
    engine::Clock clock;
    clock.useManualTime(0);
    clock.advance(5.0);
    clock.beginFrame();
    EXPECT_DOUBLE_EQ(clock.deltaTime(), clock.maximumDeltaTime());
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 5.0);
}

TEST(Clock, ManualMillisecondsDoNotDriftDownOnOddSteps) {
    engine::Clock clock;
    clock.useManualTime(0);
    for (int i = 0; i < 9; ++i) clock.advanceMilliseconds(400);
    EXPECT_EQ(clock.utcMilliseconds(), 3600);
}

TEST(Clock, TimeScaleThatIsNotANumberOrInfiniteIsIgnored) {
    // Game time that reached infinity would make the fixed-step catch-up loop run for ever.
    engine::Clock clock;
    clock.useManualTime(0);
    clock.setTimeScale(3.0);
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        clock.setTimeScale(bad);
        EXPECT_EQ(clock.timeScale(), 3.0);
    }
    clock.advance(0.1);
    clock.beginFrame();
    EXPECT_DOUBLE_EQ(clock.time(), 0.3);
}

TEST(Clock, FixedTimeIsCountedInWholeSteps) {
    engine::Clock clock;
    clock.useManualTime(0);
    clock.addFixedSteps(1'000'000);
    EXPECT_EQ(clock.fixedTime(), 20000.0);  // a sum of a million 0.02 s steps is off by about 1e-7 s
    // A new fixed delta keeps the time the steps so far covered.
    clock.setFixedDeltaTime(0.05);
    EXPECT_EQ(clock.fixedTime(), 20000.0);
    clock.addFixedSteps(2);
    EXPECT_DOUBLE_EQ(clock.fixedTime(), 20000.1);
    clock.advance(0.1);
    clock.beginFrame();
    EXPECT_EQ(clock.fixedStepsDue(), 0);  // the fixed time is far ahead of game time
    clock.reset();
    clock.advance(0.1);
    clock.beginFrame();
    EXPECT_EQ(clock.fixedStepsDue(), 2);  // 0.1 s in steps of 0.05 s, rounding error included
}
