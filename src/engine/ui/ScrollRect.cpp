/*
 * Scrolls a content rectangle behind a view by changing its anchored position. Each operation
 * first takes fresh screen bounds from bounds(), and offsetFor turns them into the correction that
 * would bring the content back to the view's edges. Drag and wheel events move the content
 * directly, while LateUpdate handles springing back, gliding and measuring the drag speed, then
 * updates the scrollbars and raises onValueChanged if the position differs from the last frame's.
 * Bounds are in screen pixels but positions and velocity are in content units, so results are
 * divided by the scale in between.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// Softens an overshoot so that it grows ever more slowly and stays below viewSize: 100 past the
// edge of a 200 view gives (1 - 1 / 1.275) * 200, about 43. The sign follows `over`.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Eases current towards target like a critically damped spring. The caller must keep `speed`
// between frames, as it is both read and updated here.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime, x = omega * dt;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The step reached or passed the target, so it lands there and stops instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

bool ScrollRect::bounds(Bounds& b) {
    RectTransform* content = content_.get();
    if (!content) return false;
    // The rectangles read below date from the last layout pass, so a pending one has to run first.
    UiSystem::of(gameObject()->engine()).ensureLayout();
    auto* view = viewport_ ? viewport_.get() : dynamic_cast<RectTransform*>(transform());
    b.view = view ? view->screenRect() : Rect{};
    b.content = content->screenRect();
    // Callers divide by the scale, so a content scaled to zero counts as 1.
    b.scale = std::abs(content->lossyScale().x) > 0 ? std::abs(content->lossyScale().x) : 1.0f;
    // Content smaller than the view is treated as the view's size, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = b.view.size()[axis] - b.content.size()[axis];
        if (excess <= 0) continue;
        glm::vec2 lo = b.content.min(), hi = b.content.max();
        // With pivot y 1, a content of 100 in a view of 200 grows by 100 downwards and keeps its
        // top edge, so short content rests at the top.
        lo[axis] -= excess * content->pivot()[axis];
        hi[axis] += excess * (1 - content->pivot()[axis]);
        b.content = Rect::fromMinMax(lo, hi);
    }
    return true;
}

// Returns the correction, not the overshoot: with the view at 0 to 200 and content at 0 to 500, a
// delta of 30 at scale 1 leaves a gap of 30 below and gives -30. The content in `b` is at least as
// large as the view, so an axis can have a gap on one side at most.
glm::vec2 ScrollRect::offsetFor(const Bounds& b, glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (static_cast<MovementType>(movementType) == MovementType::Unrestricted) return offset;
    const glm::vec2 lo = b.content.min() + delta * b.scale, hi = b.content.max() + delta * b.scale;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        if (lo[axis] > b.view.min()[axis])
            offset[axis] = b.view.min()[axis] - lo[axis];
        else if (hi[axis] < b.view.max()[axis])
            offset[axis] = b.view.max()[axis] - hi[axis];
    }
    return offset / b.scale;
}

// Needs a content, which callers ensure through bounds(). An axis that is switched off keeps its
// present coordinate, whatever was asked for.
void ScrollRect::setContentPosition(glm::vec2 p) {
    RectTransform* content = content_.get();
    const glm::vec2 now = content->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p == now) return;
    content->moveAnchoredPosition(p);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content_ || !isActiveAndEnabled()) return;
    pointerStart_ = e.position;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Bounds b;
    if (!dragging_ || !isActiveAndEnabled() || !bounds(b)) return;
    // Measured from the start of the drag rather than added up per event, so after pulling past an
    // edge the content follows again only once the pointer has come back. Dividing by the scale
    // turns pixels into content units.
    glm::vec2 position = contentStart_ + (e.position - pointerStart_) / b.scale;
    const glm::vec2 offset = offsetFor(b, position - content_->anchoredPosition());
    position += offset;
    // The position now sits exactly at the edge; subtracting the softened correction lets it out
    // again by a part of the pull, 43 for 100 in a view of 200.
    if (static_cast<MovementType>(movementType) == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= rubberDelta(offset[axis], b.view.size()[axis] / b.scale);
    setContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is left as it is, so LateUpdate can glide on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    Bounds b;
    if (!isActiveAndEnabled() || !bounds(b)) return;
    glm::vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel up shows what is above
    // With a single scrolling axis the stronger wheel direction drives it: when only vertical is
    // on, (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is held at the edge here; an Elastic content may overshoot and is pulled back
    // by LateUpdate.
    if (static_cast<MovementType>(movementType) == MovementType::Clamped)
        position += offsetFor(b, position - content_->anchoredPosition());
    setContentPosition(position);
}

void ScrollRect::LateUpdate() {
    Bounds b;
    if (!bounds(b)) return;
    const float dt = static_cast<float>(gameObject()->engine().clock().unscaledDeltaTime());
    // A zero delta asks how far the content lies outside right now.
    const glm::vec2 offset = offsetFor(b, {0, 0});
    if (!dragging_ && dt > 0 && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = content_->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (static_cast<MovementType>(movementType) == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] =
                    smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                // Speeds under one unit per second count as rest, so the movement ends instead of
                // creeping on.
                velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The rate is what remains after a whole second, whatever the frame length: at
                // 0.135, a speed of 100 falls to 13.5.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (static_cast<MovementType>(movementType) == MovementType::Clamped)
            position += offsetFor(b, position - content_->anchoredPosition());
        setContentPosition(position);
    }
    const glm::vec2 now = content_->anchoredPosition();
    // Blends in the drag speed to smooth out uneven frames: a frame of 0.02 s counts for 20%, one
    // of 0.1 s or longer replaces the old value. It needs previous_ from the last frame, so it
    // must run before the update below.
    if (dragging_ && inertia && dt > 0 && hasPrevious_)
        velocity_ = glm::mix(velocity_, (now - previous_) / dt, std::min(1.0f, dt * 10));
    // The first frame after enabling passes even without a move, which gives the bars their
    // starting values. They are set before the event, so listeners find them up to date.
    if (!hasPrevious_ || now != previous_) {
        previous_ = now;
        hasPrevious_ = true;
        updateScrollbars();
        onValueChanged.Invoke();
    }
}

glm::vec2 ScrollRect::normalizedPosition() {
    Bounds b;
    if (!bounds(b)) return {0, 0};
    glm::vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = b.content.size()[axis] - b.view.size()[axis];
        const float over = b.view.min()[axis] - b.content.min()[axis];
        // Content of 500 in a view of 200 has room 300; lying 150 below the view's lower edge it
        // reads 0.5. Without room the division is avoided and the result is 0 or 1.
        out[axis] = room > 0.001f ? over / room : (over > 0.001f ? 1.0f : 0.0f);
    }
    return out;
}

// The inverse of normalizedPosition for one axis. Values outside 0 to 1 are not clamped, and
// non-finite ones are ignored so they can't reach the position.
void ScrollRect::normalizedAxis(int axis, float value) {
    Bounds b;
    if (!bounds(b) || !std::isfinite(value)) return;
    const float room = b.content.size()[axis] - b.view.size()[axis];
    const float wantedMin = b.view.min()[axis] - value * room;
    glm::vec2 p = content_->anchoredPosition();
    p[axis] += (wantedMin - b.content.min()[axis]) / b.scale;
    // Bypasses setContentPosition, so an axis closed to dragging can still be set from code or by
    // a scrollbar.
    content_->moveAnchoredPosition(p);
    // Otherwise a running glide would carry the content away from the requested place.
    velocity_[axis] = 0;
}

void ScrollRect::setNormalizedPosition(glm::vec2 p) {
    normalizedAxis(0, p.x);
    normalizedAxis(1, p.y);
}
void ScrollRect::setVerticalNormalizedPosition(float y) {
    normalizedAxis(1, y);
}
void ScrollRect::setHorizontalNormalizedPosition(float x) {
    normalizedAxis(0, x);
}

void ScrollRect::updateScrollbars() {
    Bounds b;
    if (!bounds(b)) return;
    const glm::vec2 n = normalizedPosition();
    Scrollbar* bars[2] = {horizontalScrollbar_.get(), verticalScrollbar_.get()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        const float c = b.content.size()[axis];
        // The handle shows the visible share: 200 of 500 gives 0.4, and content that fits gives 1.
        bars[axis]->setSize(c > 0 ? std::clamp(b.view.size()[axis] / c, 0.0f, 1.0f) : 1.0f);
        // A notification would come back through the listeners from OnEnable and reset the
        // velocity in mid-glide.
        bars[axis]->SetValueWithoutNotify(n[axis]);
    }
}

void ScrollRect::OnEnable() {
    hasPrevious_ = false;  // the bars take the position on the next frame
    // The listeners test this handle on each call and skip arguments that are not floats.
    Ref<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar_.get())
        hListener_ = h->onValueChanged.AddListener([self](const Argument& a) {
            if (self && std::holds_alternative<float>(a))
                self->setHorizontalNormalizedPosition(std::get<float>(a));
        });
    if (Scrollbar* v = verticalScrollbar_.get())
        vListener_ = v->onValueChanged.AddListener([self](const Argument& a) {
            if (self && std::holds_alternative<float>(a))
                self->setVerticalNormalizedPosition(std::get<float>(a));
        });
}

// Removes the listeners by the ids kept in OnEnable, so enabling again doesn't register them
// twice. A drag cut off here needs a new OnBeginDrag before OnDrag moves anything.
void ScrollRect::OnDisable() {
    if (Scrollbar* h = horizontalScrollbar_.get()) h->onValueChanged.RemoveListener(hListener_);
    if (Scrollbar* v = verticalScrollbar_.get()) v->onValueChanged.RemoveListener(vListener_);
    dragging_ = false;
    velocity_ = {0, 0};
}

// movementType is registered as a plain int and cast to MovementType where it is used.
void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content_)
        .field("viewport", &ScrollRect::viewport_)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
        .field("verticalScrollbar", &ScrollRect::verticalScrollbar_)
        .field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine::ui
