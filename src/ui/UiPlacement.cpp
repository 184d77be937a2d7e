#include "ui/UiPlacement.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void placeLocal(engine::Transform& transform, const glm::vec3& localPosition) {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform)) {
        // The layout puts the pivot at the anchors' reference point plus the anchored position.
        auto* parent = dynamic_cast<engine::ui::RectTransform*>(rect->parent());
        const engine::ui::Rect p = parent ? parent->rect() : rect->parentRect();
        const glm::vec2 lo = p.min() + rect->anchorMin() * p.size();
        const glm::vec2 hi = p.min() + rect->anchorMax() * p.size();
        rect->setAnchoredPosition(glm::vec2(localPosition) - (lo + (hi - lo) * rect->pivot()));
    }
    transform.setLocalPosition(localPosition);
}

void placeWorld(engine::Transform& transform, const glm::vec3& position) {
    engine::Transform* parent = transform.parent();
    placeLocal(transform, parent ? parent->InverseTransformPoint(position) : position);
}

}  // namespace game
