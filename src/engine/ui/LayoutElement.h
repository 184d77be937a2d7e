/*
 * Holds size overrides for one object, registers them by name for the type system, and marks the
 * structure changed whenever the component is enabled or disabled.
 */
#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Overrides the sizes a layout group reads from an element; a value below zero leaves it alone.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    // All start at -1, so a new component overrides nothing.
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    void apply(LayoutSizes& sizes) const;

    static void describe(TypeBuilder<LayoutElement>& t) {
        t.field("ignoreLayout", &LayoutElement::ignoreLayout)
            .field("minWidth", &LayoutElement::minWidth)
            .field("minHeight", &LayoutElement::minHeight)
            .field("preferredWidth", &LayoutElement::preferredWidth)
            .field("preferredHeight", &LayoutElement::preferredHeight)
            .field("flexibleWidth", &LayoutElement::flexibleWidth)
            .field("flexibleHeight", &LayoutElement::flexibleHeight);
    }

protected:
    // The component only holds data and reacts to being switched on or off, so it needs no work
    // per frame.
    bool receivesFrameCallbacks() const override { return false; }
    void OnEnable() override { markStructureChanged(*this); }
    void OnDisable() override { markStructureChanged(*this); }
};

}  // namespace engine::ui
