/*
 * Copies pixels between bitmaps, which hold straight R, G, B, A bytes, and cairo image surfaces,
 * which hold premultiplied native-endian words. toCairo() multiplies by alpha and fromCairo()
 * divides again through a lookup table, with a shortcut for opaque pixels. Both flush the surface
 * before touching its memory and step rows by cairo's stride, which may exceed four bytes per
 * pixel.
 */
#include "engine/ui/CairoSurface.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
            // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            auto pre = [&](std::uint8_t v) { return static_cast<std::uint32_t>((v * c.a + 127) / 255); };
            row[x] = (static_cast<std::uint32_t>(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
        }
    }
    // Cairo must be told that its memory was written directly, or it may use stale cached
    // contents.
    cairo_surface_mark_dirty(s.get());
    return s;
}

namespace {

// Un-premultiplied channel values by alpha and premultiplied value, rounded to nearest.
struct Unpremultiply {
    std::uint8_t table[256][256];
    Unpremultiply() {
        // Adding a / 2 rounds: 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a colour of 200
        // returns from the round trip one lower. Alpha 0 would divide by zero, and values above
        // their alpha are capped at 255.
        for (std::uint32_t a = 0; a < 256; ++a)
            for (std::uint32_t v = 0; v < 256; ++v)
                table[a][v] = static_cast<std::uint8_t>(
                    a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
    }
};

// Cairo's native-endian 0xAARRGGBB of an opaque pixel as the little-endian word of its bytes R, G, B, A.
inline std::uint32_t opaqueRgba(std::uint32_t p) {
    // 0xff102030 becomes 0xff302010: red and blue change places. Alpha is forced because the top
    // byte is unused in cairo's RGB24 format.
    return ((p >> 16) & 0xffu) | (p & 0xff00ff00u) | ((p & 0xffu) << 16) | 0xff000000u;
}

void unpremultiplied(const Unpremultiply& un, std::uint32_t p, std::uint8_t* to) {
    const std::uint32_t a = p >> 24;
    const std::uint8_t* row = un.table[a];
    to[0] = a == 255 ? static_cast<std::uint8_t>(p >> 16) : row[(p >> 16) & 0xff];
    to[1] = a == 255 ? static_cast<std::uint8_t>(p >> 8) : row[(p >> 8) & 0xff];
    to[2] = a == 255 ? static_cast<std::uint8_t>(p) : row[p & 0xff];
    to[3] = static_cast<std::uint8_t>(a);
}

// One row of premultiplied pixels. Most of a screen is opaque: four opaque pixels at a time only move
// their channels; the others go through the table.
void convertRow(const Unpremultiply& un, const std::uint32_t* in, std::uint8_t* out, int width) {
    int x = 0;
#ifdef __SSE2__
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i redBlue = _mm_set1_epi32(0x00ff00ff);
    for (; x + 4 <= width; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        // The mask has one bit per byte, so 0xffff means four alphas of 255. A single translucent
        // pixel sends its whole group through the table.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, alphaBits), alphaBits)) != 0xffff) {
            for (int k = 0; k < 4; ++k)
                unpremultiplied(un, in[x + k], out + 4 * static_cast<std::ptrdiff_t>(x + k));
            continue;
        }
        // Shifting both ways by 16 bits swaps red and blue within each word; green and alpha are
        // then merged back from p.
        const __m128i rb = _mm_and_si128(p, redBlue);
        const __m128i swapped = _mm_or_si128(_mm_slli_epi32(rb, 16), _mm_srli_epi32(rb, 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * static_cast<std::ptrdiff_t>(x)),
                         _mm_or_si128(swapped, _mm_andnot_si128(redBlue, p)));
    }
#endif
    // Handles the last 0 to 3 pixels, or the whole row without SSE2.
    for (; x < width; ++x) unpremultiplied(un, in[x], out + static_cast<std::ptrdiff_t>(x) * 4);
}

}  // namespace

void fromCairo(cairo_surface_t* s, Bitmap& out) {
    // Built on the first call and shared by later ones.
    static const Unpremultiply unpremultiply;
    static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    out.width = w;
    out.height = h;
    // A bitmap reused at the same size keeps its storage, so repeated conversions need no new
    // allocation.
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);  // every byte is written below
    std::uint8_t* dst = out.rgba.data();
    for (int y = 0; y < h; ++y, dst += static_cast<std::ptrdiff_t>(w) * 4) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        if (alpha) {
            convertRow(unpremultiply, row, dst, w);
            continue;
        }
        for (int x = 0; x < w; ++x) {  // no alpha: opaque throughout
            const std::uint32_t word = opaqueRgba(row[x]);
            std::memcpy(dst + static_cast<std::ptrdiff_t>(x) * 4, &word, 4);
        }
    }
}

Bitmap fromCairo(cairo_surface_t* s) {
    Bitmap b;
    fromCairo(s, b);
    return b;
}

}  // namespace engine::ui
