/*
 * Picks the scroll axis from the first drag event, then ignores further ones until the end of the
 * drag sets isrestar again.
 */
#include "ui/MoveScorllView.h"

#include <cmath>

#include "engine/ui/ScrollRect.h"

namespace game {

void MoveScorllView::describe(engine::TypeBuilder<MoveScorllView>& t) {
    t.field("curscrollrect", &MoveScorllView::curscrollrect);
}

void MoveScorllView::OnDrag(engine::ui::PointerEventData& e) {
    auto* scroll = curscrollrect.get();
    if (!isrestar || !scroll) return;
    // Equal movement, such as (3, -3), counts as vertical.
    const bool horizontal = std::fabs(e.delta.x) > std::fabs(e.delta.y);
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    isrestar = false;
}

}  // namespace game
