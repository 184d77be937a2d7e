#pragma once
// Placement along the track of a slider or a scrollbar.
#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Where a point lies along a rectangle's axis, 0 to 1 (reversed: from the other end).
inline float fractionAlong(const RectTransform& area, glm::vec2 point, int axis, bool reversed) {
    const Rect r = area.screenRect();
    const float length = r.size()[axis];
    if (length <= 0) return 0;
    const float f = std::clamp((point[axis] - r.min()[axis]) / length, 0.0f, 1.0f);
    return reversed ? 1 - f : f;
}

// Anchors a rectangle between two fractions of its parent along one axis.
inline void anchorSpan(RectTransform& rt, int axis, float from, float to) {
    glm::vec2 lo = rt.anchorMin(), hi = rt.anchorMax();
    lo[axis] = from;
    hi[axis] = to;
    rt.setAnchorMin(lo);
    rt.setAnchorMax(hi);
}

}  // namespace engine::ui
