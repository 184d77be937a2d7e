/*
 * Drags an object with the pointer through a coroutine started by a press. It measures the
 * object's depth and its offset from the pointer once, then on each fixed step computes the new
 * position, fits it to the screen, asks the hook and moves the object. Lifting the pointer or
 * clearing canDrag ends the loop and calls the end hook.
 */
#include "ui/DragItem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Input.h"

namespace game {

void DragItem::describe(engine::TypeBuilder<DragItem>& t) {
    t.field("canDrag", &DragItem::canDrag)
        .method("OnStart", &DragItem::OnStart)
        .method("OnMouseDown", &DragItem::OnMouseDown);
}

void DragItem::OnStart() {
    mTranform = transform();
}

glm::vec3 DragItem::dgiFitNewWordPos(const glm::vec3& position) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return position;
    const glm::vec3 screen = camera->WorldToScreenPoint(position);
    // Only x and y are changed, so the object keeps its depth. On a screen 1920 wide, an x of 1900
    // becomes 1870.
    glm::vec3 fitted = screen;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: a width of 80 would give 30 against 50.
    fitted.x = std::clamp(fitted.x, kScreenMargin, std::max(kScreenMargin, width - kScreenMargin));
    fitted.y = std::clamp(fitted.y, kScreenMargin, std::max(kScreenMargin, height - kScreenMargin));
    // An unchanged point returns the given position itself, which spares it the rounding of a trip
    // through screen space.
    return fitted == screen ? position : camera->ScreenToWorldPoint(fitted);
}

void DragItem::OnMouseDown() {
    StartCoroutine(dragging());
}

engine::Routine DragItem::dragging() {
    // A false from the begin hook delays the drag by a frame; it does not cancel it.
    if (!dgiDraggingBegin()) co_await engine::NextFrame{};
    // Covers a press that comes before OnStart has run.
    if (!mTranform) mTranform = transform();
    auto& input = engine::ui::Input::current();
    // The pointer's world point at the object's depth; the camera is looked up each time, as it may go.
    float depth = 0;
    const auto pointerAt = [&](const engine::Camera& camera) {
        const glm::vec2 pointer = input.mousePosition(0);
        return camera.ScreenToWorldPoint({pointer.x, pointer.y, depth});
    };
    glm::vec3 offset{0.0f};
    if (const auto* camera = engine::Camera::main()) {
        // The depth must be set before pointerAt is called, as the lambda reads it by reference.
        depth = camera->WorldToScreenPoint(mTranform->position()).z;
        // Keeps the object at the same distance from the pointer, so that it does not jump to it
        // when grabbed.
        offset = mTranform->position() - pointerAt(*camera);
    }
    while (input.GetMouseButton(0) && canDrag) {
        if (const auto* camera = engine::Camera::main()) {
            const glm::vec3 next = dgiFitNewWordPos(pointerAt(*camera) + offset);
            // A refused position leaves the object where it is, and the drag goes on.
            if (dgiDrigging(next)) mTranform->setPosition(next);
        }
        co_await engine::WaitForFixedUpdate{};
    }
    // Runs however the loop ended, even if the object never moved.
    dgiDriaggingEnd();
}

}  // namespace game
