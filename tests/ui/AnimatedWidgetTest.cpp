/*
 * Checks animated UI widgets by starting each with a call, advancing the test world in small fixed
 * frames and comparing what the widget then shows. Nothing waits on real time: 0.02 s per frame
 * turns frame counts into durations, so 50 frames make one second. Several tests depend on that
 * count, looking once before a motion may have ended and once after it must have.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "ui/GameObjectEventHelper.h"
#include "ui/ImageSP.h"
#include "ui/MutiCircleSlider.h"
#include "ui/Rotate.h"
#include "ui/SliderSP.h"
#include "ui/TextHelper.h"
#include "ui/TextSP.h"
#include "ui/TransRotation.h"
#include "ui/UITimeTick.h"

namespace game {
namespace {

class AnimatedWidgetTest : public UiWorld {
protected:
    // Puts the component on a new object named `name` and returns a plain pointer to it.
    template <class T>
    T* make(const char* name = "W") {
        return world->createObject(name)->AddComponent<T>();
    }
    // The distinct texts shown over `seconds` of fixed steps.
    std::vector<std::string> watch(engine::ui::Text* text, double seconds) {
        // The list starts with the text already on show, so `back()` is valid in the first
        // comparison and a text set by the starting call itself is kept. Repeats in a row collapse
        // into one, while a text that returns after another one is listed again.
        std::vector<std::string> shown{text->text()};
        for (double t = 0; t < seconds; t += 0.02) {
            frame(0.02);
            if (shown.back() != text->text()) shown.push_back(text->text());
        }
        return shown;
    }
};

// The goal is the first argument and the start the second. Rolling from 0 to 1234 settles
// thousands, hundreds, tens and units in turn: 1000, then 1100 and 1200, then 1210 to 1230, then
// 1231 to 1234. The first entry is already 1000, not 0, because the call takes the first step
// before a frame runs. Rolling down from 1234 to 0 drops the digits in the same order.
TEST_F(AnimatedWidgetTest, SteppedRollsChangeTheHighestDifferingDigitFirst) {
    auto* text = make<TextSP>();
    text->setStartToGoalValue(1234, 0, 3, "");
    EXPECT_EQ(watch(text, 1.2), (std::vector<std::string>{"1000", "1100", "1200", "1210", "1220", "1230",
                                                          "1231", "1232", "1233", "1234"}));
    EXPECT_TRUE(text->isOver);
    text->setStartToGoalValue(0, 1234, 3, "");
    EXPECT_EQ(watch(text, 1.2),
              (std::vector<std::string>{"234", "134", "34", "24", "14", "4", "3", "2", "1", "0"}));
    // With start and goal equal the text and its suffix appear at once, but `isOver`, left true by
    // the roll before, is back to false until a later step.
    text->setStartToGoalValue(5, 5, 3, " pts");
    EXPECT_EQ(text->text(), "5 pts");
    EXPECT_FALSE(text->isOver);
}

TEST_F(AnimatedWidgetTest, TimedRollsEndOnTheGoalAndReportOneStepLater) {
    auto* text = make<TextSP>();
    // Equal ends finish inside the call, so `isRunning` is already false, yet `isOver` needs one
    // more frame. The last argument goes in front of the colour tag.
    text->setStartToGoalValue2(0, 0, 1, "#FF0000FF", "x");
    EXPECT_EQ(text->text(), "x<color=#FF0000FF>0</color>");
    EXPECT_FALSE(text->isRunning);
    EXPECT_FALSE(text->isOver);
    frame(0.02);
    EXPECT_TRUE(text->isOver);
    // Rolls down from 100 to 50. Watching for 1.1 s covers the one-second roll with some frames to
    // spare, and more than ten different texts show that it did not jump.
    text->setStartToGoalValue2(50, 100, 1, "#FFF", "");
    auto shown = watch(text, 1.1);
    EXPECT_EQ(shown.back(), "<color=#FFF>50</color>");
    EXPECT_GT(shown.size(), 10u);
}

TEST_F(AnimatedWidgetTest, SliderClimbsThroughQueuedGoalsAndWrapsOnALevelUp) {
    auto* slider = make<SliderSP>();
    slider->setValue(0.9f);
    // A goal equal to the current value is not queued. The next two are: 1.0 fills the bar, and
    // 0.3, being lower, is reached by starting again from 0 instead of sliding back.
    slider->setGoalValue(0.9f);
    EXPECT_TRUE(slider->valueList.empty());
    slider->setGoalValue(1.0f);
    slider->setGoalValue(0.3f);
    bool sawZero = false;
    // The limit of 60 frames ends the loop even if the queue never empties. The value is sampled
    // after each frame, so the wrap must leave the slider at exactly 0 at the end of one of them.
    for (int i = 0; i < 60 && !slider->valueList.empty(); ++i) {
        frame(0.02);
        sawZero = sawZero || slider->value() == 0;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_NEAR(slider->value(), 0.3f, 1e-5);
}

TEST_F(AnimatedWidgetTest, RunSliderEasesBackByATenthPerStep) {
    auto* slider = make<UISliderRun>();
    slider->CanGoBack = true;
    // Starts at 1 with the goal at 0.5. Each step removes a tenth of the remaining gap: 1 - 0.05 =
    // 0.95, then 0.95 - 0.045 = 0.905.
    slider->setPoint(1);
    slider->setRValue(0.5f);
    frame(0.02);
    EXPECT_NEAR(slider->value(), 0.95f, 1e-5);
    frame(0.02);
    EXPECT_NEAR(slider->value(), 0.905f, 1e-5);
    // The gap after n steps is 0.5 * 0.9^n, which 300 steps bring down to about 1e-14, so the
    // slider has to count as stopped by then.
    for (int i = 0; i < 300; ++i) frame(0.02);
    EXPECT_TRUE(slider->isstop);
}

TEST_F(AnimatedWidgetTest, CountDownShowsEachSecondAndFinishesOnce) {
    auto* tick = make<UITimeTick>();
    tick->textObj = world->createObject("T", tick->transform())->AddComponent<engine::ui::Text>();
    int finished = 0;
    tick->tickDownFinishedFunc = [&] { ++finished; };
    tick->StartTick(3, std::string("HMS"));
    std::vector<int> shown;
    std::vector<int> finishedAt;
    // 225 frames are 4.5 s, well past the 3 s count, so a second call of the finish function would
    // be noticed.
    for (int i = 0; i < 225; ++i) {
        frame(0.02);
        if (shown.empty() || shown.back() != tick->lastTime) shown.push_back(tick->lastTime);
        // Keeps the time on show in the first frame that sees the callback, which proves it fires
        // at 0 and not while 1 is still displayed.
        if (finished && finishedAt.empty()) finishedAt.push_back(tick->lastTime);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(finishedAt, std::vector<int>{0});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tick->isTick);
}

TEST_F(AnimatedWidgetTest, TimedRotationStopsOnItsEndOrRunsOnTowardsThreeSixty) {
    auto* rot = make<TransRotation>();
    // Equal start and end angles stop the rotation within one frame, at that angle.
    rot->runPoint(30, 30, 1, RotationXYZ::Z);
    frame(0.02);
    EXPECT_FALSE(rot->canruning);
    EXPECT_NEAR(rot->transform()->localEulerAngles().z, 30, 1e-3);
    rot->runPoint(0, 360, 1, RotationXYZ::Z);
    // 100 frames are 2 s. With 360 as the end angle the rotation is still running then, unlike the
    // case above.
    for (int i = 0; i < 100; ++i) frame(0.02);
    EXPECT_TRUE(rot->canruning);
}

// Records the calls that reach it. `describe` gives the type registry the two method names, one
// without an argument and one taking a string.
class Receiver : public engine::Component {
public:
    std::vector<std::string> calls;
    void Bare() { calls.push_back("bare"); }
    void WithWord(std::string w) { calls.push_back(w); }
    static void describe(engine::TypeBuilder<Receiver>& t) {
        t.method("Bare", &Receiver::Bare).method("WithWord", &Receiver::WithWord);
    }
};

TEST_F(AnimatedWidgetTest, AnimationEventsCallTheNamedMethodWithOrWithoutTheWord) {
    engine::TypeRegistry::global().add<Receiver>("Receiver");
    auto* parent = world->createObject("Parent");
    auto* receiver = parent->AddComponent<Receiver>();
    auto* helper = world->createObject("Child", parent->transform())->AddComponent<GameObjectEventHelper>();
    // The part before the bar names the method and the part after it is the argument; without a
    // bar the method is called with none. The helper sits on the child and the receiver on its
    // parent, so the call travels up. An unknown name adds nothing to `calls`.
    helper->animationFinished("WithWord|hello");
    helper->animationFinished("Bare");
    helper->animationFinished("Missing|x");
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"hello", "bare"}));
}

TEST_F(AnimatedWidgetTest, RingSegmentsFillInTurnSkippingEmptyOnesWithTheGapCutFromEach) {
    auto* ring = make<MutiCircleSlider>();
    for (int i = 0; i < 3; ++i)
        ring->sliders.emplace_back(world->createObject("Seg", ring->transform())->AddComponent<ImageSP>());
    ring->Reset();
    // The shares are parts of the full ring. A segment ends 0.005 short of its share, so 0.5 fills
    // to 0.495 and 0.25 to 0.245, while the empty one stays at 0 and does not go negative.
    ring->Run({0.5, 0, 0.25}, false, false);
    for (int i = 0; i < 25; ++i) frame(0.02);
    EXPECT_GT(ring->sliders[0]->fillAmount(), 0.2f);
    // After 0.5 s the first segment is under way and the third has not begun, so they fill one
    // after the other.
    EXPECT_EQ(ring->sliders[2]->fillAmount(), 0);
    for (int i = 0; i < 30; ++i) frame(0.02);
    EXPECT_NEAR(ring->sliders[0]->fillAmount(), 0.495f, 1e-5);
    // The third segment starts where the first one's share ends, half a turn round: 0.5 * 360 =
    // 180 degrees.
    EXPECT_NEAR(ring->sliders[2]->transform()->localEulerAngles().z, 180, 1e-3);  // -180
    EXPECT_EQ(ring->sliders[1]->fillAmount(), 0);
    for (int i = 0; i < 30; ++i) frame(0.02);
    EXPECT_NEAR(ring->sliders[2]->fillAmount(), 0.245f, 1e-5);
    EXPECT_FALSE(ring->isRunning);
}

TEST_F(AnimatedWidgetTest, OffTheUiSortingPutsTheActiveRenderersOnTheUiLayerAtItsOrder) {
    // Created inactive and switched on only after `isUI` and `order` are set, so the sort
    // component starts with those values.
    auto* effect = world->createObject("Effect", nullptr, false);
    auto* own = effect->AddComponent<engine::MeshRenderer>();
    auto* child = world->createObject("Spark", effect->transform())->AddComponent<engine::MeshRenderer>();
    auto* hidden =
        world->createObject("Off", effect->transform(), false)->AddComponent<engine::MeshRenderer>();
    auto* sort = effect->AddComponent<UISort>();
    sort->isUI = false;
    sort->order = 7;
    effect->SetActive(true);
    frame();
    for (auto* r : {own, child}) {
        EXPECT_EQ(r->sortingLayerName, "UI");
        EXPECT_EQ(r->sortingOrder, 7);
    }
    // The renderer on the inactive child keeps its default layer, and outside the UI no canvas is
    // added.
    EXPECT_EQ(hidden->sortingLayerName, "Default");
    EXPECT_FALSE(effect->GetComponent<engine::ui::Canvas>());
}

TEST_F(AnimatedWidgetTest, ShowingTheButtonPlaysItsEffectWithTheEffectsChildren) {
    auto* rotate = world->createObject("Wheel")->AddComponent<Rotate>();
    auto* effect = world->createObject("Glow", nullptr, false);
    auto* top = effect->AddComponent<engine::ParticleSystem>();
    auto* spark = world->createObject("Spark", effect->transform())->AddComponent<engine::ParticleSystem>();
    // With play on awake off, activating the objects cannot start the particles, so playing must
    // come from `showButton`.
    top->playOnAwake = spark->playOnAwake = false;
    rotate->uiEffect = effect;
    rotate->bt = world->createObject("Button", nullptr, false);
    rotate->showButton();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(rotate->bt->activeSelf());
    EXPECT_TRUE(top->isPlaying());
    EXPECT_TRUE(spark->isPlaying());
    rotate->HideButton();
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
}  // namespace game
