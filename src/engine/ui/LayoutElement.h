#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Overrides the sizes a layout group reads from an element; a value below zero leaves it alone.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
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
    bool receivesFrameCallbacks() const override { return false; }
    void OnEnable() override { markLayoutDirty(*this); }
    void OnDisable() override { markLayoutDirty(*this); }
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

// Sizes its own rectangle to the measured min or preferred size of its content.
class ContentSizeFitter : public Component {
public:
    int horizontalFit = 0;
    int verticalFit = 0;

    static void describe(TypeBuilder<ContentSizeFitter>& t) {
        t.field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .field("verticalFit", &ContentSizeFitter::verticalFit);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
    void OnEnable() override { markLayoutDirty(*this); }
    void OnDisable() override { markLayoutDirty(*this); }
};

}  // namespace engine::ui
