#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// A window mask's tap-anywhere closer: tells the scripts, then closes the top window.
class PointAnywhere : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    bool playAni = false;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    static void describe(engine::TypeBuilder<PointAnywhere>& t) {
        t.field("playAni", &PointAnywhere::playAni);
    }
};

}  // namespace game
