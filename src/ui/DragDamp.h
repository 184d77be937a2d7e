#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Transform;
}

namespace game {

// A model turned about the vertical by horizontal drags: it keeps coasting after the finger lets go,
// slowing down the sooner the gentler the last flick was, and spins slowly while idle.
class DragDamp : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IDragHandler {
public:
    bool onDrag = false;
    float speed = 6;
    engine::Ref<engine::Transform> targetObj;
    float tempSpeed = 0;
    float axisX = 0;
    float axisY = 0;
    float cXY = 1;

    void ResetSpeed() { tempSpeed = 0; }
    // The turning factor of this fixed step.
    float Rigid();

    void OnPointerDown(engine::ui::PointerEventData&) override;
    void OnDrag(engine::ui::PointerEventData&) override;
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<DragDamp>& t);
};

}  // namespace game
