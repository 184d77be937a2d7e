/*
 * Tests the timer manager on a hand-driven clock. Timer::create registers a timer, advanceAndTick
 * moves the clock and steps the engine, and the manager then walks its list in creation order and
 * fires what is due. Callbacks append a time or a letter to a vector, which the test compares with
 * the expected sequence. Many cases depend on list positions, so the order in which a test creates
 * its timers is part of the case.
 */
#include "core/TimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Logger.h"
#include "core/Timer.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace game {
namespace {

// Each test starts its clock here, and elapsed() subtracts it, so expected times read as small
// offsets.
constexpr std::int64_t kStart = 1'800'000'000'000;

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        // The clock is fixed before the engine exists, so no timer is ever scheduled against real
        // time.
        engine::Clock::main().useManualTime(kStart);
        world = std::make_unique<engine::Engine>();
        manager = world->createObject("GameManager")->AddComponent<TimerManager>();
        TimerManager::tmmPopAll();
    }
    void TearDown() override {
        // Callbacks refer to locals of the finished test, so no timer may stay listed after it.
        TimerManager::tmmPopAll();
        world.reset();
    }

    std::int64_t elapsed() const { return engine::Clock::main().utcMilliseconds() - kStart; }
    // The clock has to move before the step, because a tick at an unchanged time does no work.
    void advanceAndTick(std::int64_t ms) {
        engine::Clock::main().advanceMilliseconds(ms);
        world->step();
    }
    // Creates a timer that records the elapsed time of each firing and answers with `result`.
    std::uint32_t recording(
        std::vector<std::int64_t>& fired, std::int64_t delay, int loops,
        std::function<bool()> result = [] { return true; }) {
        // The callback keeps a reference to `fired`, so that vector must live for as long as the
        // timer can fire.
        return Timer::create(
                   delay,
                   [this, &fired, result] {
                       fired.push_back(elapsed());
                       return result();
                   },
                   loops)
            ->timerId;
    }

    std::unique_ptr<engine::Engine> world;
    // Owned by the world, so it is valid only until TearDown resets it.
    TimerManager* manager = nullptr;
};

TEST_F(TimerManagerTest, RepeatsMeasureTheDelayFromTheFrameThatFired) {
    std::vector<std::int64_t> fired;
    const auto id = recording(fired, 1000, 3);
    // Due at 1000, the first firing lands on frame 3 at 1125. The next are due at 2125 and 3250
    // and land at 2250 and 3375. Frame 12 at 4500 would show a fourth firing if the limit of 3 did
    // not hold.
    for (int frame = 0; frame < 12; ++frame) advanceAndTick(375);
    // Each next firing is due 1000 ms after the clock at the previous one, so frames quantise it.
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1125, 2250, 3375}));
    EXPECT_EQ(TimerManager::_ttmGetTimer(id), nullptr);
    EXPECT_EQ(manager->curTimerCount(), 0);
}

TEST_F(TimerManagerTest, OnlyFiringsWhoseCallbackAnswersTrueCount) {
    std::vector<std::int64_t> fired;
    int calls = 0;
    const auto id = recording(fired, 1000, 1, [&calls] { return ++calls == 3; });
    // Fetched while still listed, since a lookup by id finds nothing once the timer has ended.
    auto timer = TimerManager::_ttmGetTimer(id);
    for (int frame = 0; frame < 5; ++frame) advanceAndTick(1000);
    // The answers are false, false, true, so the limit of 1 is reached at the third firing and the
    // last two frames add nothing.
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1000, 2000, 3000}));
    EXPECT_FALSE(timer->isValid);
    EXPECT_EQ(timer->hasLoopTimes, 1);
    EXPECT_EQ(TimerManager::_ttmGetTimer(id), nullptr);
}

TEST_F(TimerManagerTest, LimitOfZeroOrLessNeverEnds) {
    for (int loops : {0, -1}) {
        std::vector<std::int64_t> fired;
        const auto id = recording(fired, 0, loops);
        for (int frame = 0; frame < 20; ++frame) advanceAndTick(1);
        EXPECT_EQ(fired.size(), 20u) << loops;
        ASSERT_NE(TimerManager::_ttmGetTimer(id), nullptr);
        EXPECT_EQ(TimerManager::_ttmGetTimer(id)->hasLoopTimes, 20);
        // This timer never ends by itself and refers to this pass's vector, so it must go before
        // the vector does.
        TimerManager::tmmPopTimer(id);
    }
}

TEST_F(TimerManagerTest, TimerWithoutCallbackCountsEveryFiring) {
    // A null callback counts as if it had answered true, so firings at 10 and 20 reach the limit
    // of 2.
    auto timer = Timer::create(10, nullptr, 2);
    advanceAndTick(10);
    advanceAndTick(10);
    EXPECT_FALSE(timer->isValid);
    EXPECT_EQ(timer->hasLoopTimes, 2);
}

