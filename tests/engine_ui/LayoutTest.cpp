#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine::ui;

namespace {

TEST_F(UiTest, VerticalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    Canvas* c = canvas();
    RectTransform* box = rect(c, "Box", {300, 400});
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 20, 30, 40};  // left, right, top, bottom
    group->spacing = 5;
    group->childAlignment = static_cast<int>(TextAnchor::UpperRight);
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    RectTransform* a = rect(box, "A", {100, 50});
    RectTransform* b = rect(box, "B", {80, 60});
    frame();
    // Box spans x 490..790, y 160..560; rows from the top under a padding of 30, right-aligned.
    EXPECT_EQ(a->screenRect(), (Rect{670, 480, 100, 50}));
    EXPECT_EQ(b->screenRect(), (Rect{690, 415, 80, 60}));

    // Controlled sizes: the width fills the box inside the padding, heights share the free space.
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = true;
    auto* le = a->gameObject()->AddComponent<LayoutElement>();
    le->preferredHeight = 100;
    frame();
    EXPECT_EQ(a->screenRect().width, 270);
    // 400 - 70 padding - 5 spacing = 325; preferred 100 + 0, the 225 left split evenly.
    EXPECT_NEAR(a->screenRect().height, 212.5f, 0.01);
    EXPECT_NEAR(b->screenRect().height, 112.5f, 0.01);
    le->ignoreLayout = true;
    markLayoutDirty(*le);  // fields written directly say so
    frame();
    EXPECT_NEAR(b->screenRect().height, 330, 0.01);  // alone: no spacing
}

TEST_F(UiTest, HorizontalGroupWithAFitterSizesItselfToItsChildren) {
    Canvas* c = canvas();
    RectTransform* row = rect(c, "Row", {10, 10}, {0, 0}, {0, 1});
    row->setPivot({0, 1});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->padding = {5, 5, 0, 0};
    group->childForceExpandWidth = false;
    auto* fitter = row->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = static_cast<int>(FitMode::PreferredSize);
    for (const char* n : {"A", "B", "C"}) rect(row, n, {40, 10});
    RectTransform* hidden = rect(row, "Hidden", {500, 10});
    hidden->gameObject()->SetActive(false);
    frame();
    EXPECT_EQ(row->screenRect().width, 5 + 40 * 3 + 10 * 2 + 5);
    EXPECT_EQ(row->screenRect().min(), glm::vec2(0, 710));
    EXPECT_EQ(row->GetChild(2)->gameObject()->GetComponent<RectTransform>()->screenRect().x, 5 + 2 * 50);
}

TEST_F(UiTest, GridFillsCellsFromItsStartCornerAlongItsStartAxis) {
    Canvas* c = canvas();
    RectTransform* box = rect(c, "Grid", {230, 400}, {0, 0}, {0, 0});
    box->setPivot({0, 0});
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {10, 10, 10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(rect(box, "Cell" + std::to_string(i), {1, 1}));
    frame();
    // Two columns fit in 230 - 20; rows run down from the top.
    EXPECT_EQ(cells[0]->screenRect(), (Rect{10, 340, 100, 50}));
    EXPECT_EQ(cells[1]->screenRect(), (Rect{120, 340, 100, 50}));
    EXPECT_EQ(cells[4]->screenRect(), (Rect{10, 200, 100, 50}));
    grid->startCorner = 3;  // lower right
    grid->startAxis = 1;    // down the columns first
    grid->constraint = static_cast<int>(GridConstraint::FixedRowCount);
    grid->constraintCount = 2;
    box->setSizeDelta({400, 400});
    frame();
    frame();  // the grid measures rows by the width it was given last
    // Three columns of two rows, filled from the lower right upwards, the block at the upper left.
    EXPECT_EQ(cells[0]->screenRect(), (Rect{230, 270, 100, 50}));
    EXPECT_EQ(cells[1]->screenRect(), (Rect{230, 340, 100, 50}));
    EXPECT_EQ(cells[2]->screenRect(), (Rect{120, 270, 100, 50}));
}

// A component that places an element itself (a plate over a tank, a dragged item) keeps it there through
// later layout passes, drawn and hit where it was put; the anchors decide again once they are set.
TEST_F(UiTest, APositionSetDirectlySurvivesTheLayoutPass) {
    Canvas* c = canvas();
    RectTransform* layer = fill(c, "Layer");
    Image* plate = image(layer, "Plate", {100, 20}, {1, 0, 0, 1});
    auto* rt = plate->rectTransform();
    Text* label = rect(c, "Label", {200, 40}, {0, 300})->gameObject()->AddComponent<Text>();
    frame();
    ASSERT_EQ(rt->screenRect(), (Rect{590, 350, 100, 20}));

    rt->setPosition({200, 100, 0});  // world units are screen pixels
    frame();
    label->setText("moved");  // another change lays the canvas out again
    frame();
    EXPECT_EQ(rt->screenRect(), (Rect{150, 90, 100, 20}));
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(-440, -260));
    EXPECT_EQ(ui().raycast({200, 100}).gameObject, plate->gameObject());

    rt->setLocalPosition({10, -20, 0});
    frame();
    EXPECT_EQ(rt->screenRect(), (Rect{600, 330, 100, 20}));

    rt->setAnchorMin({0, 0});  // the offset from the anchors stays; the anchors move
    rt->setAnchorMax({0, 0});
    frame();
    EXPECT_EQ(rt->screenRect(), (Rect{-40, -30, 100, 20}));
    rt->setAnchoredPosition({50, 10});
    frame();
    EXPECT_EQ(rt->screenRect(), (Rect{0, 0, 100, 20}));
}

// Until an element was laid out in its parent, its anchors place it: a copy or a new parent does not
// carry the old parent's local position over.
TEST_F(UiTest, AnElementMovedBeforeItsFirstLayoutIsPlacedByItsAnchors) {
    Canvas* c = canvas();
    RectTransform* a = fill(c, "A");
    RectTransform* b = rect(c, "B", {200, 200}, {300, 0});
    RectTransform* item = rect(a, "Item", {10, 10}, {0, 0}, {0, 0});
    item->setLocalPosition({123, 45, 0});
    frame();
    EXPECT_EQ(item->screenRect(), (Rect{-5, -5, 10, 10}));
    item->transform()->SetParent(b, true);  // the world position stays only until the layout
    frame();
    EXPECT_EQ(item->screenRect(), (Rect{835, 255, 10, 10}));
}

}  // namespace
