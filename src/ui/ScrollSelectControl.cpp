/*
 * Brings a selected cell into view by working out a scroll distance in content units and applying
 * it as a normalized position. Both classes keep the hidden length (hideLength) and the matching
 * position (toPos) between calls, so a call starts from the result of the last one. The clean
 * methods reset that state.
 */
#include "ui/ScrollSelectControl.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

// Visible and content sizes of the view along one axis (0: x, 1: y); false without a content.
bool viewSizes(engine::ui::ScrollRect* scr, int axis, float& visible, float& content) {
    if (!scr || !scr->content()) return false;
    // Without a separate viewport, the scroll object's own rectangle is the visible area.
    auto* view = scr->viewport() ? scr->viewport() : scr->GetComponent<engine::ui::RectTransform>();
    if (!view) return false;
    visible = view->rect().size()[axis];
    content = scr->content()->rect().size()[axis];
    return true;
}

}  // namespace

void ScrollSelectControl::describe(engine::TypeBuilder<ScrollSelectControl>& t) {
    t.field("cellhalfWidth", &ScrollSelectControl::cellhalfWidth)
        .field("hSlotWidth", &ScrollSelectControl::hSlotWidth)
        .field("scrollRect", &ScrollSelectControl::scrollRect)
        .method("UpdateScrollRectPosition", &ScrollSelectControl::UpdateScrollRectPosition)
        .method("sscClean", &ScrollSelectControl::sscClean);
}

void ScrollSelectControl::UpdateScrollRectPosition(float x) {
    float w = 0, contentWidth = 0;
    if (!viewSizes(scrollRect.get(), 0, w, contentWidth)) return;
    const float d = contentWidth - w;
    if (d <= 0) return;
    // How far the cell's right edge plus margin passes the view's right edge. With w 300, content
    // 1000, half width 50 and margin 10, x 450 gives 510 - 300 = 210, and toPos becomes 210 / 700
    // = 0.3.
    const float e = cellhalfWidth + x + hSlotWidth - (w + hideLength);
    if (e > 0) {
        hideLength += e;
        toPos += e / d;
    } else if (hideLength > 0) {
        // The same test at the left edge: from hideLength 210, x 150 has its left line at 90, so
        // the list moves back by 120.
        const float f = hideLength - (x - cellhalfWidth - hSlotWidth);
        if (f > 0) {
            hideLength -= f;
            toPos -= f / d;
        }
    }
    if (std::isinf(toPos)) toPos = 0;
    scrollRect->setHorizontalNormalizedPosition(toPos);
}

void ScrollSelectControlV::describe(engine::TypeBuilder<ScrollSelectControlV>& t) {
    // Scripts read and write every field and call both operations.
    t.field("cellhalfHigh", &ScrollSelectControlV::cellhalfHigh)
        .field("scrollRect", &ScrollSelectControlV::scrollRect)
        .field("toPos", &ScrollSelectControlV::toPos)
        .field("hideLength", &ScrollSelectControlV::hideLength)
        .field("curIdx", &ScrollSelectControlV::curIdx)
        .field("allCount", &ScrollSelectControlV::allCount)
        .field("lastIdx", &ScrollSelectControlV::lastIdx)
        .field("_lasthPos", &ScrollSelectControlV::_lasthPos)
        .method("UpdateScrollRectPositionV", &ScrollSelectControlV::UpdateScrollRectPositionV)
        .method("onClean", &ScrollSelectControlV::onClean);
}

void ScrollSelectControlV::UpdateScrollRectPositionV(float y) {
    float h = 0, contentHeight = 0;
    if (!viewSizes(scrollRect.get(), 1, h, contentHeight)) return;
    const float d = contentHeight - h;
    // _lasthPos is the previous cell's distance from the top, so choosing the same cell again
    // moves nothing.
    if (d <= 0 || std::fabs(_lasthPos + y) <= 0.01f) return;
    const float c = -y;
    if (_lasthPos > c) {
        // Each g is hideLength minus the hidden length that puts the cell on its line. With h 400,
        // half height 50 and MID, hideLength 350 and c 300 give g 200, leaving 150 hidden.
        float g = hideLength + y;
        if (anchorType == AnchorType::MID) g = h * 0.5f + (hideLength + y) - cellhalfHigh;
        if (anchorType == AnchorType::BOTTOM) g = h + (hideLength + y) - 2 * cellhalfHigh;
        toPos = std::min(1.0f, toPos + g / d);
        hideLength = std::clamp(hideLength - g, 0.0f, d);
    } else if (hideLength >= 0) {
        // Further down, the sign is reversed: from hideLength 0, c 500 gives 500 - 200 + 50 = 350.
        // The position is 1 at the top, so with d 600 toPos falls by 350 / 600.
        float g = c - hideLength;
        if (anchorType == AnchorType::MID) g = c - hideLength - h * 0.5f + cellhalfHigh;
        if (anchorType == AnchorType::BOTTOM) g = c - hideLength - h + 2 * cellhalfHigh;
        g = std::clamp(g, 0.0f, d);
        if (g > 0) {
            hideLength = std::clamp(hideLength + g, 0.0f, d);
            toPos = std::max(0.0f, toPos - g / d);
        }
    }
    _lasthPos = c;
    scrollRect->setVerticalNormalizedPosition(toPos);
}

}  // namespace game
