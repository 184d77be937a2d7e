/*
 * Paints the physics world from above by projecting world x/z to pixels. render() makes a bitmap
 * and hands it to draw(), which gathers the colliders, sorts them into paint order, paints each
 * one with its facing mark and label, and then calls drawModels() with the same scale and offset
 * so that meshes line up with their colliders. levelArea() and groundSeenBy() supply the world
 * rectangle to show. No depth is tested, so whatever is painted later covers what came before.
 */
#include "engine/render/TopDownView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/ViewColours.h"
#include "engine/render/ViewMarker.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"

namespace engine {

using ui::Rect;

namespace {

glm::vec2 xz(const glm::vec3& p) {
    return {p.x, p.z};
}

// Twice the signed area of the triangle o, a, b: positive for a left turn at a, zero when the
// points are in line. (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 1 = 1.
float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull (monotone chain).
std::vector<glm::vec2> convexHull(std::vector<glm::vec2> p) {
    std::sort(p.begin(), p.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<glm::vec2> hull(2 * p.size());
    std::size_t k = 0;
    // Lower chain, left to right. Popping on zero as well drops duplicates and points in the
    // middle of an edge.
    for (const auto& q : p) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], q) <= 0) --k;
        hull[k++] = q;
    }
    // Upper chain, right to left, starting at the second-last point because the last is already in
    // the hull. `lower` stops the pops from eating into the finished lower chain.
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // The upper chain ends on the starting point again, so that repeat is cut off. Points all in
    // one line leave just two entries.
    hull.resize(k - 1);
    return hull;
}

// A round shape stays round under uneven scale by taking the largest axis: (1, -3, 2) gives 3.
float largestScale(const Transform& t) {
    const glm::vec3 s = glm::abs(t.lossyScale());
    return std::max({s.x, s.y, s.z});
}

// A collider's outline from above, in world x/z.
struct Footprint {
    std::vector<glm::vec2> polygon;  // empty for a round shape
    glm::vec2 from{0.0f}, to{0.0f};  // a capsule's axis (equal for a disc)
    float radius = 0.0f;
};

// The corners go round the rectangle counter-clockwise, the same winding as convexHull().
Footprint boundsFootprint(const Bounds& b) {
    const glm::vec2 lo = xz(b.min()), hi = xz(b.max());
    return {{lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}};
}

// Fills either the polygon or the axis and radius; draw() tells the two apart by whether the
// polygon is empty.
Footprint footprintOf(Collider& c, const Bounds& bounds) {
    const Transform& t = *c.transform();
    switch (c.shapeKind()) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(c);
            std::vector<glm::vec2> corners;
            // The bits of i choose the corner: i = 5 sets bits 0 and 2, giving (0.5, -0.5, 0.5).
            // All eight are projected because a tilted box can show corners of both its top and
            // bottom in the outline.
            for (int i = 0; i < 8; ++i) {
                const glm::vec3 sign{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
                corners.push_back(xz(t.TransformPoint(box.center() + sign * box.size())));
            }
            return {convexHull(std::move(corners))};
        }
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(c);
            const glm::vec2 centre = xz(t.TransformPoint(sphere.center()));
            return {{}, centre, centre, sphere.radius() * largestScale(t)};
        }
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            glm::vec3 axis{0.0f};
            // Half the length between the cap centres: height 2 and radius 0.5 give 0.5. A height
            // under twice the radius gives 0, which leaves a disc. The direction is clamped
            // because it indexes the vector.
            axis[std::clamp(capsule.direction(), 0, 2)] =
                std::max(0.0f, capsule.height() * 0.5f - capsule.radius());
            return {{},
                    xz(t.TransformPoint(capsule.center() - axis)),
                    xz(t.TransformPoint(capsule.center() + axis)),
                    capsule.radius() * largestScale(t)};
        }
        case ColliderShape::Mesh: {
            const auto& meshCollider = static_cast<const MeshCollider&>(c);
            if (!meshCollider.sharedMesh) return boundsFootprint(bounds);
            std::vector<glm::vec2> points;
            points.reserve(meshCollider.sharedMesh->vertices.size());
            for (const auto& v : meshCollider.sharedMesh->vertices) points.push_back(xz(t.TransformPoint(v)));
            return {convexHull(std::move(points))};
        }
    }
    return boundsFootprint(bounds);
}

// Lives for one draw() call: the collider and marker are borrowed, the style is a copy.
struct Item {
    Collider* collider;
    Bounds bounds;
    TopDownStyle style;
    const ViewMarker* marker;
    int order;          // 0 static, 1 body, 2 dot
    std::size_t index;  // creation order breaks ties
};

// Maps world x/z into target pixels, keeping the aspect ratio.
struct Fit {
    float scale = 1.0f;
    glm::vec2 offset{0.0f};

