/*
 * Reparents the pop-up first, keeping its world placement, and only then places it, so the final
 * position is set under the window.
 */
#include "ui/RowPopup.h"

#include "engine/Component.h"
#include "engine/Transform.h"
#include "ui/UiPlacement.h"
#include "ui/Window.h"

namespace game {

void liftOntoWindow(const engine::Component& row, engine::Transform& popup, const engine::Transform& anchor) {
    auto* window = row.GetComponentInParent<Window>();
    if (!window) return;
    popup.SetParent(window->transform(), true);
    placeWorld(popup, anchor.position());
}

}  // namespace game
