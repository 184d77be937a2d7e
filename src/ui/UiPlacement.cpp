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

namespace {

// Where its anchors put a rectangle's pivot in its parent's rectangle, in world space.
glm::vec3 placeByAnchors(const engine::Transform& transform) {
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&transform);
    const auto* parent = rect ? dynamic_cast<const engine::ui::RectTransform*>(rect->parent()) : nullptr;
    if (!parent) return transform.position();
    const engine::ui::Rect p = parent->rect();
    const glm::vec2 lo = p.min() + rect->anchorMin() * p.size();
    const glm::vec2 hi = p.min() + rect->anchorMax() * p.size();
    const glm::vec2 at = lo + (hi - lo) * rect->pivot() + rect->anchoredPosition();
    return parent->TransformPoint(glm::vec3(at, transform.localPosition().z));
}

}  // namespace

void reparentKeepingPlace(engine::Transform& transform, engine::Transform& parent) {
    if (transform.parent() == &parent) return;
    // A rectangle keeps its place in a new parent only once it is placed there again: the layout derives
    // its position from its anchored position.
    const glm::vec3 at = placeByAnchors(transform);
    transform.SetParent(&parent, true);
    placeWorld(transform, at);
}

}  // namespace game
