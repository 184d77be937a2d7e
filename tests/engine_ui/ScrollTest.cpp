#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

using namespace engine::ui;

namespace {

// A list of 100 rows of 40 units in a masked viewport of 5 rows (200 units), at the screen centre.
class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* c = canvas();
        Image* frameImage = image(c, "List", {300, 200}, {0.1f, 0.1f, 0.1f, 1});
        scroll = frameImage->gameObject()->AddComponent<ScrollRect>();
        RectTransform* viewport = fill(frameImage, "Viewport");
        viewport->gameObject()->AddComponent<RectMask2D>();
        content = rect(viewport, "Content", {0, 0}, {0, 0}, {0, 1});
        content->setAnchorMax({1, 1});
        content->setPivot({0.5f, 1});
        auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->childControlWidth = group->childControlHeight = true;
        group->childForceExpandHeight = false;
        auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = static_cast<int>(FitMode::PreferredSize);
        for (int i = 0; i < 100; ++i) {
            Image* row = image(content, "Row" + std::to_string(i), {0, 0}, {1, 0, 0, 1});
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 40;
            row->gameObject()->AddComponent<Button>();
        }
        scroll->setContent(content);
        scroll->setViewport(viewport);
        frame();
    }
    RectTransform* row(int i) { return content->GetChild(i)->gameObject()->GetComponent<RectTransform>(); }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, RowsOutsideTheViewportAreClippedAndNeverHit) {
    // The viewport spans y 260..460; row 0 is at the top.
    EXPECT_EQ(content->screenRect().height, 4000);
    EXPECT_EQ(row(0)->screenRect(), (Rect{490, 420, 300, 40}));
    EXPECT_EQ(ui().raycast({640, 440}).gameObject, row(0)->gameObject());
    EXPECT_EQ(ui().raycast({640, 270}).gameObject, row(4)->gameObject());
    // Row 5 lies just below the viewport: drawn nowhere, hit nowhere.
    EXPECT_EQ(row(5)->screenRect().y, 220);
    EXPECT_EQ(ui().raycast({640, 240}).gameObject, nullptr);
    EXPECT_FALSE(click("Canvas/List/Viewport/Content/Row5"));
    EXPECT_TRUE(click("Canvas/List/Viewport/Content/Row4"));
    const Bitmap shot = screenshot();
    EXPECT_TRUE(near(at(shot, 640, 300), {255, 0, 0}));
    EXPECT_TRUE(near(at(shot, 640, 240), {0, 0, 0}));
    EXPECT_TRUE(near(at(shot, 640, 470), {0, 0, 0}));
}

TEST_F(ScrollTest, DraggingMovesTheContentAndInertiaCarriesItOn) {
    int changes = 0;
    scroll->onValueChanged.AddListener([&](const engine::Argument&) { ++changes; });
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);
    // A drag that starts on a row goes to the list, and the row is not clicked.
    int rowClicks = 0;
    row(1)->gameObject()->GetComponent<Button>()->onClick.AddListener(
        [&](const engine::Argument&) { ++rowClicks; });
    input().pointerDown({640, 390});
    frame();
    for (int y = 410; y <= 510; y += 20) {
        input().pointerMove({640, static_cast<float>(y)});
        frame();
    }
    EXPECT_TRUE(scroll->dragging());
    // The drag takes hold where the threshold was passed (y 410), so the content follows by 100.
    EXPECT_NEAR(content->anchoredPosition().y, 100, 0.01);
    input().pointerUp({640, 510});
    frame();
    EXPECT_EQ(rowClicks, 0);
    EXPECT_GT(scroll->velocity().y, 100);
    const float released = content->anchoredPosition().y;
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_GT(content->anchoredPosition().y, released + 20);
    EXPECT_GT(changes, 5);
    for (int i = 0; i < 60; ++i) frame(0.1);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollTest, ElasticListsSpringBackAndClampedOnesStopAtTheEdge) {
    // Dragged down past the top, an elastic list gives less than the pointer moved, then returns.
    input().pointerDown({640, 400});
    input().pointerMove({640, 390});
    input().pointerMove({640, 290});
    frame();
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);
    input().pointerUp({640, 290});
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);

    scroll->movementType = static_cast<int>(MovementType::Clamped);
    input().scroll({640, 360}, {0, 50});  // wheel up at the top: nowhere to go
    frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01);
    input().scroll({640, 360}, {0, -50});
    frame();
    EXPECT_NEAR(content->anchoredPosition().y, 50, 0.01);

    scroll->setVerticalNormalizedPosition(0);
    frame();
    EXPECT_NEAR(content->anchoredPosition().y, 3800, 0.01);
    EXPECT_EQ(ui().raycast({640, 270}).gameObject, row(99)->gameObject());
}

