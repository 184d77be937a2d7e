/*
 * Checks repeating timers: when they fire, how they are removed and how handles are numbered.
 * Callbacks run during a frame, so firing times are exact only to one frame.
 */
#include "engine/effects/EffectTimers.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"

using EffectTimersTest = EngineTest;

TEST_F(EffectTimersTest, TimersRepeatByTheirPeriodUntilRemovedAndHandlesCountFromOne) {
    auto& timers = engine::EffectTimers::current();
    std::vector<double> fast, slow;
    const int a = timers.AddTimer(0.25f, [&] { fast.push_back(world->clock().time()); });
    const int b = timers.AddTimer(0.5f, [&] { slow.push_back(world->clock().time()); });
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    for (int i = 0; i < 50; ++i) frame(0.02);  // 1 s
    EXPECT_EQ(fast.size(), 4u);
    ASSERT_EQ(slow.size(), 2u);
    // The tolerance is one 0.02 s frame plus a little for rounding.
    EXPECT_NEAR(slow[0], 0.5, 0.021);
    EXPECT_NEAR(slow[1], 1.0, 0.021);

    timers.RemoveTimer(a);
    timers.RemoveTimer(a);
    timers.RemoveTimer(99);  // unknown: ignored
    for (int i = 0; i < 25; ++i) frame(0.02);
    EXPECT_EQ(fast.size(), 4u);
    EXPECT_EQ(slow.size(), 3u);
    EXPECT_EQ(timers.AddTimer(1.0f, nullptr), 3) << "a handle is never handed out twice";
}

TEST_F(EffectTimersTest, ACallbackMayRemoveItselfAndALongFrameFiresOnce) {
    auto& timers = engine::EffectTimers::current();
    int calls = 0, handle = 0;
    // The lambda captures the handle by reference, because its value is known only after AddTimer
    // returns. The later frames give a removed timer ten chances to fire again.
    handle = timers.AddTimer(0.1f, [&] {
        if (++calls == 2) timers.RemoveTimer(handle);
    });
    frame(0.3);  // three periods in one frame
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 10; ++i) frame(0.1);
    EXPECT_EQ(calls, 2);
}
