#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class BattlePVPPanel;

// A press on its object dismisses the tutorial picture in the middle of the battle screen.
class DestroyTurImg : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    engine::Ref<BattlePVPPanel> bpp;

    void OnPointerDown(engine::ui::PointerEventData& e) override;

    static void describe(engine::TypeBuilder<DestroyTurImg>& t);
};

}  // namespace game
