/*
 * Checks page snapping and cell selection by moving scroll views and reading back indices, hidden
 * lengths and normalized positions. One helper builds the canvas, view and content, another adds
 * paging and collects the announced pages in a list, and a third runs enough frames for an
 * animation to end. Animated moves need that settling before they are checked, while immediate
 * moves can be checked straight after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollPageHelper.h"
#include "ui/ScrollSelectControl.h"

namespace game {
namespace {

using engine::ui::RectTransform;

// A horizontal scroll view of `width` units over a content of `contentWidth` with `pages` children.
class ScrollWidgetTest : public UiWorld {
protected:
    void build(float width, float contentWidth, int pages) {
        auto* canvasGo = engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<RectTransform>();
        canvasGo->AddComponent<engine::ui::Canvas>();
        auto* viewGo = world->createObject("View", canvasGo->transform());
        auto* view = viewGo->AddComponent<RectTransform>();
        view->setSizeDelta({width, 100});
        scroll = viewGo->AddComponent<engine::ui::ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        auto* content = world->createObject("Content", viewGo->transform())->AddComponent<RectTransform>();
        content->setSizeDelta({contentWidth, 100});
        for (int i = 0; i < pages; ++i)
            world->createObject("Page", content->transform())->AddComponent<RectTransform>();
        scroll->setContent(content);
        scroll->setViewport(view);
        // The frame comes after the content and viewport are wired, so sizes are in place before a
        // test moves the view.
        frame();
    }
    // Each page is as wide as the view. Five pages make a content of 500 with 400 to scroll, so
    // one page is a step of 100 / 400 = 0.25.
    ScrollPageHelper* pager(int pages) {
        build(100, 100.0f * pages, pages);
        auto* helper = scroll->gameObject()->AddComponent<ScrollPageHelper>();
        helper->scrollRectObj = scroll;
        frame();
        // Listening starts after the helper's first frame, so heard holds only later page changes.
        helper->onChangedPage().AddListener(
            [this](const engine::Argument& a) { heard.push_back(std::get<int>(a)); });
        return helper;
    }
    void settle() {
        // 60 frames of 0.05 s are three seconds.
        for (int i = 0; i < 60; ++i) frame(0.05);
    }
    engine::ui::ScrollRect* scroll = nullptr;
    std::vector<int> heard;
};

TEST_F(ScrollWidgetTest, ReleasedDragsSnapForwardBackOrToThePageDraggedTo) {
    struct Case {
        float releasedAt;
        int page;
    };
    // Five pages, a = 0.25, from page 2.
    const Case cases[] = {{0.57f, 3}, {0.52f, 2}, {0.45f, 2}, {0.30f, 1}};
    auto* helper = pager(5);
    for (const auto& c : cases) {
        // Each case starts again from page 2, at 0.5. A release at 0.57 has gone far enough for
        // page 3; 0.52 and 0.45 are too close and return; 0.30 lies beside page 1 at 0.25.
        helper->onScrollMoveTo(2, false);
        scroll->setHorizontalNormalizedPosition(c.releasedAt);
        helper->onScrollDragEnd();
        settle();
        EXPECT_EQ(helper->curIdx, c.page) << c.releasedAt;
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f * c.page, 1e-3) << c.releasedAt;
    }
}

TEST_F(ScrollWidgetTest, AnAnimatedMoveTellsThePageOnceAndASinglePageStaysAtZero) {
    auto* helper = pager(5);
    helper->onNextPage();
    settle();
    EXPECT_EQ(heard, std::vector<int>{1});
    heard.clear();
    // Page 9 is past the end and becomes the last one, 4. Without animation the page is announced
    // within the call.
    helper->onScrollMoveTo(9, false);
    EXPECT_EQ(heard, std::vector<int>{4});
}

TEST_F(ScrollWidgetTest, OnePageKeepsPageZero) {
    auto* helper = pager(1);
    helper->onScrollMoveTo(3, false);
    // A single page leaves no distance to scroll, so any requested page ends as 0.
    EXPECT_EQ(helper->curIdx, 0);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollWidgetTest, SelectionScrollsJustEnoughToShowTheCell) {
    build(300, 1000, 0);
    auto* control = scroll->gameObject()->AddComponent<ScrollSelectControl>();
    control->scrollRect = scroll;
    // The scrollable distance is 1000 - 300 = 700. Both results fit a reach of 60 around the given
    // point: 290 + 60 - 300 = 50 here, and 80 - 60 = 20 for the move back below.
    control->UpdateScrollRectPosition(290);
    EXPECT_FLOAT_EQ(control->hideLength, 50);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 50.0f / 700, 1e-4);
    control->UpdateScrollRectPosition(80);
    EXPECT_FLOAT_EQ(control->hideLength, 20);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 20.0f / 700, 1e-4);
}

TEST_F(ScrollWidgetTest, TheVerticalSelectionCentresACellAndIgnoresTheSameCellAgain) {
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<engine::ui::Canvas>();
    auto* viewGo = world->createObject("View", canvasGo->transform());
    viewGo->AddComponent<RectTransform>()->setSizeDelta({100, 200});
    scroll = viewGo->AddComponent<engine::ui::ScrollRect>();
    auto* content = world->createObject("Content", viewGo->transform())->AddComponent<RectTransform>();
    content->setSizeDelta({100, 1000});
    scroll->setContent(content);
    scroll->setViewport(viewGo->GetComponent<RectTransform>());
    frame();
    auto* control = viewGo->AddComponent<ScrollSelectControlV>();
    control->scrollRect = scroll;
    control->onClean(1);
    control->UpdateScrollRectPositionV(-500);  // MID: the cell's centre to the middle of the view
    EXPECT_FLOAT_EQ(control->hideLength, 500 - 100 + 50);
    // The scrollable height is 1000 - 200 = 800, and vertical positions count from the bottom, so
    // 450 hidden at the top gives 1 - 0.5625 = 0.4375.
    EXPECT_NEAR(control->toPos, 1 - 450.0f / 800, 1e-5);
    const float before = control->toPos;
    // A repeated calculation would give the same toPos, so that value alone proves nothing. The 7
    // would be overwritten with 450 if the call did its work again.
    control->hideLength = 7;  // a second call for the same cell changes nothing
    control->UpdateScrollRectPositionV(-500);
    EXPECT_EQ(control->toPos, before);
    EXPECT_EQ(control->hideLength, 7);
}

}  // namespace
}  // namespace game
