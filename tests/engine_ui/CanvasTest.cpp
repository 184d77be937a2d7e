/*
 * Checks how a canvas turns anchors, offsets and screen size into pixel rectangles, and which
 * graphic a ray then meets. The tests build a small tree through the fixture, run a frame so that
 * layout catches up, and compare rectangles, raycast hits and pixels. Screen coordinates start at
 * the lower left with y upwards; tests that set no resolution assume 1280x720.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

using namespace engine::ui;

namespace {

TEST_F(UiTest, ScalerPlacesACentredButtonAndAClickAtItsCentreFiresOnce) {
    engine::Screen::SetResolution(1920, 1080, true);
    Canvas* c = canvas("Canvas", {1280, 720}, 0.5f);
    Image* img = image(c, "Button", {200, 80}, {1, 1, 1, 1});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&](const engine::Argument&) { ++clicks; });
    frame();

    // Both axes give 1.5 (1920/1280 and 1080/720), so the button becomes 300x120. Half of that
    // taken from the centre (960, 540) gives the corner (810, 480).
    const Rect r = img->rectTransform()->screenRect();
    EXPECT_FLOAT_EQ(c->scaleFactor(), 1.5f);
    EXPECT_NEAR(r.x, 810, 0.01);
    EXPECT_NEAR(r.y, 480, 0.01);
    EXPECT_NEAR(r.width, 300, 0.01);
    EXPECT_NEAR(r.height, 120, 0.01);

    input().pointerDown({960, 540});
    input().pointerUp({960, 540});
    frame();
    EXPECT_EQ(clicks, 1);
    input().pointerDown({1120, 540});  // just right of the button
    input().pointerUp({1120, 540});
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(click("Canvas/Button"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, ScalerModesFollowTheScreen) {
    struct Case {
        glm::vec2 screen;
        int matchMode;
        float match;
        float expected;
    };
    // The width asks for 2 (2560/1280) and the height for 1 (720/720), so the cases tell the modes
    // apart. Mode 0 blends the two by the match value, and halfway gives the square root of 2, not
    // 1.5; mode 1 takes the smaller ratio and mode 2 the larger.
    for (const Case& k : {Case{{2560, 720}, 0, 0.0f, 2.0f}, Case{{2560, 720}, 0, 1.0f, 1.0f},
                          Case{{2560, 720}, 0, 0.5f, std::sqrt(2.0f)}, Case{{2560, 720}, 1, 0, 1.0f},
                          Case{{2560, 720}, 2, 0, 2.0f}}) {
        CanvasScaler s;
        s.uiScaleMode = 1;
        s.referenceResolution = {1280, 720};
        s.screenMatchMode = k.matchMode;
        s.matchWidthOrHeight = k.match;
        EXPECT_NEAR(s.scaleFor(k.screen), k.expected, 1e-4) << k.matchMode << " " << k.match;
    }
    // A reference size of zero gives no usable ratio, so the scale falls back to 1.
    CanvasScaler broken;
    broken.uiScaleMode = 1;
    broken.referenceResolution = {0, 0};
    EXPECT_FLOAT_EQ(broken.scaleFor({1280, 720}), 1.0f);
}

TEST_F(UiTest, AnchorsPivotAndOffsetsGiveTheRectAndItsWorldCorners) {
    Canvas* c = canvas();
    RectTransform* panel = rect(c, "Panel", {400, 200}, {100, 50});
    RectTransform* stretch = fill(panel, "Stretch");
    stretch->setOffsetMin({10, 20});
    stretch->setOffsetMax({-30, -40});
    RectTransform* corner = rect(panel, "Corner", {50, 50}, {0, 0}, {1, 1});
    corner->setPivot({1, 1});
    frame();
    // Panel centre at screen centre + (100, 50).
    EXPECT_EQ(panel->screenRect(), (Rect{540, 310, 400, 200}));
    // The parent spans 540..940 by 310..510, so the offsets leave 550..910 by 330..470.
    EXPECT_EQ(stretch->screenRect(), (Rect{550, 330, 360, 140}));
    EXPECT_EQ(stretch->rect().size(), glm::vec2(360, 140));
    // Index 0 is the lower left corner and index 2 the upper right. With anchor and pivot both at
    // (1, 1), the upper right corner lands on the panel's, at (940, 510).
    const auto corners = corner->GetWorldCorners();
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(940, 510));
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(890, 460));
}

TEST_F(UiTest, LaterSiblingsAndHigherSortingCoverEarlierOnes) {
    Canvas* c = canvas();
    Image* a = image(c, "A", {100, 100}, {1, 0, 0, 1});
    Image* b = image(c, "B", {100, 100}, {0, 1, 0, 1});
    frame();
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, b->gameObject());
    EXPECT_TRUE(near(at(screenshot(), 640, 360), {0, 255, 0}));

    a->transform()->SetAsLastSibling();
    frame();
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, a->gameObject());

    // A nested canvas with its own sorting draws above a root canvas of lower order, and a root
    // canvas on the "UI" layer above the "Default" one.
    auto* nested = b->gameObject()->AddComponent<Canvas>();
    b->gameObject()->AddComponent<GraphicRaycaster>();
    nested->setOverrideSorting(true);
    nested->setSortingOrder(5);
    frame();
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, b->gameObject());
    Canvas* top = canvas("Top");
    // The sorting layer outranks the order, so this canvas covers the nested one although that has
    // order 5.
    top->setSortingLayerName("UI");
    Image* cover = image(top, "Cover", {20, 20}, {0, 0, 1, 1});
    frame();
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, cover->gameObject());
    EXPECT_TRUE(near(at(screenshot(), 640, 360), {0, 0, 255}));
    EXPECT_EQ(ui().raycastAll({640, 360}).size(), 3u);
}

TEST_F(UiTest, LayoutIsRebuiltOncePerFrameOnlyWhenSomethingChanged) {
    Canvas* c = canvas();
    RectTransform* r = rect(c, "R", {100, 100});
    frame();
    const unsigned passes = ui().layoutPasses();
    frame();
    EXPECT_EQ(ui().layoutPasses(), passes);
    // Two changes before one frame cost a single layout pass.
    r->setSizeDelta({50, 50});
    r->setAnchoredPosition({10, 0});
    frame();
    EXPECT_EQ(ui().layoutPasses(), passes + 1);
    EXPECT_EQ(r->screenRect(), (Rect{625, 335, 50, 50}));
    engine::Screen::SetResolution(640, 360, true);
    frame();
    EXPECT_EQ(ui().layoutPasses(), passes + 2);
    EXPECT_EQ(r->screenRect(), (Rect{305, 155, 50, 50}));
}

}  // namespace
