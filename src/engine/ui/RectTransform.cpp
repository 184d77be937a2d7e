/*
 * Turns anchors, pivot, size and offset into a local position and a rectangle around the pivot,
 * and back again when a position is set directly. The setters store a value and mark the layout
 * dirty; applyParentRect later does the arithmetic and remembers the parent and its rectangle.
 * moveAnchoredPosition and positionSet reuse that memory, but only while the parent is still the
 * same one. applying_ tells moves made by the placement itself from moves made by others.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void markLayoutDirty(const Component& anyInTree) {
    if (anyInTree.gameObject()) UiSystem::of(anyInTree.gameObject()->engine()).markDirty();
}

void markStructureChanged(const Component& c) {
    if (c.gameObject()) UiSystem::of(c.gameObject()->engine()).markStructureChanged();
}

void RectTransform::setAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    markLayoutDirty(*this);
}
void RectTransform::setAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    markLayoutDirty(*this);
}
void RectTransform::setPivot(glm::vec2 v) {
    pivot_ = v;
    markLayoutDirty(*this);
}
void RectTransform::setSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    markLayoutDirty(*this);
}
void RectTransform::setAnchoredPosition(glm::vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    markLayoutDirty(*this);
}

void RectTransform::moveAnchoredPosition(glm::vec2 v) {
    if (v == anchoredPosition_) return;
    // Not placed in this parent yet: the layout pass places it.
    if (!gameObject() || !placedIn_ || placedIn_ != parent()) return setAnchoredPosition(v);
    // Read before the offset changes, since UiSystem is told the world distance between the two
    // positions.
    const glm::vec2 before(worldMatrix()[3]);
    anchoredPosition_ = v;
    applyParentRect(parentRect_);
    UiSystem::of(gameObject()->engine()).moved(*this, glm::vec2(worldMatrix()[3]) - before);
}

// Moves the lower-left corner and keeps the upper-right one: with pivot 0.5 and size 100, a shift
// of 10 gives size 90 and offset +5, so offsetMax stays 50.
void RectTransform::setOffsetMin(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    markLayoutDirty(*this);
}

void RectTransform::setOffsetMax(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    markLayoutDirty(*this);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    glm::vec2 d = sizeDelta_;
    // Takes off what the anchors already span: size 300 in a parent 400 wide with anchors 0 and 1
    // stores -100.
    d[axis] = size - parentRect_.size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    setSizeDelta(d);
}

glm::vec2 RectTransform::anchorPoint(const Rect& parent) const {
    const glm::vec2 lo = parent.min() + anchorMin_ * parent.size();
    const glm::vec2 hi = parent.min() + anchorMax_ * parent.size();
    return lo + (hi - lo) * pivot_;
}

void RectTransform::applyParentRect(const Rect& parent) {
    parentRect_ = parent;
    placedIn_ = this->parent();
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size() + sizeDelta_;
    const glm::vec2 at = anchorPoint(parent) + anchoredPosition_;
    // positionSet returns at once while this is set; otherwise placing would mark the layout dirty
    // again.
    applying_ = true;
    setLocalPosition(glm::vec3(at, localPosition().z));
    applying_ = false;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::placeRoot(glm::vec2 size, float scale, const glm::vec3& position) {
    setAnchorMin({0, 0});
    setAnchorMax({0, 0});
    setPivot({0.5f, 0.5f});
    setSizeDelta(size);
    setAnchoredPosition({0, 0});
    // An empty parent at the origin puts the anchors at zero, so rect_ depends on the size alone:
    // 800 by 600 gives {-400, -300, 800, 600}. The real position has to follow, because this call
    // writes the local one.
    applyParentRect({});
    applying_ = true;
    setLocalScale({scale, scale, 1.0f});
    setPosition(position);
    applying_ = false;
}

// Reverses applyParentRect, which adds the offset to the anchor point, so the next pass arrives at
// the same position.
void RectTransform::positionSet() {
    if (applying_) return;
    // Before the first layout in this parent the anchors still decide; the caller places it again.
    if (placedIn_ && placedIn_ == parent())
        anchoredPosition_ = glm::vec2(localPosition()) - anchorPoint(parentRect_);
    markLayoutDirty(*this);
}

namespace {

std::array<glm::vec3, 4> cornersOf(const Rect& r, const glm::mat4& m) {
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.y)};
}

}  // namespace

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    return cornersOf(rect_, localToWorldMatrix());
}

Rect RectTransform::screenRect(const glm::mat4& localToWorld) const {
    const auto c = cornersOf(rect_, localToWorld);
    // Starting from a real corner and testing all four keeps the box right when the matrix rotates
    // or mirrors the rectangle.
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::fromMinMax(lo, hi);
}

void RectTransform::hierarchyChanged() {
    markStructureChanged(*this);
}

void RectTransform::OnEnable() {
    markStructureChanged(*this);
}

// Registers the five placement inputs; rect_, parentRect_ and placedIn_ are derived from them by
// applyParentRect.
void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_);
}

}  // namespace engine::ui