    // The smaller ratio makes the whole area fit. An area of 10 by 20 in a target of 100 by 100
    // gives min(10, 5) = 5, so it covers 50 by 100 pixels, centred. The area's sides are divisors,
    // which is why draw() turns empty areas away first.
    Fit(const Rect& area, const Rect& target) {
        scale = std::min(target.width / area.width, target.height / area.height);
        offset = target.center() - area.center() * scale;
    }
    glm::vec2 operator()(glm::vec2 world) const { return world * scale + offset; }
};

// Each glyph moves the pen on by its advance times the size. The first glyph fixes the face, and
// the label is cut short at the first character that needs another.
void drawLabel(ui::Painter& painter, const ui::Font& font, const std::string& label, glm::vec2 at,
               float size) {
    ui::GlyphRun run{&font, 0, size, {}};
    float x = at.x;
    for (char32_t ch : ui::decodeUtf8(label, true)) {
        const auto glyph = font.glyph(ch);
        if (!run.glyphs.empty() && glyph.face != run.face) break;  // one face per run is enough for a label
        run.face = glyph.face;
        run.glyphs.emplace_back(glyph.index, glm::vec2(x, at.y));
        x += glyph.advance * size;
    }
    painter.glyphs(run, {1.0f, 1.0f, 1.0f, 1.0f});
}

// The footprint is already in target pixels; `top` stays a world height because only the sort uses
// it.
struct Model {
    Renderer* renderer;
    std::vector<glm::vec2> footprint;
    float top;
    TopDownStyle style;
    std::size_t index;  // creation order breaks ties
};

}  // namespace

const TopDownStyle& TopDownView::styleOf(int layer) const {
    auto it = styles_.find(layer);
    return it == styles_.end() ? default_ : it->second;
}

// Bodies count here too, so this can be true while levelArea() is empty.
bool TopDownView::hasColliders() const {
    auto& physics = engine_.facility<PhysicsWorld>();
    for (Collider* c : physics.colliders())
        if (physics.inWorld(*c)) return true;
    return false;
}

Rect TopDownView::levelArea() const {
    auto& physics = engine_.facility<PhysicsWorld>();
    // Starting inside out lets the first collider set both corners, and leaves lo above hi when
    // none is found.
    glm::vec2 lo{INFINITY}, hi{-INFINITY};
    for (Collider* c : physics.colliders()) {
        if (c->attachedRigidbody() || !physics.inWorld(*c)) continue;
        const Bounds b = physics.boundsOf(*c);
        lo = glm::min(lo, xz(b.min()));
        hi = glm::max(hi, xz(b.max()));
    }
    if (lo.x > hi.x) return {};
    return Rect::fromMinMax(lo - kMargin, hi + kMargin);
}

// Takes the box around the points where the four viewport corner rays end, so the trapezium seen
// by a tilted camera comes back as its enclosing rectangle.
Rect TopDownView::groundSeenBy(const Camera& camera) const {
    glm::vec2 lo{INFINITY}, hi{-INFINITY};
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay({corner, 0.0f});
        // A corner ray that never reaches the ground stops at the far plane.
        float t = camera.farClipPlane;
        // Only a ray heading down is tested against y = 0. From height 10 with direction.y = -0.5
        // it lands at t = 20. The threshold keeps level rays out of the division.
        if (ray.direction.y < -1e-6f) t = std::min(t, -ray.origin.y / ray.direction.y);
        // For a camera below the ground a downward ray gives a negative t, which is pinned to the
        // camera's own position.
        const glm::vec3 p = ray.origin + ray.direction * std::max(t, 0.0f);
        lo = glm::min(lo, xz(p));
        hi = glm::max(hi, xz(p));
    }
    return Rect::fromMinMax(lo, hi);
}

