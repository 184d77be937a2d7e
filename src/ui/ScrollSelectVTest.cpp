/*
 * Watches moveId each frame and, when it changes, passes the chosen child's anchored y to the
 * vertical scroll control.
 */
#include "ui/ScrollSelectVTest.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollSelectControl.h"

namespace game {

void ScrollSelectVTest::describe(engine::TypeBuilder<ScrollSelectVTest>& t) {
    t.field("scrollSelectControl", &ScrollSelectVTest::scrollSelectControl)
        .field("moveId", &ScrollSelectVTest::moveId);
}

void ScrollSelectVTest::Start() {
    scrollRect = GetComponent<engine::ui::ScrollRect>();
}

void ScrollSelectVTest::Update() {
    if (moveId == lastmoveId) return;
    // Recorded before the checks, so an id that fails them is not tried again until it changes.
    lastmoveId = moveId;
    auto* scroll = scrollRect.get();
    auto* control = scrollSelectControl.get();
    if (!scroll || !control || !scroll->content()) return;
    // moveId counts from 1: 3 selects the child at index 2.
    const int index = moveId - 1;
    if (index < 0 || index >= scroll->content()->childCount()) return;
    if (auto* cell = dynamic_cast<engine::ui::RectTransform*>(scroll->content()->GetChild(index)))
        control->UpdateScrollRectPositionV(cell->anchoredPosition().y);
}

}  // namespace game
