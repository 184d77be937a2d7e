/*
 * Passes a pointer press on its object to the battle panel in bpp; without a panel the press does
 * nothing.
 */
#include "screens/battle_hud/DestroyTurImg.h"

#include "screens/battle_hud/BattlePVPPanel.h"

namespace game {

void DestroyTurImg::OnPointerDown(engine::ui::PointerEventData&) {
    if (BattlePVPPanel* panel = bpp.get()) panel->destoryTurImag();
}

void DestroyTurImg::describe(engine::TypeBuilder<DestroyTurImg>& t) {
    t.field("bpp", &DestroyTurImg::bpp);
}

}  // namespace game
