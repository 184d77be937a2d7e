/*
 * Keeps a value and a handle size, both fractions of the track, and maps a direction code to the
 * axis and sense in which the handle moves. The pointer handlers and the two public value setters
 * meet in set(), and updateVisuals() derives the handle's place from the fields, so it can run at
 * any time.
 */
#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A handle of `size` (a fraction) that slides along its track; value 0 at the start, 1 at the end.
class Scrollbar : public Selectable,
                  public IDragHandler,
                  public IBeginDragHandler,
                  public IInitializePotentialDragHandler {
public:
    EventBinding onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

    static void describe(TypeBuilder<Scrollbar>& t) {
        t.inherit<Selectable>()
            .field("handleRect", &Scrollbar::handleRect_)
            .field("direction", &Scrollbar::direction_)
            .field("value", &Scrollbar::value_)
            .field("size", &Scrollbar::size_)
            .field("numberOfSteps", &Scrollbar::numberOfSteps_)
            .field("onValueChanged", &Scrollbar::onValueChanged);
    }

protected:
    // Places the handle from whatever the fields hold at the start, without invoking
    // onValueChanged.
    void Start() override { updateVisuals(); }

private:
    void set(float v, bool notify);
    void updateVisuals();
    // Codes 0 and 1 run along axis 0, 2 and 3 along axis 1; the odd ones run backwards.
    int axis() const { return direction_ >= 2 ? 1 : 0; }
    bool reversed() const { return direction_ == 1 || direction_ == 3; }

    Ref<RectTransform> handleRect_;
    int direction_ = 0;
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    float grab_ = 0;  // where along the handle the drag took hold
};

}  // namespace engine::ui
