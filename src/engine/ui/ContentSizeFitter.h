#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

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
    void OnEnable() override { markStructureChanged(*this); }
    void OnDisable() override { markStructureChanged(*this); }
};

}  // namespace engine::ui
