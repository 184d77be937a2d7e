/*
 * Stores the value in the slider's own units and converts to a 0 to 1 position for drawing and
 * pointer input. Pointer events go through follow() and setNormalizedValue() to set(), which
 * clamps, redraws and then notifies if the value changed.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/TrackGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::clampValue(float v) const {
    // std::clamp needs its bounds in order, and the range may run downwards: 10 to 0 clamps
    // between 0 and 10.
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = clampValue(v);
    const bool changed = v != value_;
    value_ = v;
    updateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    return minValue_ == maxValue_ ? 0
                                  : std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    setValue(std::lerp(minValue_, maxValue_, std::clamp(n, 0.0f, 1.0f)));
}

void Slider::setRange(float lo, float hi) {
    // Both ends change before the value is clamped again, so listeners hear of one change at most.
    minValue_ = lo;
    maxValue_ = hi;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get())
        reversed() ? anchorSpan(*fill, axis(), 1 - n, 1) : anchorSpan(*fill, axis(), 0, n);
    if (RectTransform* handle = handleRect_.get()) {
        const float at = reversed() ? 1 - n : n;
        anchorSpan(*handle, axis(), at, at);
    }
}

void Slider::follow(const PointerEventData& e) {
    // The handle's parent is the track when there is a handle, even if a fill is set too.
    RectTransform* track = handleRect_ ? dynamic_cast<RectTransform*>(handleRect_->parent())
                           : fillRect_ ? dynamic_cast<RectTransform*>(fillRect_->parent())
                                       : nullptr;
    if (!track) return;
    setNormalizedValue(fractionAlong(*track, e.position, axis(), reversed()));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) follow(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) follow(e);
}

}  // namespace engine::ui
