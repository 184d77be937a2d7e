/*
 * Drives coroutines through simulated frames and checks when they resume, what they can wait for
 * and what ends them. StartCoroutine runs a body at once up to its first unfinished wait; later
 * progress happens inside frame(), which the tests call by hand, often with a chosen step. Bodies
 * report through references to locals or through the journal, so those must outlive the routines.
 * Several tests end by requiring the world's routine count to be back at zero.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/AsyncOperation.h"
#include "engine/Routine.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// The journal pointer stays null in tests that don't look at frame order, which keeps LateUpdate
// silent.
struct Host : Component {
    Journal* journal = nullptr;
    void LateUpdate() override {
        if (journal) journal->push_back("late");
    }
};

struct Flag : AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
};

}  // namespace

TEST_F(EngineTest, DelayResumesOnTheFirstFrameThatReachesIt) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    struct Case {
        double step;
        double resumedAt;
    };
    for (const Case& k : {Case{0.2, 0.6}, Case{0.1, 0.5}, Case{0.05, 0.5}, Case{0.3, 0.6}}) {
        const double start = now();
        double resumed = -1;
        // The lambda captures nothing and takes its data as a parameter: a coroutine keeps its
        // parameters in its own frame, while captures stay in the lambda object, which dies at the
        // end of this statement, before the routine resumes.
        host->StartCoroutine([](double& out) -> Routine {
            co_await WaitForSeconds{0.5};
            out = Clock::main().time();
        }(resumed));
        while (resumed < 0) {
            frame(k.step);
            if (resumed < 0) {
                // A routine still waiting must be short of 0.5 by more than 1e-9, so a sum of
                // steps that rounds to just under 0.5 has to count as reached. Steps of 0.2 pass
                // 0.4 and resume at 0.6.
                EXPECT_LT(now() - start, 0.5 - 1e-9) << "step " << k.step;
            }
        }
        EXPECT_NEAR(resumed - start, k.resumedAt, 1e-9) << "step " << k.step;
    }
}

TEST_F(EngineTest, RoutinesResumeAtTheirPointsOfTheFrame) {
    Journal& j = journal;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->journal = &j;
    host->StartCoroutine([](Journal& j) -> Routine {
        j.push_back("started");
        co_await NextFrame{};
        j.push_back("next frame");
        co_await WaitForEndOfFrame{};
        j.push_back("end of frame");
        co_await WaitForFixedUpdate{};
        j.push_back("fixed");
        co_await nullptr;
        j.push_back("done");
    }(j));
    EXPECT_EQ(j, (Journal{"started"}));
    // The first frame adds "next frame", "late" and "end of frame"; the second only "late"; the
    // third, long enough for a fixed step, "fixed" and "late"; the fourth "done" and "late".
    // Awaiting nullptr thus waits for the next frame even when reached during a fixed step.
    frame(0.001);
    frame(0.001);  // no fixed step this frame
    frame(0.02);
    frame(0.001);
    EXPECT_EQ(j, (Journal{"started", "next frame", "late", "end of frame", "late", "fixed", "late", "done",
                          "late"}));
}

TEST_F(EngineTest, RoutinesWaitForConditionsOperationsAndOtherRoutines) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool gate = false;
    auto op = std::make_shared<Flag>();
    Journal& j = journal;
    RoutineHandle inner = host->StartCoroutine([](bool& gate, Journal& j) -> Routine {
        co_await WaitUntil{[&] { return gate; }};
        j.push_back("gate open");
    }(gate, j));
    host->StartCoroutine([](RoutineHandle inner, std::shared_ptr<Flag> op, Journal& j) -> Routine {
        co_await inner;
        j.push_back("inner finished");
        co_await std::shared_ptr<AsyncOperation>(op);
        j.push_back("operation done");
        co_await []() -> Routine { co_await NextFrame{}; }();
        j.push_back("nested done");
    }(inner, op, j));
    frame();
    frame();
    EXPECT_TRUE(j.empty());
    gate = true;
    frame();
    EXPECT_EQ(j, (Journal{"gate open", "inner finished"}));  // the waiter resumes in the same frame
    EXPECT_TRUE(inner.isDone());
    // The nested routine starts in the frame that sees the operation done and waits one frame
    // itself, so "nested done" needs a further frame.
    op->done = true;
    frame();
    EXPECT_EQ(j.back(), "operation done");
    frame();
    EXPECT_EQ(j.back(), "nested done");
}

TEST_F(EngineTest, RealtimeDelayIgnoresTimeScale) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int game = 0, real = 0;
    host->StartCoroutine([](int& n) -> Routine {
        co_await WaitForSeconds{1};
        ++n;
    }(game));
    host->StartCoroutine([](int& n) -> Routine {
        co_await WaitForSecondsRealtime{1};
        ++n;
    }(real));
    Clock::main().setTimeScale(0);
    // Five frames of 0.25 make 1.25 unscaled seconds, enough for the realtime wait, while scaled
    // time stands still.
    for (int i = 0; i < 5; ++i) frame(0.25);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(EngineTest, RoutinesStopWithTheirOwnerOrByHandle) {
    GameObject* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    int ticks[4] = {};
    auto loop = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    RoutineHandle stopped = host->StartCoroutine(loop(ticks[0]));
    host->StartCoroutine(loop(ticks[1]));
    frame();
    host->StopCoroutine(stopped);
    EXPECT_TRUE(stopped.isDone());
    frame();
    // Each loop ticks once at its start and once per frame: 1, then 2 after the first frame. Only
    // the loop that was not stopped gets its third tick.
    EXPECT_EQ(ticks[0], 2);
    EXPECT_EQ(ticks[1], 3);

    // Deactivating the object stops its routines, and none can start while it is inactive.
    go->SetActive(false);
    frame();
    EXPECT_EQ(ticks[1], 3);
    LogCapture log;
    EXPECT_FALSE(host->StartCoroutine(loop(ticks[2])));
    EXPECT_TRUE(log.contains("inactive"));
    // Calling loop only builds the routine; its body does not run until StartCoroutine accepts it,
    // so a refused one never ticks.
    EXPECT_EQ(ticks[2], 0);

    // Destroying the object stops them after the end of that frame.
    go->SetActive(true);
    host->StartCoroutine(loop(ticks[3]));
    Object::Destroy(go);
    frame();
    const int seen = ticks[3];
    frame();
    EXPECT_EQ(ticks[3], seen);
    EXPECT_EQ(world->routines().count(), 0u);
}

TEST_F(EngineTest, RoutineStoppingItselfAndFailing) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int after = 0;
    host->StartCoroutine([](Host* h, int& after) -> Routine {
        // The routine is running while it is being stopped, so it goes on to its next await and is
        // not resumed from there.
        h->StopAllCoroutines();
        co_await NextFrame{};
        ++after;
    }(host, after));
    host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }());
    LogCapture log;
    frame();
    frame();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(log.contains("routine broke"));
    EXPECT_EQ(world->routines().count(), 0u);
}

TEST_F(EngineTest, StoppedRoutineGoesNoFurtherThanItsNextWaitEvenWhenThatIsReady) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    Flag finished;
    finished.done = true;
    int after = 0;
    // The nested routine destroys the owner; the outer one must not carry on past its await.
    host->StartCoroutine([](Host* h, int& after) -> Routine {
        co_await [](Host* h) -> Routine {
            Object::DestroyImmediate(h->gameObject());
            co_return;
        }(h);
        ++after;
    }(host, after));
    // The first host was destroyed along with its object, so the pointer must be replaced before
    // it is used again.
    host = GameObject::Create("h2")->AddComponent<Host>();
    host->StartCoroutine([](Host* h, const Flag& finished, int& after) -> Routine {
        h->StopAllCoroutines();
        co_await WaitUntil{[] { return true; }};
        co_await finished;
        ++after;
    }(host, finished, after));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world->routines().count(), 0u);
}

TEST_F(EngineTest, ConditionThatThrowsAnythingEndsOnlyItsRoutine) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int calls = 0;
    host->StartCoroutine([](int& calls) -> Routine {
        co_await WaitUntil{[&calls]() -> bool {
            // An int is not a std::exception, so only a handler for any type can keep it from
            // leaving frame(). The first call returns false so that the routine is already waiting
            // when the second one throws.
            if (++calls > 1) throw 42;
            return false;
        }};
    }(calls));
    LogCapture log;
    EXPECT_NO_THROW(frame());
    EXPECT_NO_THROW(frame());
    EXPECT_TRUE(log.contains("Routine condition failed"));
    EXPECT_EQ(world->routines().count(), 0u);
}
