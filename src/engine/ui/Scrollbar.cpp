/*
 * Puts each change of value, from code or pointer, through one setter that clamps it, snaps it to
 * a step, moves the handle and only then notifies. A press records in grab_ how far along the
 * handle it took hold, and the drags that follow subtract it, so the handle doesn't jump under the
 * pointer.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TrackGeometry.h"

namespace engine::ui {

void Scrollbar::setValue(float v) {
    set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    set(v, false);
}

void Scrollbar::set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = std::clamp(v, 0.0f, 1.0f);
    // Five steps allow quarters: 0.6 * 4 = 2.4 rounds to 2, giving 0.5. One step or none leaves
    // the value continuous and keeps the divisor above 0.
    if (numberOfSteps_ > 1)
        v = std::round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    const bool changed = v != value_;
    value_ = v;
    updateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::setSize(float s) {
    size_ = std::isfinite(s) ? std::clamp(s, 0.0f, 1.0f) : size_;
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    // The handle travels only the part it doesn't cover: value 0.5 at size 0.2 spans 0.4 to 0.6.
    const float start = value_ * (1 - size_);
    reversed() ? anchorSpan(*handle, axis(), 1 - start - size_, 1 - start)
               : anchorSpan(*handle, axis(), start, start + size_);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    RectTransform* handle = handleRect_.get();
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (!IsInteractable() || !track) return;
    // A press on the handle holds it where it was taken; elsewhere the handle centres on the press.
    const float at = fractionAlong(*track, e.position, axis(), reversed());
    const float start = value_ * (1 - size_);
    grab_ = handle->screenRect().contains(e.position) ? at - start : size_ / 2;
    // A handle as long as its track has no travel to divide by.
    if (size_ < 1) set((at - grab_) / (1 - size_), true);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* handle = handleRect_.get();
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (!IsInteractable() || !track || size_ >= 1) return;
    set((fractionAlong(*track, e.position, axis(), reversed()) - grab_) / (1 - size_), true);
}

}  // namespace engine::ui
