/*
 * Lays rectangles out in rows and, when they overflow the square, starts over with smaller sizes.
 * tryPack makes one attempt at fixed sizes, while pack repeats it with a shrinking factor and
 * reports the factor it ended with. Neither keeps state between calls.
 */
#include "resources/RectanglePacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {
namespace {

// Rows from the bottom, tallest first; false when the sizes overflow the square.
bool tryPack(const std::vector<RectanglePacker::Size>& sizes, int maxSize, int padding,
             std::vector<engine::ui::Rect>& out) {
    // Sorting indices instead of sizes lets each result land at its input position, and equal
    // heights keep their input order.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
    out.assign(sizes.size(), {});
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i : order) {
        const auto [w, h] = sizes[i];
        if (w > maxSize || h > maxSize) return false;
        // With maxSize 100 and padding 2, widths 60 and 50 need two rows: the first leaves x at
        // 62, and 62 + 50 is over 100, so the second starts again at x 0.
        if (x > 0 && x + w > maxSize) {
            y += rowHeight + padding;
            x = rowHeight = 0;
        }
        if (y + h > maxSize) return false;
        out[i] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
        x += w + padding;
        rowHeight = std::max(rowHeight, h);
    }
    return true;
}

}  // namespace

std::vector<engine::ui::Rect> RectanglePacker::pack(const std::vector<Size>& sizes, int maxSize, int padding,
                                                    float* scale) {
    std::vector<engine::ui::Rect> out;
    float factor = 1.0f;
    std::vector<Size> scaled = sizes;
    for (auto& s : scaled) s.width = std::max(s.width, 0), s.height = std::max(s.height, 0);
    // Each round shrinks by a tenth; a size never drops below one pixel, so the rounds end.
    for (int round = 0; round < 64 && !tryPack(scaled, maxSize, padding, out); ++round) {
        factor *= 0.9f;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // Each round scales the input sizes, not the last round's, so rounding down does not
            // add up: 15 gives 13, then 12, where shrinking the 13 would give 11.
            scaled[i].width = std::max(1, static_cast<int>(std::floor(std::max(sizes[i].width, 0) * factor)));
            scaled[i].height =
                std::max(1, static_cast<int>(std::floor(std::max(sizes[i].height, 0) * factor)));
        }
    }
    if (scale) *scale = factor;
    return out;
}

}  // namespace game
