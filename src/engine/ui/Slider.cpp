#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Where a point lies along a rectangle's axis, 0 to 1 (reversed: from the other end).
float fractionAlong(const RectTransform& area, glm::vec2 point, int axis, bool reversed) {
    const Rect r = area.screenRect();
    const float length = r.size()[axis];
    if (length <= 0) return 0;
    const float f = std::clamp((point[axis] - r.min()[axis]) / length, 0.0f, 1.0f);
    return reversed ? 1 - f : f;
}

// Anchors a rectangle between two fractions of its parent along one axis.
void anchorSpan(RectTransform& rt, int axis, float from, float to) {
    glm::vec2 lo = rt.anchorMin(), hi = rt.anchorMax();
    lo[axis] = from;
    hi[axis] = to;
    rt.setAnchorMin(lo);
    rt.setAnchorMax(hi);
}

}  // namespace

float Slider::clampValue(float v) const {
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
    return minValue_ == maxValue_ ? 0
                                  : std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    setValue(std::lerp(minValue_, maxValue_, std::clamp(n, 0.0f, 1.0f)));
}

void Slider::setRange(float lo, float hi) {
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

void Scrollbar::setValue(float v) {
    set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    set(v, false);
}

void Scrollbar::set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = std::clamp(v, 0.0f, 1.0f);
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