TEST_F(TimerManagerTest, NoWorkWhileTheClockStandsStill) {
    std::vector<std::int64_t> fired;
    recording(fired, 0, 0);
    advanceAndTick(5);
    // Neither this direct call nor the step after it moves the clock, so even a zero-delay timer
    // stays at one firing.
    manager->Update();
    world->step();
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerManagerTest, RemovalDuringATickSkipsTheNextTimerOnce) {
    std::vector<char> order;
    // Builds a callback that notes its letter and answers `counts`, which decides whether the
    // firing uses up the limit.
    auto visit = [&order](char name, bool counts) {
        return [&order, name, counts] {
            order.push_back(name);
            return counts;
        };
    };
    Timer::create(0, visit('A', true), 1);   // reaches its limit and leaves the list
    Timer::create(0, visit('B', false), 0);  // shifts into A's place and is passed over
    Timer::create(0, visit('C', false), 0);
    advanceAndTick(1);
    // The walk goes by position: A leaves place 0, B moves into it, and the walk continues at
    // place 1, which is now C.
    EXPECT_EQ(order, (std::vector<char>{'A', 'C'}));
    order.clear();
    advanceAndTick(1);
    EXPECT_EQ(order, (std::vector<char>{'B', 'C'}));
}

TEST_F(TimerManagerTest, RemovingALaterTimerSkipsNothing) {
    std::vector<char> order;
    // Captured by reference, because the id exists only after the third timer is created and is
    // read at the tick.
    std::uint32_t cId = 0;
    Timer::create(
        0,
        [&] {
            order.push_back('A');
            // C stands behind the walk's place, so its removal shifts nothing that is still to be
            // visited and B runs as usual.
            TimerManager::tmmPopTimer(cId);
            return false;
        },
        0);
    Timer::create(
        0, [&] { return order.push_back('B'), false; }, 0);
    cId = Timer::create(
              0, [&] { return order.push_back('C'), false; }, 0)
              ->timerId;
    advanceAndTick(1);
    EXPECT_EQ(order, (std::vector<char>{'A', 'B'}));
}

// The tick visits only the due timers, but it passes over what a walk of the whole list would: a removal
// before the walk's place skips the next timer even when that one was not due.
TEST_F(TimerManagerTest, RemovalBeforeTheWalkSkipsTheNextTimerDueOrNot) {
    struct Case {
        const char* name;
        bool notDueBetween;  // a timer that is not due stands between the remover and the last one
        std::vector<char> firstTick;
    };
    const Case cases[] = {{"the next is due", false, {'A'}}, {"the next is not due", true, {'A', 'B'}}};
    for (const Case& c : cases) {
        // Timers of the previous case would otherwise shift the list positions this case relies
        // on.
        TimerManager::tmmPopAll();
        std::vector<char> order;
        const auto early = Timer::create(1000, nullptr, 0)->timerId;
        bool removed = false;
        Timer::create(
            0,
            [&] {
                order.push_back('A');
                // With the list early, A, B the walk is at place 1. Removing place 0 moves B to
                // place 1 while the walk goes on to place 2, so B is missed. With a timer that is
                // not due between A and B, that one is passed over instead and B fires.
                if (!removed) TimerManager::tmmPopTimer(early);
                removed = true;
                return false;
            },
            0);
        if (c.notDueBetween) Timer::create(1000, nullptr, 0);
        Timer::create(
            0, [&] { return order.push_back('B'), false; }, 0);
        advanceAndTick(1);
        EXPECT_EQ(order, c.firstTick) << c.name;
        order.clear();
        advanceAndTick(1);
        EXPECT_EQ(order, (std::vector<char>{'A', 'B'})) << c.name;
    }
}

TEST_F(TimerManagerTest, ResumeOrResetInATickFiresThereOnlyAheadOfTheWalk) {
    std::vector<char> order;
    auto named = [&order](char name) { return [&order, name] { return order.push_back(name), false; }; };
    // The list order is P, R, A, N. A runs at place 2, so P and R lie behind the walk and N ahead
    // of it.
    const auto behind = Timer::create(1000, named('P'), 0)->timerId;
    const auto reset = Timer::create(1000, named('R'), 0)->timerId;
    std::uint32_t ahead = 0;
    bool once = false;
    Timer::create(
        0,
        [&] {
            order.push_back('A');
            if (!once) {
                // Resuming or resetting makes all three due at once. Only N is still ahead, so it
                // fires in this tick and P and R wait for the next. N is then not due again for
                // 1000 ms, which is why the second tick gives P, R, A.
                TimerManager::tmmTimerActiveState(behind, true);
                TimerManager::tmmTimerActiveState(ahead, true);
                TimerManager::tmmTimerReset(reset, false);
            }
            once = true;
            return false;
        },
        0);
    ahead = Timer::create(1000, named('N'), 0)->timerId;
    TimerManager::tmmTimerActiveState(behind, false);
    TimerManager::tmmTimerActiveState(ahead, false);
    advanceAndTick(1);
    EXPECT_EQ(order, (std::vector<char>{'A', 'N'}));
    order.clear();
    advanceAndTick(1);
    EXPECT_EQ(order, (std::vector<char>{'P', 'R', 'A'}));
}

