/*
 * Turns bitmaps into PNG data and back through cairo, on disk or in memory. Writing goes through
 * toCairo() and reading through fromCairo(), which change between straight and premultiplied
 * alpha. Cairo failures come back as false or an empty optional.
 */
#include "engine/ui/Bitmap.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/ui/CairoSurface.h"

namespace engine::ui {

bool Bitmap::writePng(const std::string& file) const {
    if (width <= 0 || height <= 0) return false;
    CairoSurface surface = toCairo(*this);
    // Written beside the target and renamed, so a failed write leaves no half file.
    const std::string partial = file + ".partial";
    if (cairo_surface_write_to_png(surface.get(), partial.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::remove(partial.c_str());
        return false;
    }
    std::error_code ec;
    // The error_code overload reports a failed rename instead of throwing, so the partial file can
    // still be removed.
    std::filesystem::rename(partial, file, ec);
    if (ec) std::remove(partial.c_str());
    return !ec;
}

std::optional<std::string> Bitmap::encodePng() const {
    if (width <= 0 || height <= 0) return std::nullopt;
    CairoSurface surface = toCairo(*this);
    std::string bytes;
    // Cairo delivers the file in pieces, so each call appends to the string passed as closure.
    const auto append = [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &bytes) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return bytes;
}

std::optional<Bitmap> Bitmap::readPng(const std::string& file) {
    CairoSurface surface(cairo_image_surface_create_from_png(file.c_str()));
    // On failure cairo returns an error surface, not null, so the status is checked before any
    // pixel is read.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return fromCairo(surface.get());
}

std::optional<Bitmap> Bitmap::decodePng(std::string_view bytes) {
    struct Reader {
        std::string_view rest;
    } reader{bytes};
    const auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& r = *static_cast<Reader*>(closure);
        // Cairo needs the full length: with 5 bytes left and 8 asked for, nothing is copied and
        // decoding fails.
        if (r.rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r.rest.data(), length);
        r.rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    CairoSurface surface(cairo_image_surface_create_from_png_stream(read, &reader));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return fromCairo(surface.get());
}

}  // namespace engine::ui
