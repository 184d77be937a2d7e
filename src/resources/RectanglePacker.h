#pragma once
#include <vector>

#include "engine/ui/Rect.h"

namespace game {

// Places rectangles in a square of `maxSize` pixels, `padding` pixels apart, in rows of decreasing
// height. When they do not fit, every size is scaled down by one factor until they do.
class RectanglePacker {
public:
    struct Size {
        int width = 0, height = 0;
    };
    // Pixel rectangles in input order (lower-left origin); `scale` is the factor applied (1 when all fit).
    static std::vector<engine::ui::Rect> pack(const std::vector<Size>& sizes, int maxSize, int padding,
                                              float* scale = nullptr);
};

}  // namespace game
