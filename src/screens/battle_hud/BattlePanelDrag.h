#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// A second area of the battle screen that turns the camera by dragging. Unlike the panel's own area,
// the end of a drag here resets the camera's drag input in either control scheme.
class BattlePanelDrag : public engine::Component,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
public:
    float deltaH = 0;

    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    static void describe(engine::TypeBuilder<BattlePanelDrag>& t);
};

namespace battle_panel {

// The camera turn of a drag in the normal scheme (nothing in the simple one); `deltaH` takes the
// horizontal amount in reference pixels.
void dragCamera(float& deltaH, const engine::ui::PointerEventData& e);
// The end of a drag: the camera's drag input and `deltaH` back to rest.
void endCameraDrag(float& deltaH);
// Whether the simple control scheme is chosen (the setting's own default without settings).
bool simpleScheme();

}  // namespace battle_panel

}  // namespace game
