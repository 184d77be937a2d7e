/*
 * Computes sizes and positions for children laid out in rows, columns and grids. measure works out
 * what a group needs, and arrange divides the group's rectangle and writes the result to each
 * child through place, one axis at a time. Offsets count from the upper-left corner, rightwards on
 * axis 0 and downwards on axis 1. Rows and columns measure again while arranging, whereas a grid
 * remembers its last arranged width for the next measure.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// The remainder by 3 is the column and the quotient the row: anchor 5 gives (1, 0.5), the right
// edge at middle height. Values outside 0 to 8 are clamped.
glm::vec2 alignmentOf(int anchor) {
    const int a = std::clamp(anchor, 0, 8);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// With a size of 200, padding of 10 on both sides and 100 required, the surplus is 80, so centred
// content starts at 10 + 40 = 50. A negative surplus moves centred content out over both edges.
float LayoutGroup::startOffset(const Rect& own, int axis, float required) const {
    const float surplus = own.size()[axis] - (required + paddingAlong(axis));
    return paddingStart(axis) + surplus * alignmentOf(childAlignment)[axis];
}

void LayoutGroup::place(RectTransform& child, int axis, float pos, float size) {
    glm::vec2 lo = child.anchorMin(), hi = child.anchorMax(), d = child.sizeDelta(),
              p = child.anchoredPosition();
    // Equal anchors make sizeDelta the child's actual size along this axis. The top edge is 1
    // because anchors run upwards, hence the negated vertical position below: pos 30, size 40 and
    // pivot 0.5 give 50 across but -50 down.
    lo[axis] = hi[axis] = axis == 0 ? 0.0f : 1.0f;
    d[axis] = size;
    // Positions run from the upper-left corner: rightwards and downwards.
    p[axis] = axis == 0 ? pos + size * child.pivot()[axis] : -pos - size * (1.0f - child.pivot()[axis]);
    child.setAnchorMin(lo);
    child.setAnchorMax(hi);
    child.setSizeDelta(d);
    child.setAnchoredPosition(p);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = child.measured;
    } else {
        // A child whose size is not controlled reports its present size as both minimum and
        // preferred.
        s.min[axis] = s.preferred[axis] = child.sizeDelta()[axis];
        s.flexible[axis] = 0;
    }
    // Forced expansion gives a child a weight of at least 1, so it shares in any surplus.
    if (expand) s.flexible[axis] = std::max(s.flexible[axis], 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::measure(const std::vector<RectTransform*>& children) const {
    LayoutSizes out;
    for (int axis = 0; axis < 2; ++axis) {
        const float pad = paddingAlong(axis);
        // True for the axis the children do not follow: the width of a column or the height of a
        // row. There the largest child counts; along the other axis the sizes add up.
        const bool across = vertical_ != (axis == 1);
        float mn = pad, pref = pad, flex = 0;
        for (const RectTransform* c : children) {
            const LayoutSizes s = childSizes(*c, axis);
            if (across) {
                mn = std::max(s.min[axis] + pad, mn);
                pref = std::max(s.preferred[axis] + pad, pref);
                flex = std::max(s.flexible[axis], flex);
            } else {
                mn += s.min[axis] + spacing;
                pref += s.preferred[axis] + spacing;
                flex += s.flexible[axis];
            }
        }
        // The loop added one gap per child, but n children have only n - 1 gaps between them.
        if (!across && !children.empty()) {
            mn -= spacing;
            pref -= spacing;
        }
        out.min[axis] = mn;
        out.preferred[axis] = std::max(mn, pref);
        out.flexible[axis] = flex;
    }
    return out;
}

void HorizontalOrVerticalLayoutGroup::arrange(const Rect& own,
                                              const std::vector<RectTransform*>& children) const {
    const LayoutSizes total = measure(children);
    for (int axis = 0; axis < 2; ++axis) {
        const float size = own.size()[axis];
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const float align = alignmentOf(childAlignment)[axis];
        if (vertical_ != (axis == 1)) {
            const float inner = size - paddingAlong(axis);
            for (RectTransform* c : children) {
                const LayoutSizes s = childSizes(*c, axis);
                const float upper = s.flexible[axis] > 0 ? size : s.preferred[axis];
                // A flexible child may fill the inner size, others stop at their preferred size,
                // and none goes below its minimum. With 100 inside, a minimum of 20 and 60
                // preferred, the result is 60, or 100 if flexible. The inner max keeps the clamp
                // bounds in order.
                const float required = std::clamp(inner, s.min[axis], std::max(s.min[axis], upper));
                const float start = startOffset(own, axis, required);
                if (control)
                    place(*c, axis, start, required);
                else
                    place(*c, axis, start + (required - c->sizeDelta()[axis]) * align, c->sizeDelta()[axis]);
            }
            continue;
        }
        float pos = paddingStart(axis);
        float perFlexible = 0;
        const float surplus = size - total.preferred[axis];
        if (surplus > 0) {
            // Without flexible children the whole block is aligned, its padding taken off because
            // startOffset adds it again. Otherwise the surplus is shared by weight: 60 over
            // weights 1 and 2 gives 20 and 40.
            if (total.flexible[axis] == 0)
                pos = startOffset(own, axis, total.preferred[axis] - paddingAlong(axis));
            else
                perFlexible = surplus / total.flexible[axis];
        }
        float minToPreferred = 0;
        // Between minimum and preferred size all children grow by the same fraction: totals of 100
        // and 200 in a size of 150 give 0.5. Equal totals are left out because they would divide
        // by zero.
        if (total.min[axis] != total.preferred[axis])
            minToPreferred =
                std::clamp((size - total.min[axis]) / (total.preferred[axis] - total.min[axis]), 0.0f, 1.0f);
        for (RectTransform* c : children) {
            const LayoutSizes s = childSizes(*c, axis);
            const float childSize =
                std::lerp(s.min[axis], s.preferred[axis], minToPreferred) + s.flexible[axis] * perFlexible;
            if (control)
                place(*c, axis, pos, childSize);
            else
                place(*c, axis, pos + (childSize - c->sizeDelta()[axis]) * align, c->sizeDelta()[axis]);
            // The step is the allotted slot, not the child's own size, which may differ when the
            // size is not controlled.
            pos += childSize + spacing;
        }
    }
}

glm::ivec2 GridLayoutGroup::cells(std::size_t count, float width) const {
    const int n = static_cast<int>(count);
    const int fixed = std::max(1, constraintCount);
    int cols = 1;
    switch (static_cast<GridConstraint>(constraint)) {
        case GridConstraint::FixedColumnCount:
            cols = fixed;
            break;
        case GridConstraint::FixedRowCount:
            // Rounds up, so 7 children in 3 rows need 3 columns.
            cols = std::max(1, (n + fixed - 1) / fixed);
            break;
        case GridConstraint::Flexible: {
            // The last cell needs no gap after it, so one spacing is added to the width: 320 holds
            // three cells of 100 with gaps of 10, since 330 / 110 = 3. The small extra keeps
            // rounding from losing an exact fit.
            const float step = cellSize.x + spacing.x;
            cols = step > 0
                       ? static_cast<int>(std::floor((width - paddingAlong(0) + spacing.x + 0.001f) / step))
                       : n;
            cols = std::clamp(cols, 1, std::max(1, n));
            break;
        }
    }
    const int rows = static_cast<GridConstraint>(constraint) == GridConstraint::FixedRowCount
                         ? fixed
                         : std::max(1, (n + cols - 1) / cols);
    return {cols, rows};
}

LayoutSizes GridLayoutGroup::measure(const std::vector<RectTransform*>& children) const {
    // The column count of a Flexible grid depends on the width, which is known here only from the
    // last arrange and is 0 before the first.
    const glm::ivec2 grid = cells(children.size(), lastWidth_);
    LayoutSizes out;
    for (int axis = 0; axis < 2; ++axis) {
        const float n = static_cast<float>(grid[axis]);
        const float v = paddingAlong(axis) + n * cellSize[axis] + std::max(0.0f, n - 1) * spacing[axis];
        out.min[axis] = out.preferred[axis] = v;
    }
    return out;
}

void GridLayoutGroup::arrange(const Rect& own, const std::vector<RectTransform*>& children) const {
    lastWidth_ = own.width;
    const glm::ivec2 grid = cells(children.size(), own.width);
    const int perLine = startAxis == 0 ? grid.x : grid.y;
    const int lines = std::max(1, static_cast<int>((children.size() + perLine - 1) / perLine));
    // Counts the cells really occupied, so two children in a grid four columns wide are aligned as
    // a block of two.
    const glm::ivec2 used = startAxis == 0 ? glm::ivec2(std::min<int>(grid.x, children.size()), lines)
                                           : glm::ivec2(lines, std::min<int>(grid.y, children.size()));
    const glm::vec2 required = glm::vec2(used) * cellSize + glm::max(glm::vec2(used) - 1.0f, 0.0f) * spacing;
    const glm::vec2 start{startOffset(own, 0, required.x), startOffset(own, 1, required.y)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int k = static_cast<int>(i);
        // With three per line, child 5 lands at column 2, row 1 when filling rows, and at column
        // 1, row 2 when filling columns.
        int x = startAxis == 0 ? k % perLine : k / perLine;
        int y = startAxis == 0 ? k / perLine : k % perLine;
        // Odd corners start at the right and corners 2 and 3 at the bottom, so the index is
        // mirrored within the used cells: column 0 of 3 becomes 2.
        if (startCorner % 2 == 1) x = used.x - 1 - x;
        if (startCorner / 2 == 1) y = used.y - 1 - y;
        place(*children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        place(*children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine::ui
