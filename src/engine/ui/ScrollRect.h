#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Scrollbar;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// Moves `content` inside `viewport` (or its own rectangle) by dragging and scrolling: elastic or
// clamped at the edges, gliding on with inertia after a drag. onValueChanged is raised (without an
// argument: read normalizedPosition) whenever the content moved.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    EventBinding onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal = false;
    bool vertical = true;
    int movementType = 1;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    // 0 to 1 along each axis: x from the left, y from the bottom (1 is the top).
    glm::vec2 normalizedPosition();
    void setNormalizedPosition(glm::vec2 p);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    // Canvas units per second.
    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override { velocity_ = {0, 0}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    static void describe(TypeBuilder<ScrollRect>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view, content;
        float scale = 1;  // screen pixels per content unit
    };
    // Fresh bounds; false when there is no content.
    bool bounds(Bounds& b);
    // How far content moved by `delta` (content units) lies outside the view, in content units.
    glm::vec2 offsetFor(const Bounds& b, glm::vec2 delta) const;
    void setContentPosition(glm::vec2 p);
    void updateScrollbars();
    void normalizedAxis(int axis, float value);

    Ref<RectTransform> content_, viewport_;
    Ref<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f}, contentStart_{0.0f}, previous_{0.0f};
    bool dragging_ = false;
    bool hasPrevious_ = false;
    std::uint64_t hListener_ = 0, vListener_ = 0;
};

}  // namespace engine::ui
