#pragma once
// Private to the toolkit's drawing sources: Cairo stays out of the public headers.
#include <cairo.h>

#include <memory>

#include "engine/ui/Bitmap.h"

namespace engine::ui {

struct CairoSurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;

// Premultiplied native-endian ARGB, as Cairo stores it.
CairoSurface toCairo(const Bitmap& bitmap);
Bitmap fromCairo(cairo_surface_t* surface);
// The same into `out`, reusing its pixel buffer.
void fromCairo(cairo_surface_t* surface, Bitmap& out);

}  // namespace engine::ui
