/*
 * Times frames of a game engine's UI: a frame with no UI as reference, a frame that lays out a
 * scrolled screen and hit-tests a point, and a redraw of a screen that stands still. The two UI
 * cases build the same scene, which has already run one frame when timing starts. Time inside the
 * engine is simulated: setUp switches the shared clock to manual and the steps advance it, while
 * the cost is measured on the real clock. setUp therefore has to come before an engine or a scene
 * is made.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchRatio.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine::ui;

// Seconds in one frame at 60 fps, about 0.0167. It is both the simulated step of a frame and the
// 100 % mark of frame_budget_pct.
constexpr double kFrameBudget = 1.0 / 60.0;

// Makes the object in the current engine, so an Engine must exist before the call. Anchors, pivot
// and size are left to the caller.
RectTransform* child(engine::Component* parent, const std::string& name) {
    auto* go = engine::Engine::current().createObject(name, parent->transform());
    return go->AddComponent<RectTransform>();
}

// A screen of about 500 widgets: a header of nested groups of buttons with labels, and a masked
// scroll list of 100 rows, each a background, an icon, a name and a button.
struct Screen500 {
    // As a member it is constructed before the constructor body, which needs a current engine to
    // create objects in. The raw pointers below refer to objects of this world and must not be
    // used after it is gone.
    engine::Engine world;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int widgets = 0;

    Screen500() {
        engine::Screen::SetResolution(1920, 1080, true);
        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        // The screen is 1.5 times the reference both ways (1920 / 1280 and 1080 / 720), so the
        // width/height match does not change the scale here.
        scaler->uiScaleMode = 1;
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = 0.5f;

        RectTransform* header = child(canvas, "Header");
        header->setAnchorMin({0, 1});
        header->setAnchorMax({1, 1});
        header->setPivot({0.5f, 1});
        header->setSizeDelta({0, 200});
        auto* rows = header->gameObject()->AddComponent<VerticalLayoutGroup>();
        rows->childControlWidth = rows->childControlHeight = true;
        // 4 rows of 9 buttons, counted as 2 widgets each, add 72. The header and its row objects
        // are not counted.
        for (int r = 0; r < 4; ++r) {
            RectTransform* row = child(header, "Row" + std::to_string(r));
            auto* cols = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            cols->childControlWidth = cols->childControlHeight = true;
            cols->spacing = 4;
            // Appended, not "B" + to_string(c): GCC 12 warns falsely of an overlap in that operator+.
            for (int c = 0; c < 9; ++c) widgets += button(row, std::string("B").append(std::to_string(c)));
        }

        RectTransform* list = child(canvas, "List");
        list->setSizeDelta({600, 500});
        list->setAnchoredPosition({0, -100});
        list->gameObject()->AddComponent<Image>();
        scroll = list->gameObject()->AddComponent<ScrollRect>();
        RectTransform* viewport = child(list, "Viewport");
        viewport->setAnchorMin({0, 0});
        viewport->setAnchorMax({1, 1});
        viewport->setSizeDelta({0, 0});
        viewport->gameObject()->AddComponent<RectMask2D>();
        content = child(viewport, "Content");
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        content->setPivot({0.5f, 1});
        auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->childControlWidth = group->childControlHeight = true;
        group->childForceExpandHeight = false;
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = 2;
        for (int i = 0; i < 100; ++i) {
            RectTransform* row = child(content, "Item" + std::to_string(i));
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;
            row->gameObject()->AddComponent<Image>()->setColor({0.2f, 0.2f, 0.25f, 1});
            auto* cols = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            cols->childControlWidth = cols->childControlHeight = true;
            RectTransform* icon = child(row, "Icon");
            icon->gameObject()->AddComponent<Image>()->setColor({0.8f, 0.6f, 0.1f, 1});
            RectTransform* name = child(row, "Name");
            name->gameObject()->AddComponent<Text>()->setText("Item number " + std::to_string(i));
            // Background, icon and name are the 3; with the button and its label a row counts 5,
            // so the 100 rows add 500.
            widgets += 3 + button(row, "Buy");
        }
        scroll->setContent(content);
        scroll->setViewport(viewport);
        // Brings the total to 72 + 500 + 3 = 575.
        widgets += 3;
        // The first frame, with the first layout of the new tree, runs here and so stays out of
        // the timed loops.
        step();
    }

    // Image and Button sit on one object and the label on a child stretched over it, hence the 2
    // returned for the caller to add to its count.
    int button(RectTransform* parent, const std::string& name) {
        RectTransform* b = child(parent, name);
        b->gameObject()->AddComponent<Image>();
        b->gameObject()->AddComponent<Button>();
        RectTransform* label = child(b, "Label");
        label->setAnchorMin({0, 0});
        label->setAnchorMax({1, 1});
        label->setSizeDelta({0, 0});
        label->gameObject()->AddComponent<Text>()->setText(name);
        return 2;
    }

    // The clock moves first, so the world's step sees the new time. Simulated time grows by the
    // same amount however long the frame really took.
    void step() {
        engine::Clock::main().advance(kFrameBudget);
        world.step();
    }
};

// The library may call a benchmark function several times while it looks for an iteration count;
// setting the clock back to 0 gives each call the same start.
void setUp() {
    engine::Debug::setConsoleEnabled(false);
    engine::Clock::main().useManualTime(0);
}

// Runs `frame` once per iteration and reports its mean time as a share of a 60 fps frame.
template <class F>
void timeFrames(benchmark::State& state, F frame) {
    // Whatever the caller built beforehand is outside this span.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // The check avoids a division by zero when no iteration ran. For example, 100 frames in 0.5 s
    // are 5 ms each, which is reported as 30 %.
    if (state.iterations() > 0)
        state.counters["frame_budget_pct"] =
            spent.count() / static_cast<double>(state.iterations()) / kFrameBudget * 100;
}

// The reference: a frame of the same engine with no UI.
void BM_EmptyFrame(benchmark::State& state) {
    setUp();
    engine::Engine world;
    // The same advance and step as Screen500::step, so the difference from the layout case is the
    // cost of the UI work.
    timeFrames(state, [&] {
        engine::Clock::main().advance(kFrameBudget);
        world.step();
    });
}

// A frame in which the list scrolled: the whole layout is rebuilt and the pointer hit-tested.
void BM_LayoutAndRaycast(benchmark::State& state) {
    setUp();
    Screen500 screen;
    UiSystem& ui = UiSystem::of(screen.world);
    float y = 0;
    timeFrames(state, [&] {
        // Runs 7, 14, ... 3003 and then returns to 0, so the position differs from the previous
        // frame's each time. The 100 rows of preferred height 60 come to 6000, well beyond that
        // range.
        y = y > 3000 ? 0 : y + 7;
        screen.content->setAnchoredPosition({0, y});
        screen.step();  // runs the layout pass
        // Hit-tested after the step, so against this frame's layout. Passing the result to
        // DoNotOptimize keeps the call from being dropped as unused.
        benchmark::DoNotOptimize(ui.raycast({960, 400}));
    });
    state.counters["widgets"] = screen.widgets;
}

void BM_FullRedraw(benchmark::State& state) {
    setUp();
    Screen500 screen;
    UiSystem& ui = UiSystem::of(screen.world);
    // No step in the loop: the scene laid out by the constructor is rendered again and again, so
    // layout is not part of the time.
    timeFrames(state, [&] { benchmark::DoNotOptimize(ui.render()); });
    // A measurement separate from the loop above: the loop gives frame_budget_pct, this one the
    // value held against the goal. It is in seconds, hence the factor 1e3 for the limit of 4 ms,
    // about a quarter of a frame.
    const double redraw = bench::secondsPerCall([&] { benchmark::DoNotOptimize(ui.render()); }, 10);
    bench::Goals(state).atMost("redraw", redraw * 1e3, 4, " ms");
    state.counters["widgets"] = screen.widgets;
}

}  // namespace

BENCHMARK(BM_EmptyFrame);
// The unit changes only how the times are printed, not the counters.
BENCHMARK(BM_LayoutAndRaycast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
