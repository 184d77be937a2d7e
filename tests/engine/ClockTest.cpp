#include <gtest/gtest.h>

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
