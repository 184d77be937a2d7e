/*
 * Checks the values and the frame timing of tweens, from plain value tweens started through a
 * runner to ticking components and a spinning wheel. The fixture binds a runner to a host
 * component and builds tweens from 0 to 10 whose callback stores each value with its progress.
 * Tests set the length of every frame themselves, so the number of reports and their progress can
 * be worked out exactly.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "UiWorld.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/MFloatTween.h"
#include "ui/MTweenRunner.h"
#include "ui/RotationTween.h"
#include "ui/TweenVector3.h"
#include "ui/UITweenRunner.h"

namespace game {
namespace {

class TweenTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        host = world->createObject("Host")->AddComponent<engine::Component>();
        runner.Init(host);
    }
    MFloatTween tween(float duration) {
        MFloatTween t;
        t.m_StartValue = 0;
        t.m_TargetValue = 10;
        t.m_Duration = duration;
        t.AddOnChangedCallback([this](float v, float p) { reports.emplace_back(v, p); });
        return t;
    }
    engine::Component* host = nullptr;
    MTweenRunner<MFloatTween> runner;
    std::vector<std::pair<float, float>> reports;
};

TEST_F(TweenTest, ZeroDurationReportsTheTargetOnceAtOnce) {
    // Nothing waits for a frame here: the target is reported with progress 1 inside the call, and
    // the next frame adds nothing.
    runner.StartTween(tween(0));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(10.0f, 1.0f));
    frame();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(TweenTest, PositiveDurationStartsInTheStartFrameAndReportsOneTwice) {
    // This frame sets the frame time that the start below uses for its first report.
    frame(0.25);
    runner.StartTween(tween(1));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0].second, 0.25f);  // that frame's time over the duration
    // The four frames report 0.5, 0.75, 1 and a closing 1, which makes five with the report from
    // the start.
    for (int i = 0; i < 4; ++i) frame(0.25);
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[3], std::make_pair(10.0f, 1.0f));
    EXPECT_EQ(reports[4], std::make_pair(10.0f, 1.0f));
    frame(0.25);
    EXPECT_EQ(reports.size(), 5u);
}

TEST_F(TweenTest, InactiveHostJumpsToTheEndAndMissingHostWarns) {
    host->gameObject()->SetActive(false);
    // An inactive host gets no run over frames; the end value is reported at once and nothing is
    // left running.
    runner.StartTween(tween(1));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(10.0f, 1.0f));
    EXPECT_FALSE(runner.running());

    MTweenRunner<MFloatTween> unbound;
    // Without a host there is no report at all, not even the jump to the end.
    unbound.StartTween(tween(1));
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(TweenTest, SecondStartStopsTheFirstWithoutFinalReport) {
    frame(0.1);
    runner.StartTween(tween(1));
    // Both tweens write to the same list, so the second gets its own range. A value of 10 at
    // progress 1 could then come only from the first.
    auto other = tween(1);
    other.m_StartValue = 100;
    other.m_TargetValue = 200;
    runner.StartTween(other);
    // Two seconds of frames, twice the duration, so that the first tween would have ended had it
    // kept running.
    for (int i = 0; i < 20; ++i) frame(0.1);
    int finalsOfFirst = 0;
    for (auto& [v, p] : reports)
        if (p >= 1 && v == 10) ++finalsOfFirst;
    EXPECT_EQ(finalsOfFirst, 0);
    EXPECT_EQ(reports.back(), std::make_pair(200.0f, 1.0f));
}

TEST_F(TweenTest, VectorTweenInterpolatesComponentWiseAndCopiesShareListeners) {
    TweenVector3 v;
    v.m_StartVector3 = {0, 0, 0};
    v.m_TargetVector3 = {2, 4, -8};
    std::vector<glm::vec3> seen;
    v.AddOnChangedCallback([&](glm::vec3 value, float) { seen.push_back(value); });
    TweenVector3 copy = v;
    copy.TweenValue(0.5f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], glm::vec3(1, 2, -4));
    // Clearing the original also silences the copy made earlier, as both use one list of
    // listeners.
    v.RemoveAllCallback();
    copy.TweenValue(1);
    EXPECT_EQ(seen.size(), 1u);
}

// Keeps the progress of every tick, so a whole run can be compared as a list.
class TickCounter : public UITweenRunner {
public:
    std::vector<float> ticks;
    void TweenTick(float p) override { ticks.push_back(p); }
};

TEST_F(TweenTest, UITweenRunnerTicksOncePerFrameUntilTheEndOrLoops) {
    struct Case {
        float duration;
        bool loop;
        std::vector<float> expected;  // ticks over five frames of 0.25 s
    };
    // Play ticks in its own frame and four more frames follow. At 0.25 s each, a duration of 0.5 s
    // gives 0.5 and 1; a loop then begins again at 0.5, and a duration of zero gives no tick.
    const Case cases[] = {
        {0, false, {}},
        {0.5f, false, {0.5f, 1.0f}},
        {0.5f, true, {0.5f, 1.0f, 0.5f, 1.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        frame(0.25);
        auto* r = world->createObject("Runner")->AddComponent<TickCounter>();
        r->m_Duration = c.duration;
        r->m_Loop = c.loop;
        r->Play();
        for (int i = 0; i < 4; ++i) frame(0.25);
        EXPECT_EQ(r->ticks, c.expected) << c.duration << " " << c.loop;
        r->ticks.clear();
        r->Play();  // a finished run keeps its handle
        frame(0.25);
        if (!c.loop) {
            EXPECT_TRUE(r->ticks.empty());
        }
        // Stop gives up the handle, so the following Play starts a new run and ticks at once.
        r->Stop();
        r->ticks.clear();
        r->Play();
        if (c.duration > 0) {
            EXPECT_EQ(r->ticks.size(), 1u);
        }
        r->Stop();
    }
}

TEST_F(TweenTest, WheelSectorsRunDownwardFromTheTop) {
    auto* wheel = world->createObject("Wheel")->AddComponent<RotationTween>();
    // Eight sectors are 45 degrees each and count from 1 as the angle falls from 360. So 315 is
    // one sector down, number 2, and 180 is four down, number 5.
    wheel->Slipobjs.resize(8);
    wheel->Play();
    EXPECT_EQ(wheel->sectorIndex(0), 1);
    EXPECT_EQ(wheel->sectorIndex(359.9f), 1);
    EXPECT_EQ(wheel->sectorIndex(315), 2);
    EXPECT_EQ(wheel->sectorIndex(180), 5);
}

TEST_F(TweenTest, WheelStopsOnTheChosenSectorAndCallsBackOnce) {
    auto* wheel = world->createObject("Wheel")->AddComponent<RotationTween>();
    auto* plate = world->createObject("Plate");
    wheel->Plytrans = plate->transform();
    wheel->Slipobjs.resize(8);
    wheel->Maxspeed = 360;
    wheel->Minspeed = 20;
    wheel->missangle = 0.5f;
    int stops = 0;
    wheel->stopcallback = [&] { ++stops; };
    wheel->OnPlay(3);
    // The limit of 3000 frames, 60 seconds, ends the loop if the wheel never stops.
    for (int i = 0; i < 3000 && !wheel->isstop; ++i) frame(0.02);
    EXPECT_TRUE(wheel->isstop);
    EXPECT_EQ(stops, 1);
    // Sector 3 lies two sectors down from the top: 360 - 2 * 45 = 270.
    EXPECT_NEAR(plate->transform()->localEulerAngles().z, 270.0f, 0.01f);
}

}  // namespace
}  // namespace game
