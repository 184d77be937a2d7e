#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// Sets how many screen pixels a canvas unit covers: fixed, or following the screen against a
// reference resolution (matching width, height or a blend of the two in logarithmic space).
class CanvasScaler : public Component {
public:
    int uiScaleMode = 0;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    int screenMatchMode = 0;
    float matchWidthOrHeight = 0.0f;

    float scaleFor(glm::vec2 screen) const;

    static void describe(TypeBuilder<CanvasScaler>& t) {
        t.field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .field("scaleFactor", &CanvasScaler::scaleFactor)
            .field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("screenMatchMode", &CanvasScaler::screenMatchMode)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace engine::ui
