/*
 * Draws shapes, images and text with cairo on a surface of its own, in pixels with y upwards, and
 * copies the result to the target bitmap in finish. A painter starts either from a background
 * colour or from the target's present pixels. Clip, turn and shape live in one cairo context, so
 * they affect later drawing until changed or restored, and each begin call needs its matching end
 * call. finish must run before the painter is destroyed, because the destructor only passes the
 * surface on for reuse.
 */
#include "engine/ui/Painter.h"

#include <cairo.h>

#include <cmath>

#include "engine/ui/CairoSurface.h"
#include "engine/ui/FontNative.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

struct Painter::Impl {
    Impl(Bitmap& t, CairoSurface s) : target(t), surface(std::move(s)) {}
    // Held by reference, so the bitmap must outlive the painter's use of it.
    Bitmap& target;
    CairoSurface surface;
    cairo_t* cr = nullptr;
    bool shaped = false;
    Rect clip;
    bool clipped = false;
    cairo_matrix_t base{};  // y upwards, in target pixels

    // The clip is a rectangle of the target, whatever turn the drawing has.
    void applyClip() {
        // A cairo clip can only be narrowed by further clips, so the old one is dropped before a
        // new rectangle is set.
        cairo_reset_clip(cr);
        if (clipped) {
            cairo_matrix_t turned;
            cairo_get_matrix(cr, &turned);
            // cairo fixes the clip region in device space when cairo_clip runs, so the drawing
            // matrix can be put back straight afterwards.
            cairo_set_matrix(cr, &base);
            cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
            cairo_clip(cr);
            cairo_set_matrix(cr, &turned);
        }
    }
    void start() {
        cr = cairo_create(surface.get());
        // Maps y to height - y: in a bitmap 100 high, y = 0 is the lower edge and y = 100 the top
        // of the first row.
        cairo_matrix_init(&base, 1, 0, 0, -1, 0, target.height);
        cairo_set_matrix(cr, &base);
    }
};

