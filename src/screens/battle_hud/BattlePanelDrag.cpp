/*
 * Turns pointer drags into camera rotation for the battle panel and for a separate drag component,
 * which share these functions but each hold their own deltaH. The scheme is checked when a drag
 * moves, not when it ends.
 */
#include "screens/battle_hud/BattlePanelDrag.h"

#include "base/Services.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "ui/ControlSettings.h"
#include "ui/UIRoot.h"

namespace game {

namespace battle_panel {

bool simpleScheme() {
    ControlSettings* s = Services::current().find<ControlSettings>();
    return s ? s->simpleOperate() : true;
}

void dragCamera(float& deltaH, const engine::ui::PointerEventData& e) {
    if (simpleScheme()) return;
    const UIRoot* root = UIRoot::instance();
    // Overwritten on each event, not summed: a move of 12 pixels at ratio 1.5 gives 18, and
    // without a UI root it stays 12.
    deltaH = e.delta.x * (root ? root->PixelRatio().x : 1.0f);
    if (CameraSmoothFollow* camera = CameraSmoothFollow::instance) camera->csfUpdate(true, deltaH);
}

void endCameraDrag(float& deltaH) {
    if (CameraSmoothFollow* camera = CameraSmoothFollow::instance) camera->csfUpdate(false, 0);
    deltaH = 0;
}

}  // namespace battle_panel

void BattlePanelDrag::OnDrag(engine::ui::PointerEventData& e) {
    battle_panel::dragCamera(deltaH, e);
}

void BattlePanelDrag::OnEndDrag(engine::ui::PointerEventData&) {
    battle_panel::endCameraDrag(deltaH);
}

void BattlePanelDrag::describe(engine::TypeBuilder<BattlePanelDrag>& t) {
    t.field("deltaH", &BattlePanelDrag::deltaH);
}

}  // namespace game
