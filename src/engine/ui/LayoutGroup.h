#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Where content sits inside a larger rectangle: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Fractions of the free space before the content: x from the left, y from the top.
glm::vec2 alignmentOf(int anchor);

// Places the active children of its object (padding: left, right, top, bottom).
class LayoutGroup : public Component {
public:
    glm::vec4 padding{0.0f};
    int childAlignment = 0;

    // Used by the layout pass: sizes of the group from its children's measured sizes.
    virtual LayoutSizes measure(const std::vector<RectTransform*>& children) const = 0;
    // Used by the layout pass: places the children inside `own`, the group's rectangle.
    virtual void arrange(const Rect& own, const std::vector<RectTransform*>& children) const = 0;

    static void describe(TypeBuilder<LayoutGroup>& t) {
        t.field("padding", &LayoutGroup::padding).field("childAlignment", &LayoutGroup::childAlignment);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
    void OnEnable() override { markStructureChanged(*this); }
    void OnDisable() override { markStructureChanged(*this); }

    float paddingAlong(int axis) const { return axis == 0 ? padding.x + padding.y : padding.z + padding.w; }
    float paddingStart(int axis) const { return axis == 0 ? padding.x : padding.z; }
    // Offset from the start edge for content of `required` size, padding excluded.
    float startOffset(const Rect& own, int axis, float required) const;
    // Anchors the child to the upper-left corner and sets its position (and size) along one axis.
    static void place(RectTransform& child, int axis, float pos, float size);
};

// A row (horizontal) or a column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    LayoutSizes measure(const std::vector<RectTransform*>& children) const override;
    void arrange(const Rect& own, const std::vector<RectTransform*>& children) const override;

    static void describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
        t.inherit<LayoutGroup>()
            .field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
            .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes childSizes(const RectTransform& child, int axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void describe(TypeBuilder<HorizontalLayoutGroup>& t) {
        t.inherit<HorizontalOrVerticalLayoutGroup>();
    }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void describe(TypeBuilder<VerticalLayoutGroup>& t) {
        t.inherit<HorizontalOrVerticalLayoutGroup>();
    }
};

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Cells of one size, filled row by row (startAxis 0) or column by column (1) from a corner
// (0 upper left, 1 upper right, 2 lower left, 3 lower right).
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    int startCorner = 0;
    int startAxis = 0;
    int constraint = 0;
    int constraintCount = 2;

    LayoutSizes measure(const std::vector<RectTransform*>& children) const override;
    void arrange(const Rect& own, const std::vector<RectTransform*>& children) const override;

    static void describe(TypeBuilder<GridLayoutGroup>& t) {
        t.inherit<LayoutGroup>()
            .field("cellSize", &GridLayoutGroup::cellSize)
            .field("spacing", &GridLayoutGroup::spacing)
            .field("startCorner", &GridLayoutGroup::startCorner)
            .field("startAxis", &GridLayoutGroup::startAxis)
            .field("constraint", &GridLayoutGroup::constraint)
            .field("constraintCount", &GridLayoutGroup::constraintCount);
    }

private:
    // Columns and rows for `count` cells inside `width`.
    glm::ivec2 cells(std::size_t count, float width) const;
    mutable float lastWidth_ = 0;  // the width of the last arrangement, for measuring rows
};

}  // namespace engine::ui