namespace {

// Converts the pixels on first use and keeps the surface on the texture, which owns it; callers
// must not destroy it. Later changes to the pixels show only once `native` is reset.
cairo_surface_t* nativeOf(const Texture& texture) {
    if (!texture.native) {
        CairoSurface s = toCairo(texture.pixels);
        texture.native = std::shared_ptr<void>(
            s.release(), [](void* p) { cairo_surface_destroy(static_cast<cairo_surface_t*>(p)); });
    }
    return static_cast<cairo_surface_t*>(texture.native.get());
}

// The surface of the last painter, kept for the next one of the same size: a fresh one costs a page
// fault per page on the first fill of every frame.
CairoSurface& spareSurface() {
    // One spare per thread, so painters on different threads never share a surface.
    thread_local CairoSurface spare;
    return spare;
}

CairoSurface frameSurface(int width, int height) {
    CairoSurface& spare = spareSurface();
    // A reused surface still holds the earlier painter's pixels, so the caller has to overwrite
    // all of it.
    if (spare && cairo_image_surface_get_width(spare.get()) == width &&
        cairo_image_surface_get_height(spare.get()) == height)
        return std::move(spare);
    return CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

}  // namespace

Painter::Painter(Bitmap& target, glm::vec4 background)
    : impl_(std::make_unique<Impl>(target, frameSurface(target.width, target.height))) {
    impl_->start();
    cairo_set_source_rgba(impl_->cr, background.r, background.g, background.b, background.a);
    // SOURCE replaces the old pixels, alpha included, so nothing of the previous frame shows
    // through a translucent background. OVER then returns for normal blending.
    cairo_set_operator(impl_->cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(impl_->cr);
    cairo_set_operator(impl_->cr, CAIRO_OPERATOR_OVER);
}

// Starts from a converted copy of the target, so new drawing lands on top of what is already
// there.
Painter::Painter(Bitmap& target, KeepPixels) : impl_(std::make_unique<Impl>(target, toCairo(target))) {
    impl_->start();
}

Painter::~Painter() {
    // The context goes first, as the surface may be handed to another painter afterwards.
    cairo_destroy(impl_->cr);
    spareSurface() = std::move(impl_->surface);
}

void Painter::setClip(const Rect* clip) {
    // Null removes the clip. The rectangle is copied, so the caller's need not live on.
    impl_->clipped = clip != nullptr;
    if (clip) impl_->clip = *clip;
    impl_->applyClip();
}

void Painter::setTurn(glm::vec2 centre, float radians) {
    // Each turn starts from the base matrix, so turns replace one another instead of adding up,
    // and 0 simply removes the turn.
    cairo_set_matrix(impl_->cr, &impl_->base);
    if (radians == 0) return;
    // Moving the centre to the origin, rotating and moving back leaves the centre in place. With y
    // upwards, positive angles turn counter-clockwise.
    cairo_translate(impl_->cr, centre.x, centre.y);
    cairo_rotate(impl_->cr, radians);
    cairo_translate(impl_->cr, -centre.x, -centre.y);
}

void Painter::beginShape(const std::vector<glm::vec2>& polygon) {
    // The saved state lets endShape remove the shape's clip; any clip rectangle, turn or other
    // cairo state set in between is undone with it.
    cairo_save(impl_->cr);
    impl_->shaped = true;
    if (polygon.empty()) {
        // An empty path makes an empty clip, so nothing is drawn until endShape.
        cairo_rectangle(impl_->cr, 0, 0, 0, 0);
    } else {
        cairo_move_to(impl_->cr, polygon[0].x, polygon[0].y);
        for (std::size_t i = 1; i < polygon.size(); ++i) cairo_line_to(impl_->cr, polygon[i].x, polygon[i].y);
        cairo_close_path(impl_->cr);
    }
    cairo_clip(impl_->cr);
}

void Painter::endShape() {
    if (!impl_->shaped) return;
    impl_->shaped = false;
    cairo_restore(impl_->cr);
}

void Painter::beginCutOut() {
    // Drawing now goes to a separate transparent layer, so endCutOut can clear holes in it without
    // touching what was painted earlier.
    cairo_push_group(impl_->cr);
}

void Painter::endCutOut(const std::vector<glm::vec3>& circles) {
    cairo_t* cr = impl_->cr;
    // Clearing each circle from the group leaves overlapping circles clear as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const glm::vec3& c : circles) {
        // Written as a negated test so that a NaN radius is skipped along with zero and negative
        // ones.
        if (!(c.z > 0)) continue;
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, c.z, 0, 2 * 3.14159265358979);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void Painter::fill(const Rect& r, glm::vec4 c) {
    cairo_set_source_rgba(impl_->cr, c.r, c.g, c.b, c.a);
    cairo_rectangle(impl_->cr, r.x, r.y, r.width, r.height);
    cairo_fill(impl_->cr);
}

void Painter::frame(const Rect& r, glm::vec4 c, float width) {
    cairo_set_source_rgba(impl_->cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(impl_->cr, width);
    // A stroke straddles its path, so the path is moved in by half the width: a 100-wide rectangle
    // with width 4 is traced from 2 to 98 and covers exactly 0 to 100.
    cairo_rectangle(impl_->cr, r.x + width / 2, r.y + width / 2, r.width - width, r.height - width);
    cairo_stroke(impl_->cr);
}

namespace {

// Reads the first point unconditionally, so callers must rule out an empty list.
void tracePolygon(cairo_t* cr, const std::vector<glm::vec2>& points) {
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

}  // namespace

void Painter::fillPolygon(const std::vector<glm::vec2>& points, glm::vec4 c) {
    if (points.size() < 3) return;
    tracePolygon(impl_->cr, points);
    cairo_set_source_rgba(impl_->cr, c.r, c.g, c.b, c.a);
    cairo_fill(impl_->cr);
}

void Painter::strokePolygon(const std::vector<glm::vec2>& points, glm::vec4 c, float width) {
    if (points.size() < 2 || width <= 0) return;
    tracePolygon(impl_->cr, points);
    cairo_set_source_rgba(impl_->cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(impl_->cr, width);
    cairo_set_line_join(impl_->cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(impl_->cr);
}

void Painter::line(glm::vec2 from, glm::vec2 to, glm::vec4 c, float width) {
    if (width <= 0) return;
    cairo_t* cr = impl_->cr;
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The cap style stays in the context, so it is put back for later strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void Painter::fillCircle(glm::vec2 centre, float radius, glm::vec4 c) {
    if (radius <= 0) return;
    cairo_new_path(impl_->cr);
    cairo_arc(impl_->cr, centre.x, centre.y, radius, 0, 2 * 3.14159265358979);
    cairo_set_source_rgba(impl_->cr, c.r, c.g, c.b, c.a);
    cairo_fill(impl_->cr);
}

namespace {

// The source part multiplied by a colour where the texture covers it, on a surface of its own: drawn
// there straight and unclipped, no pixel is partly covered, so nothing of the colour stays outside the
// texture's shape (under a turned clip the edge pixels kept some of it, a faint square).
CairoSurface tintedCopy(cairo_surface_t* part, const Rect& source, glm::vec4 c) {
    CairoSurface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                static_cast<int>(std::ceil(source.width)),
                                                static_cast<int>(std::ceil(source.height))));
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_surface(cr, part, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    // Only the colour is multiplied in here; the alpha of `c` is applied once, when image paints
    // the result.
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_paint(cr);
    // Multiplying filled the transparent parts: keep only where the texture covers.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(cr, part, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

}  // namespace

void Painter::image(const Texture& texture, const Rect& source, const Rect& dest, glm::vec4 c) {
    // Besides skipping invisible work, this keeps the scale below from dividing by an empty source
    // size.
    if (source.empty() || dest.empty() || texture.pixels.width <= 0) return;
    cairo_t* cr = impl_->cr;
    // Only the source rectangle is sampled (padded at its edges), so the patches of a sliced
    // sprite never bleed into each other. Texture rows run downwards.
    CairoSurface part(cairo_surface_create_for_rectangle(
        nativeOf(texture), source.x, texture.pixels.height - source.yMax(), source.width, source.height));
    // A colour of 1 in all three channels changes nothing, so the extra surface is made only for a
    // real tint.
    const bool tinted = c.r < 1 || c.g < 1 || c.b < 1;
    if (tinted) part = tintedCopy(part.get(), source, c);
    cairo_save(cr);
    cairo_rectangle(cr, dest.x, dest.y, dest.width, dest.height);
    cairo_clip(cr);
    // Puts the origin at the upper-left corner of `dest`; the negative vertical scale then draws
    // the downward texture rows upright. A 32-pixel source in a 64-pixel `dest` scales by 2 and
    // -2.
    cairo_translate(cr, dest.x, dest.y + dest.height);
    cairo_scale(cr, dest.width / source.width, -dest.height / source.height);
    cairo_set_source_surface(cr, part.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, c.a);
    cairo_restore(cr);
}

// Draws text under the identity matrix, so a turn from setTurn does not move or rotate it, while
// the current clip still applies.
void Painter::glyphs(const GlyphRun& run, glm::vec4 c) {
    if (!run.font || run.glyphs.empty() || run.pixelSize <= 0) return;
    const auto& faces = run.font->impl().cairoFaces;
    // A run whose face index is not in the font's list draws nothing.
    if (run.face < 0 || static_cast<std::size_t>(run.face) >= faces.size()) return;
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    // Glyphs are drawn in the bitmap's own downward space.
    cairo_identity_matrix(cr);
    cairo_set_font_face(cr, faces[static_cast<std::size_t>(run.face)]);
    cairo_set_font_size(cr, run.pixelSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    std::vector<cairo_glyph_t> out;
    out.reserve(run.glyphs.size());
    const double h = impl_->target.height;
    // Glyph positions arrive with y upwards and are flipped by hand: in a bitmap 100 high, y = 30
    // becomes 70.
    for (const auto& [index, at] : run.glyphs) out.push_back({index, at.x, h - at.y});
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_show_glyphs(cr, out.data(), static_cast<int>(out.size()));
    cairo_restore(cr);
}

// Until this call the target keeps its former pixels, since all drawing went to the painter's own
// surface.
void Painter::finish() {
    fromCairo(impl_->surface.get(), impl_->target);
}

}  // namespace engine::ui
