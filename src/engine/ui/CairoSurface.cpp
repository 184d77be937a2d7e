#include "engine/ui/CairoSurface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::ui {

CairoSurface toCairo(const Bitmap& b) {
    CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, b.height));
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < b.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < b.width; ++x) {
            const glm::u8vec4 c = b.pixel(x, y);
            auto pre = [&](std::uint8_t v) { return static_cast<std::uint32_t>((v * c.a + 127) / 255); };
            row[x] = (static_cast<std::uint32_t>(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

namespace {

// Un-premultiplied channel values by alpha and premultiplied value, rounded to nearest.
struct Unpremultiply {
    std::uint8_t table[256][256];
    Unpremultiply() {
        for (std::uint32_t a = 0; a < 256; ++a)
            for (std::uint32_t v = 0; v < 256; ++v)
                table[a][v] = static_cast<std::uint8_t>(
                    a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
    }
};

}  // namespace

void fromCairo(cairo_surface_t* s, Bitmap& out) {
    static const Unpremultiply unpremultiply;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);  // every byte is written below
    std::uint8_t* dst = out.rgba.data();
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x, dst += 4) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = alpha ? p >> 24 : 255;
            if (a == 255) {  // most of a screen: the channels as they are, without the table
                dst[0] = static_cast<std::uint8_t>(p >> 16);
                dst[1] = static_cast<std::uint8_t>(p >> 8);
                dst[2] = static_cast<std::uint8_t>(p);
                dst[3] = 255;
                continue;
            }
            const std::uint8_t* un = unpremultiply.table[a];
            dst[0] = un[(p >> 16) & 0xff];
            dst[1] = un[(p >> 8) & 0xff];
            dst[2] = un[p & 0xff];
            dst[3] = static_cast<std::uint8_t>(a);
        }
    }
}

Bitmap fromCairo(cairo_surface_t* s) {
    Bitmap b;
    fromCairo(s, b);
    return b;
}

}  // namespace engine::ui