// Each drawn element of the last pass: its object and where it is drawn, hit and clipped.
struct Drawn {
    engine::GameObject* object;
    Rect screen, drawn, clip;
};

std::vector<Drawn> drawList(UiSystem& ui) {
    std::vector<Drawn> out;
    for (const CanvasBatch& b : ui.batches())
        for (const DrawItem& item : b.items) out.push_back({item.object, item.screen, item.drawn, item.clip});
    return out;
}

void expectSameRect(const Rect& a, const Rect& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.width, b.width, 1e-3) << what;
    EXPECT_NEAR(a.height, b.height, 1e-3) << what;
}

// A scroll step moves the drawn rows with the content, as a new layout pass would place them; a row
// that clips what it holds makes the step lay out again.
TEST_F(ScrollTest, AScrollStepMovesTheDrawnRowsAsALayoutPassWouldPlaceThem) {
    for (const bool maskInRow : {false, true}) {
        SCOPED_TRACE(maskInRow ? "a row holds a mask" : "plain rows");
        if (maskInRow) {
            row(3)->gameObject()->AddComponent<RectMask2D>();
            image(row(3), "Inner", {500, 20}, {0, 1, 0, 1});
            frame();
        }
        const unsigned passes = ui().layoutPasses();
        for (const float position : {0.75f, 0.5f, 0.25f}) {
            scroll->setVerticalNormalizedPosition(position);
            frame();
        }
        EXPECT_EQ(ui().layoutPasses() - passes, maskInRow ? 3u : 0u);
        const std::vector<Drawn> moved = drawList(ui());
        ui().rebuild();
        const std::vector<Drawn> placed = drawList(ui());
        ASSERT_EQ(moved.size(), placed.size());
        for (std::size_t i = 0; i < moved.size(); ++i) {
            const std::string what = moved[i].object->name();
            EXPECT_EQ(moved[i].object, placed[i].object);
            expectSameRect(moved[i].screen, placed[i].screen, what);
            expectSameRect(moved[i].drawn, placed[i].drawn, what);
            expectSameRect(moved[i].clip, placed[i].clip, what);
        }
        // 2850 of 3800 units scrolled: the viewport (y 460 down to 260) shows rows 71 to 76, row 75
        // from y 310 down to 270.
        EXPECT_EQ(ui().raycast({640, 300}).gameObject, row(75)->gameObject());
        EXPECT_TRUE(click("Canvas/List/Viewport/Content/Row75"));
        EXPECT_FALSE(click("Canvas/List/Viewport/Content/Row80"));
    }
}

TEST_F(ScrollTest, AScrollbarFollowsTheListAndMovesIt) {
    Canvas* c = engine::GameObject::Find("Canvas")->GetComponent<Canvas>();
    RectTransform* track = rect(c, "Track", {20, 200}, {170, 0});
    RectTransform* handle = fill(track, "Handle");
    handle->gameObject()->AddComponent<Image>();
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    // Wire the bar as a document would: fields, then enable.
    const auto& type = engine::TypeRegistry::global().of<Scrollbar>();
    *static_cast<engine::Ref<RectTransform>*>(type.findField("handleRect")->address(*bar)) = handle;
    *static_cast<int*>(type.findField("direction")->address(*bar)) = 2;  // bottom to top
    const auto& scrollType = engine::TypeRegistry::global().of<ScrollRect>();
    scroll->setEnabled(false);
    *static_cast<engine::Ref<Scrollbar>*>(scrollType.findField("verticalScrollbar")->address(*scroll)) = bar;
    scroll->setEnabled(true);
    frame();
    frame();
    EXPECT_NEAR(bar->size(), 0.05f, 1e-4);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4);
    bar->setValue(0.5f);
    frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3);
    EXPECT_NEAR(content->anchoredPosition().y, 1900, 0.5);
}

}  // namespace
