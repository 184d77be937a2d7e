/*
 * Holds a value in a range that may run either way, along with the fill and handle that show it.
 * Code sets it in range units or as a 0 to 1 position, and both ways end in set(), as do changes
 * to the range or to whole numbers.
 */
#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// axis() and reversed() rely on these numbers: 2 and above are vertical, odd ones run backwards.
// Renumbering them would break both.
enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between minValue and maxValue, set by pressing or dragging along the fill's (or the
// handle's) parent; the fill rectangle grows and the handle moves with it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    EventBinding onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Drops the drag threshold, so that small movements count as dragging too.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

    static void describe(TypeBuilder<Slider>& t) {
        t.inherit<Selectable>()
            .field("fillRect", &Slider::fillRect_)
            .field("handleRect", &Slider::handleRect_)
            .field("direction", &Slider::direction_)
            .field("minValue", &Slider::minValue_)
            .field("maxValue", &Slider::maxValue_)
            .field("wholeNumbers", &Slider::wholeNumbers_)
            .field("value", &Slider::value_)
            .field("onValueChanged", &Slider::onValueChanged);
    }

protected:
    // Shows the starting value without clamping it or invoking onValueChanged.
    void Start() override { updateVisuals(); }

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void follow(const PointerEventData& e);
    int axis() const { return direction_ >= 2 ? 1 : 0; }
    bool reversed() const { return direction_ == 1 || direction_ == 3; }

    // Either may be unset: updateVisuals() moves those that are there, and with neither follow()
    // has no track and does nothing.
    Ref<RectTransform> fillRect_, handleRect_;
    int direction_ = 0;
    float minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine::ui