void TopDownView::draw(ui::Painter& painter, const Rect& area, const Rect& target) const {
    if (area.empty() || target.empty() || !std::isfinite(area.width) || !std::isfinite(area.height)) return;
    auto& physics = engine_.facility<PhysicsWorld>();
    std::vector<Item> items;
    for (Collider* c : physics.colliders()) {
        if (!physics.inWorld(*c)) continue;
        const TopDownStyle& style = styleOf(c->gameObject()->layer());
        // The dot style is tested first, so a dot is painted after the bodies whether or not it
        // has a rigidbody.
        const int order = style.dot ? 2 : c->attachedRigidbody() ? 1 : 0;
        items.push_back({c, physics.boundsOf(*c), style, markerOf(c->transform()), order, items.size()});
    }
    // Within a group the higher top is painted later and covers the lower. The index makes the
    // order complete; std::sort is not stable and could otherwise swap equal items between frames.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.bounds.max().y != b.bounds.max().y) return a.bounds.max().y < b.bounds.max().y;
        return a.index < b.index;
    });

    const Fit fit(area, target);
    // Shapes can reach beyond the area, so painting is held to the target until the clip is
    // cleared at the end.
    painter.setClip(&target);
    // Fetched at the first label, so a view without labels asks for no font; if there is none,
    // labels are skipped.
    std::shared_ptr<const ui::Font> font;
    for (const Item& item : items) {
        const glm::vec4 fill = item.marker ? item.marker->colour : item.style.fill;
        const glm::vec2 centre = fit(xz(item.bounds.center));
        if (item.style.dot) {
            // A quarter of a world unit, but at least 2 pixels: at scale 4 the radius of 1 is
            // raised to 2.
            painter.fillCircle(centre, std::max(2.0f, 0.25f * fit.scale), fill);
        } else {
            const Footprint f = footprintOf(*item.collider, item.bounds);
            if (!f.polygon.empty()) {
                std::vector<glm::vec2> pixels;
                pixels.reserve(f.polygon.size());
                for (glm::vec2 p : f.polygon) pixels.push_back(fit(p));
                painter.fillPolygon(pixels, fill);
                if (item.style.outline.a > 0) painter.strokePolygon(pixels, item.style.outline, 1.0f);
            } else {
                // A line as wide as the diameter covers the capsule: radius 0.5 at scale 10 is 10
                // pixels wide. For a sphere both ends are the same point.
                painter.line(fit(f.from), fit(f.to), fill, 2.0f * f.radius * fit.scale);
            }
        }
        if (item.style.facing) {
            const Transform& t = *item.collider->transform();
            const glm::vec3 forward = t.forward();
            // An object facing straight up or down has no direction in x/z, and normalising a zero
            // vector would give NaN, so +z stands in.
            const glm::vec2 direction =
                glm::length(xz(forward)) > 1e-4f ? glm::normalize(xz(forward)) : glm::vec2(0, 1);
            // A fifth longer than the larger extent, so the mark can show beyond the shape:
            // extents 2 and 1 give 2.4 world units.
            const float reach = std::max(item.bounds.extents.x, item.bounds.extents.z) * 1.2f;
            const glm::vec2 from = fit(xz(t.position()));
            const glm::vec4 mark = item.style.outline.a > 0 ? item.style.outline : glm::vec4(1.0f);
            painter.line(from, from + direction * reach * fit.scale, mark, std::max(1.5f, 0.15f * fit.scale));
        }
        if (item.marker && !item.marker->label.empty()) {
            if (!font) font = ui::FontLibrary::of(engine_).fallbackFont();
            if (font) drawLabel(painter, *font, item.marker->label, centre + glm::vec2(6.0f, 6.0f), 12.0f);
        }
    }
    // Still inside the clip, and last, so models also cover facing marks and labels.
    drawModels(painter, fit.scale, fit.offset);
    painter.setClip(nullptr);
}

// Each model is painted as the convex hull of its projected vertices, so hollows and holes in the
// mesh are filled in.
void TopDownView::drawModels(ui::Painter& painter, float scale, glm::vec2 offset) const {
    std::vector<Model> models;
    for (Renderer* r : engine_.facility<Rendering>().renderers()) {
        if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
        const TopDownStyle& style = styleOf(r->gameObject()->layer());
        // The component is looked up only for layers that show models; the others get a null
        // filter and drop out at the next test.
        const auto* filter = style.models ? r->gameObject()->GetComponent<MeshFilter>() : nullptr;
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.empty()) continue;
        const Transform& t = *r->transform();
        std::vector<glm::vec2> points;
        float top = -INFINITY;
        for (const auto& v : filter->sharedMesh->vertices) {
            const glm::vec3 world = t.TransformPoint(v);
            // The same mapping as Fit, applied before the hull is built.
            points.push_back(xz(world) * scale + offset);
            top = std::max(top, world.y);
        }
        models.push_back({r, convexHull(std::move(points)), top, style, models.size()});
    }
    std::sort(models.begin(), models.end(), [](const Model& a, const Model& b) {
        return a.top != b.top ? a.top < b.top : a.index < b.index;
    });
    auto& sprites = ui::SpriteLibrary::of(engine_);
    for (const Model& m : models) {
        // A flat mesh seen edge on gives a hull of two points, with no area to fill.
        if (m.footprint.size() < 3) continue;
        // A marked object (a tank in battle, by its side) is seen in its marker's colour, model and all.
        const ViewMarker* marker = markerOf(m.renderer->transform());
        painter.fillPolygon(m.footprint,
                            marker ? marker->colour : modelColour(*m.renderer, sprites, m.style.fill));
        if (m.style.outline.a > 0) painter.strokePolygon(m.footprint, m.style.outline, 1.5f);
    }
}

ui::Bitmap TopDownView::render(int width, int height, const Rect& area, glm::vec4 background) const {
    // Negative sizes become zero before the bitmap works out its byte count from them.
    ui::Bitmap out(std::max(width, 0), std::max(height, 0));
    if (out.width == 0 || out.height == 0) return out;
    ui::Painter painter(out, background);
    draw(painter, area, {0, 0, static_cast<float>(out.width), static_cast<float>(out.height)});
    painter.finish();
    return out;
}

}  // namespace engine
