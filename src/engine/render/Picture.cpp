/*
 * Stores, samples and copies 24-bit pixels, converting between two row orders: a picture counts
 * rows from the bottom, a bitmap from the top. `bitmapPixel` flips rows on the way in and
 * `toBitmap` on the way out, so a round trip stays upright but loses alpha. Both samplers share
 * `bilinear`, which may ask for pixels just past an edge and relies on its reader to clamp them.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TopDownView.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

// Rounds rather than truncates, so a byte read as n / 255 is written back as n; 0.5 becomes 128.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The image must not be empty, or the clamp's upper bound would fall below 0. With height 4, y 0
// from the bottom is row 3.
glm::vec4 bitmapPixel(const ui::Bitmap& image, int x, int yFromBottom) {
    x = std::clamp(x, 0, image.width - 1);
    const int row = image.height - 1 - std::clamp(yFromBottom, 0, image.height - 1);
    return glm::vec4(image.pixel(x, row)) / 255.0f;
}

// Bilinear sampling over any pixel reader with pixel centres at (i + 0.5) / size, clamped at the edges.
template <class Read>
glm::vec4 bilinear(int width, int height, float u, float v, Read read) {
    // With width 4, u = 0.5 gives 1.5, an even mix of pixels 1 and 2. At u = 0 it is -0.5, and
    // pixels -1 and 0 both read as the edge.
    const float fx = u * static_cast<float>(width) - 0.5f;
    const float fy = v * static_cast<float>(height) - 0.5f;
    // A plain cast would turn -0.5 into 0 and make the mixing share negative; floor gives -1 and a
    // share of 0.5.
    const float x0 = std::floor(fx), y0 = std::floor(fy);
    const float tx = fx - x0, ty = fy - y0;
    const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
    const glm::vec4 bottom = glm::mix(read(ix, iy), read(ix + 1, iy), tx);
    const glm::vec4 top = glm::mix(read(ix, iy + 1), read(ix + 1, iy + 1), tx);
    return glm::mix(bottom, top, ty);
}

}  // namespace

// Negative sizes become 0. The buffer's size uses the two members, so they must stay declared
// before it.
Picture::Picture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rgb_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0) {}

glm::vec4 Picture::GetPixel(int x, int y) const {
    // Has to come before the clamps, whose upper bound would be -1 in an empty picture.
    if (width_ == 0 || height_ == 0) return glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Widened before multiplying, so the product is not limited to int. In a picture 4 wide, (1,
    // 2) starts at byte (2 * 4 + 1) * 3 = 27.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {rgb_[i] / 255.0f, rgb_[i + 1] / 255.0f, rgb_[i + 2] / 255.0f, 1.0f};
}

void Picture::SetPixel(int x, int y, const glm::vec4& colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    rgb_[i] = toByte(colour.r);
    rgb_[i + 1] = toByte(colour.g);
    rgb_[i + 2] = toByte(colour.b);
}

glm::vec4 Picture::GetPixelBilinear(float u, float v) const {
    return bilinear(width_, height_, u, v, [this](int x, int y) { return GetPixel(x, y); });
}

void Picture::Fill(const glm::vec4& colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, colour);
}

void Picture::ReadPixels(const ui::Bitmap& source, const ui::Rect& rect, int x, int y) {
    const int left = static_cast<int>(rect.x), bottom = static_cast<int>(rect.y);
    const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    for (int row = 0; row < h; ++row) {
        const int sy = bottom + row, dy = y + row;
        // Skipped here because `bitmapPixel` clamps: rows outside the source would otherwise
        // repeat its edge.
        if (sy < 0 || sy >= source.height || dy < 0 || dy >= height_) continue;
        for (int col = 0; col < w; ++col) {
            const int sx = left + col, dx = x + col;
            if (sx < 0 || sx >= source.width || dx < 0 || dx >= width_) continue;
            SetPixel(dx, dy, bitmapPixel(source, sx, sy));
        }
    }
}

void Picture::ReadPixels(const ui::Rect& rect, int x, int y) {
    const auto& target = RenderTexture::active();
    ReadPixels(target ? target->image() : ui::renderScreen(), rect, x, y);
}

ui::Bitmap Picture::toBitmap() const {
    ui::Bitmap image(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
            image.setPixel(x, height_ - 1 - y, {rgb_[i], rgb_[i + 1], rgb_[i + 2], 255});
        }
    return image;
}

Picture Picture::fromBitmap(const ui::Bitmap& image) {
    Picture picture(image.width, image.height);
    picture.ReadPixels(image, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}, 0,
                       0);
    return picture;
}

glm::vec4 sampleBilinear(const ui::Bitmap& image, float u, float v) {
    // An empty image gives transparent black, while an empty `Picture` reads as opaque black.
    if (image.width <= 0 || image.height <= 0) return glm::vec4(0.0f);
    return bilinear(image.width, image.height, u, v,
                    [&image](int x, int y) { return bitmapPixel(image, x, y); });
}

}  // namespace engine
