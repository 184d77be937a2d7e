#include "engine/ui/Bitmap.h"

#include <cairo.h>

#include <cstdio>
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
    std::filesystem::rename(partial, file, ec);
    if (ec) std::remove(partial.c_str());
    return !ec;
}

std::optional<Bitmap> Bitmap::readPng(const std::string& file) {
    CairoSurface surface(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return fromCairo(surface.get());
}

}  // namespace engine::ui
