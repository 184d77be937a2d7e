/*
 * Checks that cloning a UI object copies its rectangle settings and its child, so that the clone
 * lands exactly where the original does.
 */
#include "UiFixture.h"

using namespace engine::ui;

namespace {

class CloneTest : public UiTest {};

TEST_F(CloneTest, ACopyOfAUiObjectKeepsItsRectangleAndItsPlacement) {
    Canvas* c = canvas();
    RectTransform* original = rect(c, "Row", {200, 40}, {10, -20}, {0, 1});
    original->setPivot({0, 1});
    RectTransform* child = rect(original, "Label", {50, 10});
    // The clone goes under the original's parent because anchors are resolved against the parent;
    // equal settings then have to give equal screen rectangles.
    engine::GameObject* copy = engine::Object::Instantiate(*original->gameObject(), c->transform());
    auto* copied = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sizeDelta(), glm::vec2(200, 40));
    EXPECT_EQ(copied->anchoredPosition(), glm::vec2(10, -20));
    EXPECT_EQ(copied->anchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(copied->pivot(), glm::vec2(0, 1));
    auto* copiedChild = dynamic_cast<RectTransform*>(copy->transform()->GetChild(0));
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_EQ(copiedChild->sizeDelta(), child->sizeDelta());
    frame();
    EXPECT_EQ(copied->screenRect(), original->screenRect());
}

}  // namespace