// Due times far beyond the next few seconds and big steps of the clock: each timer first fires at the
// first tick not before its due time (limit 0, so no removal passes over a timer).
TEST_F(TimerManagerTest, LongDelaysAndJumpsOfTheClock) {
    const std::int64_t delays[] = {1, 4095, 4096, 4097, 10'000, 100'000};
    std::vector<std::vector<std::int64_t>> fired(std::size(delays));
    for (std::size_t i = 0; i < std::size(delays); ++i) recording(fired[i], delays[i], 0);
    for (int frame = 0; frame < 40; ++frame) advanceAndTick(700);
    advanceAndTick(100'000);
    // Steps of 700 fire delay 1 at 700, the three delays around 4096 at 4200, and 10'000 at
    // 10'500. After 40 steps the clock is at 28'000, so the jump brings the last one to 128'000.
    const std::int64_t expected[] = {700, 4200, 4200, 4200, 10'500, 128'000};
    for (std::size_t i = 0; i < std::size(delays); ++i) {
        ASSERT_FALSE(fired[i].empty()) << delays[i];
        EXPECT_EQ(fired[i].front(), expected[i]) << delays[i];
    }
    TimerManager::tmmPopAll();

    // The device's clock goes back 5 s: a timer due 1 s after the old time waits for it.
    std::vector<std::int64_t> later;
    recording(later, 1000, 1);
    const std::int64_t now = engine::Clock::main().utcMilliseconds();
    // The due time is absolute and does not move with the clock. Five steps of 1000 only return to
    // the old time, and the sixth reaches the due time.
    engine::Clock::main().useManualTime(now - 5000);
    for (int frame = 0; frame < 5; ++frame) {
        engine::Clock::main().advanceMilliseconds(1000);
        manager->Update();
    }
    EXPECT_TRUE(later.empty());
    engine::Clock::main().advanceMilliseconds(1000);
    manager->Update();
    EXPECT_EQ(later.size(), 1u);
}

TEST_F(TimerManagerTest, TimerCreatedInATickRunsInThatTickOnlyWhenAlreadyDue) {
    std::vector<std::int64_t> zeroDelay, laterDelay;
    bool created = false;
    Timer::create(
        0,
        [&] {
            if (!created) {
                created = true;
                // Added at the end of the list while the walk is running: the zero delay is due at
                // 1, which is now, so it fires in this tick. The delay of 1 is due at 2 and waits.
                recording(zeroDelay, 0, 1);
                recording(laterDelay, 1, 1);
            }
            return false;
        },
        0);
    advanceAndTick(1);
    EXPECT_EQ(zeroDelay, (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(laterDelay.empty());
    advanceAndTick(1);
    EXPECT_EQ(laterDelay, (std::vector<std::int64_t>{2}));
}

TEST_F(TimerManagerTest, CallbacksMayRemoveTheirOwnOrAllTimers) {
    std::vector<char> order;
    std::uint32_t selfId = 0;
    selfId = Timer::create(
                 0,
                 [&] {
                     order.push_back('S');
                     TimerManager::tmmPopTimer(selfId);
                     return true;
                 },
                 5)
                 ->timerId;
    Timer::create(
        0,
        [&] {
            order.push_back('P');
            TimerManager::tmmPopAll();
            return true;
        },
        5);
    Timer::create(
        0, [&] { return order.push_back('X'), true; }, 5);
    advanceAndTick(1);  // S leaves and P is skipped; the second tick reaches P, which ends the walk
    advanceAndTick(1);
    // Nothing is listed any more, so this tick adds no letter.
    advanceAndTick(1);
    EXPECT_EQ(order, (std::vector<char>{'S', 'X', 'P'}));
    // Three were created and S was removed by id, which leaves 2.
    EXPECT_EQ(manager->curTimerCount(), 2);  // popping all leaves the count as it was
}

TEST_F(TimerManagerTest, CallbackErrorEndsTheTick) {
    std::vector<char> order;
    Timer::create(
        0, []() -> bool { throw std::runtime_error("boom"); }, 1);
    Timer::create(
        0, [&] { return order.push_back('B'), true; }, 1);
    engine::Clock::main().advanceMilliseconds(1);
    // Called directly so that the exception reaches the test instead of the frame loop.
    EXPECT_THROW(manager->Update(), std::runtime_error);
    EXPECT_TRUE(order.empty());

    engine::LogCapture capture;  // in the frame loop the error is the engine's to log
    // The failed firing did not remove its timer, so it throws again here and B is still not
    // reached.
    advanceAndTick(1);
    EXPECT_TRUE(capture.contains("boom"));
    EXPECT_TRUE(order.empty());
}

TEST_F(TimerManagerTest, PauseAndResume) {
    std::vector<std::int64_t> fired;
    const auto id = recording(fired, 5000, 0);
    EXPECT_TRUE(TimerManager::tmmTimerActiveState(id, false));
    // The result says whether the state changed, so pausing a paused timer gives false.
    EXPECT_FALSE(TimerManager::tmmTimerActiveState(id, false));
    for (int frame = 0; frame < 10; ++frame) advanceAndTick(1000);
    EXPECT_TRUE(fired.empty());

    EXPECT_TRUE(TimerManager::tmmTimerActiveState(id, true));
    EXPECT_FALSE(TimerManager::tmmTimerActiveState(id, true));
    advanceAndTick(16);  // due at once after the resume, then the full delay again
    advanceAndTick(4999);
    advanceAndTick(1);
    // The resumed timer fires at 10016 and is next due at 15016. The tick at 15015 is 1 ms early
    // and gives nothing.
    EXPECT_EQ(fired, (std::vector<std::int64_t>{10016, 15016}));
}

TEST_F(TimerManagerTest, PausedIdsOutliveTheirTimersAndIdsAreNeverReused) {
    const auto first = Timer::create(100, nullptr, 1)->timerId;
    EXPECT_TRUE(TimerManager::tmmTimerActiveState(first, false));
    const auto unknown = first + 1000;
    EXPECT_TRUE(TimerManager::tmmTimerActiveState(unknown, false));  // recorded even without a timer

    TimerManager::tmmPopAll();
    EXPECT_FALSE(TimerManager::tmmTimerActiveState(first, false));  // still paused
    const auto next = Timer::create(100, nullptr, 1)->timerId;
    EXPECT_EQ(next, first + 1);
    EXPECT_EQ(Timer::g_timerId, next);

    // Popping all timers does not clear paused ids, so the test resumes both rather than leave
    // them recorded.
    EXPECT_TRUE(TimerManager::tmmTimerActiveState(first, true));
    EXPECT_TRUE(TimerManager::tmmTimerActiveState(unknown, true));
}

TEST_F(TimerManagerTest, ResetMakesDueOrLeavesTheSchedule) {
    std::vector<std::int64_t> fired;
    const auto id = recording(fired, 1000, 0);
    advanceAndTick(300);
    // With true the timer does not become due, and the tick at 600 stays silent. With false it is
    // due at once and fires at 601, well before its first due time of 1000.
    TimerManager::tmmTimerReset(id, true);
    advanceAndTick(300);
    EXPECT_TRUE(fired.empty());
    TimerManager::tmmTimerReset(id, false);
    advanceAndTick(1);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{601}));
    TimerManager::tmmTimerReset(id + 999, false);  // no such timer: nothing happens
}

TEST_F(TimerManagerTest, RemovalByIdOrObjectLeavesTheTimerValid) {
    auto byObject = Timer::create(0, nullptr, 3);
    auto byId = Timer::create(0, nullptr, 3);
    EXPECT_EQ(manager->curTimerCount(), 2);
    TimerManager::tmmPopTimer(byObject);
    TimerManager::tmmPopTimer(byId->timerId);
    // An unknown id is ignored and must not lower the count, which stays at 0 after the two real
    // removals.
    TimerManager::tmmPopTimer(byId->timerId + 999);
    EXPECT_EQ(manager->curTimerCount(), 0);
    advanceAndTick(1);
    // Removal only takes a timer off the list. It is not marked as ended and fires no more, so its
    // loop count stays 0.
    EXPECT_TRUE(byObject->isValid);
    EXPECT_EQ(byId->hasLoopTimes, 0);
}

TEST_F(TimerManagerTest, LoggingTimerReportsEveryCheck) {
    engine::LogCapture capture;
    Logger::logEnable = true;
    // The last argument turns on a log line for each check, so one appears at 10 although the
    // timer is due only at 50.
    Timer::create(50, nullptr, 1, true);
    advanceAndTick(10);
    Logger::logEnable = false;
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].message,
              "<color=white>delay time = 50 curTickTime = " + std::to_string(kStart + 10) +
                  " triggerTime_ = " + std::to_string(kStart + 50) + "</color>");
}

}  // namespace
}  // namespace game
