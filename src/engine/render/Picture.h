#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

namespace ui {
struct Bitmap;
}

// A 24-bit RGB picture, rows counted from the bottom. Colours are read and written as floats in
// [0, 1]; alpha reads as 1 and is dropped on writing.
class Picture {
public:
    Picture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgb() const { return rgb_; }

    // Coordinates outside the picture read the nearest edge pixel and write nothing.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& colour);
    // Texture coordinates in [0, 1] from the lower-left corner, between pixel centres.
    glm::vec4 GetPixelBilinear(float u, float v) const;
    void Fill(const glm::vec4& colour);

    // Copies `rect` (pixels from the lower-left corner) of the active render target, or of the screen
    // when none is active, to (x, y); the parts outside the source or this picture are skipped.
    void ReadPixels(const ui::Rect& rect, int x, int y);
    void ReadPixels(const ui::Bitmap& source, const ui::Rect& rect, int x, int y);

    ui::Bitmap toBitmap() const;
    static Picture fromBitmap(const ui::Bitmap& image);

private:
    int width_, height_;
    std::vector<std::uint8_t> rgb_;
};

// A colour of an RGBA image (rows from the top) at texture coordinates from its lower-left corner.
glm::vec4 sampleBilinear(const ui::Bitmap& image, float u, float v);

// The picture as a JPEG file's bytes at the encoder's default quality; empty when it cannot be encoded.
std::optional<std::string> encodeJpeg(const Picture& picture);

}  // namespace engine
