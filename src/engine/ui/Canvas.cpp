/*
 * Keeps a canvas's sorting and render settings, finds the root canvas above it, and adds or
 * removes the canvas in its engine's UiSystem as it is enabled or disabled. The setters store the
 * value and mark the layout dirty even when the value is unchanged, so the change shows at the
 * next layout pass.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = static_cast<int>(mode);
    markLayoutDirty(*this);
}
void Canvas::setOverrideSorting(bool on) {
    overrideSorting_ = on;
    markLayoutDirty(*this);
}
void Canvas::setSortingOrder(int order) {
    sortingOrder_ = order;
    markLayoutDirty(*this);
}
void Canvas::setSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    markLayoutDirty(*this);
}

// Walks up to the top and keeps the last enabled canvas found, so the outermost wins; disabled
// ones in between are skipped. It starts from this canvas, which is its own root when nothing
// enabled lies above.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Canvas::Awake() {
    // A canvas always spans a rectangle, even when its document gave it a plain transform.
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiSystem::of(gameObject()->engine()).addCanvas(this);
}

void Canvas::OnDisable() {
    UiSystem::of(gameObject()->engine()).removeCanvas(this);
}

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("renderMode", &Canvas::renderMode_)
        .field("overrideSorting", &Canvas::overrideSorting_)
        .field("sortingOrder", &Canvas::sortingOrder_)
        .field("sortingLayerName", &Canvas::sortingLayerName_);
}

}  // namespace engine::ui
