#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::scaleFor(glm::vec2 screen) const {
    if (static_cast<ScaleMode>(uiScaleMode) != ScaleMode::ScaleWithScreenSize)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    // A reference of zero or less would divide by zero: such a scaler leaves pixels as they are.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float byWidth = screen.x / referenceResolution.x, byHeight = screen.y / referenceResolution.y;
    switch (static_cast<ScreenMatchMode>(screenMatchMode)) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), match));
}

}  // namespace engine::ui
