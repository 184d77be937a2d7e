/*
 * Pointer events move the thumb at once, while the value read by the movement axes changes at most
 * once per updateInterval. OnDrag stores the clamped offset and refresh turns it into the value
 * when the time gate is open; otherwise Update retries. Releasing or disabling brings thumb and
 * value back to zero.
 */
#include "screens/battle_hud/UIJoystick.h"

#include <glm/geometric.hpp>

#include "core/HelperConversions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace game {

void UIJoystick::describe(engine::TypeBuilder<UIJoystick>& t) {
    t.field("radius", &UIJoystick::radius)
        .field("thumb", &UIJoystick::thumb)
        .field("position_", &UIJoystick::position_)
        .field("thumbStartPosition", &UIJoystick::thumbStartPosition)
        .field("touchPosition", &UIJoystick::touchPosition)
        .field("touchStartPosition", &UIJoystick::touchStartPosition)
        .field("lastPosition_", &UIJoystick::lastPosition_)
        .method("reset", &UIJoystick::reset);
}

void UIJoystick::Awake() {
    mTrans_ = dynamic_cast<engine::ui::RectTransform*>(transform());
}

void UIJoystick::OnEnable() {
    InputUtils::joystick = this;
}

void UIJoystick::OnDisable() {
    reset();
    // Another stick may have registered itself meanwhile; its entry must stay.
    if (InputUtils::joystick == this) InputUtils::joystick = nullptr;
}

void UIJoystick::OnDestroy() {
    if (InputUtils::joystick == this) InputUtils::joystick = nullptr;
}

void UIJoystick::centre() {
    if (auto* t = thumb.get()) t->setLocalPosition(glm::vec3(0.0f));
    position_ = glm::vec2(0.0f);
    refreshPending_ = false;
}

void UIJoystick::reset() {
    // Measured after centring, or the rest point would include the last drag.
    centre();
    // The interface's world space is the screen's pixel space.
    if (UIRoot::instance() && thumb) thumbStartPosition = ignoreZ(thumb->position());
}

void UIJoystick::OnPointerDown(engine::ui::PointerEventData& e) {
    reset();
    if (curOpType == OPType::OPT_FREE) touchStartPosition = e.position;
    OnDrag(e);
}

void UIJoystick::OnDrag(engine::ui::PointerEventData& e) {
    const glm::vec2 origin = curOpType == OPType::OPT_FREE ? touchStartPosition : thumbStartPosition;
    glm::vec2 offset = e.position - origin;
    const float length = glm::length(offset);
    // With a radius of 50 an offset of (60, 80), 100 long, shrinks to (30, 40), which refresh
    // hands out as (0.6, 0.8).
    if (length > radius && length > 0) offset *= radius / length;
    lastPosition_ = offset;
    curTime = HelperConversions::hlpGetMilliseconds();
    diffTime = nextUpdateTime_ - curTime;
    refreshPending_ = true;
    refresh();
    if (auto* t = thumb.get()) t->setLocalPosition({lastPosition_.x, lastPosition_.y, 0.0f});
}

void UIJoystick::refresh() {
    // The gate survives a reset, so a new press just after a refresh reads zero until it opens.
    if (!refreshPending_ || curTime < nextUpdateTime_ || radius <= 0) return;
    position_ = lastPosition_ / radius;
    nextUpdateTime_ = curTime + updateInterval;
    refreshPending_ = false;
}

void UIJoystick::Update() {
    // A drag inside the gate is taken once the gate opens, so a finger that rests after it still counts.
    if (!refreshPending_) return;
    curTime = HelperConversions::hlpGetMilliseconds();
    refresh();
}

void UIJoystick::OnPointerUp(engine::ui::PointerEventData&) {
    reset();
}

void UIJoystick::_OnPointerUp(engine::ui::PointerEventData&) {
    // Unlike reset, this leaves the measured rest point alone.
    if (enabled() && gameObject()->activeInHierarchy()) centre();
}

}  // namespace game
