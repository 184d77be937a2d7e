/*
 * Moves an element with the pointer: the start of a drag records the anchored position, and each
 * move sets a new one from that record and the pointer's offset from the pivot. The end of a drag
 * moves nothing.
 */
#include "screens/garage/MagneticComponent.h"

#include "engine/Debug.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

engine::ui::RectTransform* rectOf(engine::Component& c) {
    return c.gameObject()->GetComponent<engine::ui::RectTransform>();
}

}  // namespace

void MagneticComponent::OnBeginDrag(engine::ui::PointerEventData&) {
    if (auto* rect = rectOf(*this)) startPosition_ = rect->anchoredPosition();
}

void MagneticComponent::OnDrag(engine::ui::PointerEventData& e) {
    auto* rect = rectOf(*this);
    if (!rect) return;
    // The pointer as a point of the element's own rectangle, from its pivot.
    const auto screen = rect->screenRect();
    // With a left edge at 100, a width of 200 and a pivot of 0.5, the pivot's x is 200.
    const glm::vec2 pivot{screen.x + screen.width * rect->pivot().x,
                          screen.y + screen.height * rect->pivot().y};
    rect->setAnchoredPosition(startPosition_ + (e.position - pivot));
}

void MagneticComponent::OnEndDrag(engine::ui::PointerEventData&) {
    engine::Debug::LogError("OnMagnetic");
}

}  // namespace game
