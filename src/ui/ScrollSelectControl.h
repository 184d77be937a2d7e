#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

// Scrolls a horizontal list just enough to bring a chosen cell, with a margin, into view. Assumes
// nothing else scrolled the list since the last call; clean it when the list is refilled.
class ScrollSelectControl : public engine::Component {
public:
    float cellhalfWidth = 50;
    float hSlotWidth = 10;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    float toPos = 0;
    float hideLength = 0;

    // x: the cell's centre in content coordinates, growing to the right.
    void UpdateScrollRectPosition(float x);
    void sscClean() {
        toPos = 0;
        hideLength = 0;
    }

    static void describe(engine::TypeBuilder<ScrollSelectControl>& t);
};

// The vertical form: brings a cell's top edge, centre or bottom edge to the view's matching line.
class ScrollSelectControlV : public engine::Component {
public:
    enum class AnchorType { TOP = 0, MID = 1, BOTTOM = 2 };
    AnchorType anchorType = AnchorType::MID;
    float cellhalfHigh = 50;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    float toPos = 1;
    float hideLength = 0;
    int curIdx = 0;
    float allCount = 0;
    int lastIdx = 0;
    float _lasthPos = -1;

    // y: the cell's anchored y, 0 or negative.
    void UpdateScrollRectPositionV(float y);
    void onClean(float anchorY) {
        _lasthPos = -1;
        toPos = anchorY;
        hideLength = 0;
    }

    static void describe(engine::TypeBuilder<ScrollSelectControlV>& t);
};

}  // namespace game
