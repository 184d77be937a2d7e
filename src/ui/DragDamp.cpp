/*
 * Turns a target from pointer drags, with a coasting phase after release. The pointer handlers
 * only record the axes and the drag's strength; FixedUpdate does the turning, multiplying the
 * clamped horizontal axis by the factor from Rigid.
 */
#include "ui/DragDamp.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/ui/Input.h"

namespace game {

namespace {
// Added once per fixed step; at a step of 0.02 s this makes 25 degrees per second.
constexpr float kIdleSpinDegrees = 0.5f;
}

void DragDamp::describe(engine::TypeBuilder<DragDamp>& t) {
    t.field("speed", &DragDamp::speed)
        .field("targetObj", &DragDamp::targetObj)
        .method("ResetSpeed", &DragDamp::ResetSpeed);
}

void DragDamp::OnPointerDown(engine::ui::PointerEventData&) {
    // A new press stops the coasting, as the turn is a product with axisX.
    axisX = 0;
    axisY = 0;
}

void DragDamp::OnDrag(engine::ui::PointerEventData&) {
    onDrag = true;
    const glm::vec2 axes = engine::ui::Input::current().pointerAxes();
    axisX = -axes.x;
    axisY = axes.y;
    cXY = std::sqrt(axisX * axisX + axisY * axisY);
    // Rigid divides by this strength.
    if (cXY == 0) cXY = 1;
}

// Full speed during a drag, then less with each call, so it must run just once per fixed step.
// With speed 6, strength 0.5 and a step of 0.02 s, each call takes off 2 * 6 * 0.02 / 0.5 = 0.48,
// so coasting lasts about 13 steps.
float DragDamp::Rigid() {
    if (onDrag) {
        tempSpeed = speed;
    } else if (tempSpeed > 0) {
        const auto step = static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
        tempSpeed += -2 * speed * step / cXY;
    } else {
        tempSpeed = 0;
    }
    return tempSpeed;
}

void DragDamp::FixedUpdate() {
    auto* target = targetObj.get();
    if (!target) return;
    // At speed 6 the axis is held to 1.5 either way, so one step turns at most 1.5 * 6 = 9
    // degrees.
    const float limit = speed / 4;
    target->Rotate({0, std::clamp(axisX, -limit, limit) * Rigid(), 0}, engine::Space::World);
    const bool held = engine::ui::Input::current().GetMouseButton(0);
    // The release is noticed here by polling the button; from the next step on Rigid slows down.
    if (!held) onDrag = false;
    if (!(held && onDrag)) target->Rotate({0, kIdleSpinDegrees, 0}, engine::Space::Self);
}

}  // namespace game
