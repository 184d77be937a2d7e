#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

// An RGBA image, 8 bits per channel, not premultiplied, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    glm::u8vec4 pixel(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void setPixel(int x, int y, glm::u8vec4 c) {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        rgba[i] = c.r, rgba[i + 1] = c.g, rgba[i + 2] = c.b, rgba[i + 3] = c.a;
    }

    // False (and an unchanged file system) when the file cannot be written.
    bool writePng(const std::string& file) const;
    // The image as a PNG file's bytes; empty for an image without pixels.
    std::optional<std::string> encodePng() const;
    // Empty when the file is missing or not a PNG.
    static std::optional<Bitmap> readPng(const std::string& file);
    // A PNG image held in memory (a texture asset of a bundle).
    static std::optional<Bitmap> decodePng(std::string_view bytes);
};

}  // namespace engine::ui
