/*
 * Paints a perspective picture without a depth buffer, by drawing whole faces over one another in
 * sorted order. CameraView::render gathers boxes for the static colliders and triangles for the
 * models into one FaceList, which drops faces turned away from the eye and shades the rest as they
 * are added. Only when all are in does draw sort them, cut them at the near plane and fill them.
 * The list takes eye and direction from the camera when it is built, so draw must be given that
 * same camera, unmoved.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/TopDownView.h"
#include "engine/render/ViewColours.h"
#include "engine/render/ViewMarker.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// One flat polygon of a solid, in world space.
struct Face {
    // In order around the outline and at least three, since the normal comes from the first three.
    std::vector<glm::vec3> points;
    glm::vec4 colour;
    float depth = 0;  // of its centre along the view direction
    // Painted before everything else whatever its depth: the centre of a wide floor can be nearer
    // than a thing standing on its far part, and the floor would then cover it.
    bool ground = false;
    std::size_t index = 0;  // the order of adding breaks ties
};

// The corners of a unit cube's faces, each listed once around the face.
constexpr std::array<std::array<int, 4>, 6> kBoxFaces{
    {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}};

std::array<glm::vec3, 8> boxCorners(const glm::mat4& toWorld, const glm::vec3& centre,
                                    const glm::vec3& size) {
    std::array<glm::vec3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // Bit 0 of the index picks the side in x, bit 1 in y and bit 2 in z, so corner 5 is (+x,
        // -y, +z). kBoxFaces relies on this numbering.
        const glm::vec3 sign{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        out[static_cast<std::size_t>(i)] = glm::vec3(toWorld * glm::vec4(centre + sign * size, 1.0f));
    }
    return out;
}

class FaceList {
public:
    FaceList(const Camera& camera)
        : eye_(camera.transform()->position()), ahead_(camera.transform()->forward()) {}

    // A convex solid's face, outward from `inside`; dropped when it turns away from the eye.
    void add(std::vector<glm::vec3> points, const glm::vec3& inside, glm::vec4 colour, bool ground) {
        glm::vec3 normal = glm::cross(points[1] - points[0], points[2] - points[0]);
        // Points on one line, or a triangle shrunk to nothing, have no normal to normalize.
        if (glm::length(normal) < 1e-9f) return;
        normal = glm::normalize(normal);
        glm::vec3 centre{0.0f};
        for (const auto& p : points) centre += p;
        centre /= static_cast<float>(points.size());
        // The winding of the points therefore doesn't matter, neither in meshes nor under a
        // mirroring transform.
        if (glm::dot(normal, centre - inside) < 0) normal = -normal;
        // Any point of the plane gives the same sign, so the first will do. Zero is a face seen
        // exactly edge-on.
        if (glm::dot(normal, eye_ - points[0]) <= 0) return;
        // Lit from straight above, so that a top shows its own colour, and the sides shaded apart.
        const float light = std::clamp(0.65f + 0.35f * normal.y + 0.1f * normal.x, 0.0f, 1.0f);
        // A top gets the full 1.0, a side facing +x 0.75, one facing -x 0.55, one facing z 0.65
        // and an underside 0.3. Alpha is kept.
        colour = glm::vec4(glm::vec3(colour) * light, colour.a);
        faces_.push_back({std::move(points), colour, glm::dot(centre - eye_, ahead_), ground, faces_.size()});
    }

    void addBox(const std::array<glm::vec3, 8>& corners, glm::vec4 colour, bool ground) {
        glm::vec3 inside{0.0f};
        for (const auto& c : corners) inside += c;
        // The mean of the corners stays the middle of the box under rotation, scale and shear, so
        // it can serve to tell outward from inward.
        inside /= 8.0f;
        for (const auto& f : kBoxFaces)
            add({corners[f[0]], corners[f[1]], corners[f[2]], corners[f[3]]}, inside, colour, ground);
    }

    void addMesh(const Mesh& mesh, const Transform& t, glm::vec4 colour) {
        const glm::mat4 toWorld = t.localToWorldMatrix();
        std::vector<glm::vec3> world;
        world.reserve(mesh.vertices.size());
        glm::vec3 inside{0.0f};
        for (const auto& v : mesh.vertices) {
            world.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
            inside += world.back();
        }
        if (world.empty()) return;
        // The mean of the vertices stands for the inside of the model, and the side each triangle
        // faces is judged from it.
        inside /= static_cast<float>(world.size());
        const auto count = static_cast<std::size_t>(world.size());
        // An incomplete triple at the end is ignored.
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(mesh.triangles[i]);
            const auto b = static_cast<std::size_t>(mesh.triangles[i + 1]);
            const auto c = static_cast<std::size_t>(mesh.triangles[i + 2]);
            // A triangle with an index out of range is skipped; a negative index would turn into a
            // huge unsigned one and fail here too.
            if (a < count && b < count && c < count)
                add({world[a], world[b], world[c]}, inside, colour, false);
        }
    }

    // The ground first, then far to near.
    void draw(ui::Painter& painter, const Camera& camera) {
        std::sort(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) {
            if (a.ground != b.ground) return a.ground;
            // std::sort doesn't keep the order of equal elements, so the index settles ties and
            // the same scene gives the same picture.
            return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
        });
        // The floor keeps a zero near plane from letting through points level with the eye, which
        // have no projection.
        const float nearPlane = std::max(camera.nearClipPlane, 1e-3f);
        std::vector<glm::vec2> pixels;
        for (const Face& f : faces_) {
            pixels.clear();
            // Cut at the near plane: the part behind the eye has no place on the screen.
            for (std::size_t i = 0; i < f.points.size(); ++i) {
                const glm::vec3& p = f.points[i];
                const glm::vec3& q = f.points[(i + 1) % f.points.size()];
                const float dp = glm::dot(p - eye_, ahead_) - nearPlane,
                            dq = glm::dot(q - eye_, ahead_) - nearPlane;
                if (dp >= 0) pixels.push_back(glm::vec2(camera.WorldToScreenPoint(p)));
                // An edge that crosses the plane adds its crossing point: with dp = 3 and dq = -1
                // it lies 3/4 of the way from p to q. The signs differ, so the divisor is never
                // zero.
                if ((dp >= 0) != (dq >= 0))
                    pixels.push_back(glm::vec2(camera.WorldToScreenPoint(p + (q - p) * (dp / (dp - dq)))));
            }
            // A face wholly behind the plane leaves no points.
            if (pixels.size() < 3) continue;
            painter.fillPolygon(pixels, f.colour);
            // Edged in its own colour, so that no seam shows between the triangles of one side.
            painter.strokePolygon(pixels, f.colour, 1.0f);
        }
    }

private:
    glm::vec3 eye_, ahead_;
    std::vector<Face> faces_;
};

constexpr float kDotSize = 0.5f;  // world units

bool seesLayer(const Camera& camera, int layer) {
    // The range is tested first because shifting a 32-bit int by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1 << layer)) != 0;
}

}  // namespace

Camera* CameraView::camera() const {
    Camera* c = camera_.get();
    // Tested at each call and the reference is kept, so a camera that is switched on again returns
    // without another setCamera.
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

ui::Bitmap CameraView::render(const Camera& camera, int width, int height, glm::vec4 sky) const {
    ui::Bitmap out(std::max(width, 0), std::max(height, 0));
    // Negative sizes have become zero, and an empty bitmap is returned before any drawing.
    if (out.width == 0 || out.height == 0) return out;
    const TopDownView& styles = TopDownView::of(engine_);
    FaceList faces(camera);
    auto& physics = engine_.facility<PhysicsWorld>();
    for (Collider* c : physics.colliders()) {
        const int layer = c->gameObject()->layer();
        // Colliders with a body are left out here; such an object can still appear through its
        // model in the loop over the renderers.
        if (c->attachedRigidbody() || c->isTrigger || !physics.inWorld(*c) || !seesLayer(camera, layer))
            continue;
        const ViewMarker* marker = markerOf(c->transform());
        const TopDownStyle& style = styles.styleOf(layer);
        const glm::vec4 colour = marker ? marker->colour : style.fill;
        const bool ground = style.floor;
        if (style.dot) {  // a small thing (a pick-up), shown by a small cube at its place
            // The identity matrix keeps the cube upright and of one size, whatever the rotation or
            // scale of the object.
            faces.addBox(boxCorners(glm::mat4(1.0f), physics.boundsOf(*c).center, glm::vec3(kDotSize)),
                         colour, false);
        } else if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
            // Drawn through its own matrix, so a turned box shows turned.
            faces.addBox(boxCorners(c->transform()->localToWorldMatrix(), box->center(), box->size()), colour,
                         ground);
        } else {
            // Other shapes appear as their world bounds, so a sphere shows as a cube.
            const Bounds b = physics.boundsOf(*c);
            faces.addBox(boxCorners(glm::mat4(1.0f), b.center, b.size()), colour, ground);
        }
    }
    auto& sprites = ui::SpriteLibrary::of(engine_);
    for (Renderer* r : engine_.facility<Rendering>().renderers()) {
        const int layer = r->gameObject()->layer();
        if (!r->enabled() || !r->gameObject()->activeInHierarchy() || !seesLayer(camera, layer)) continue;
        const TopDownStyle& style = styles.styleOf(layer);
        // Without `models` in the layer's style the filter isn't even looked up, and the renderer
        // is skipped.
        const auto* filter = style.models ? r->gameObject()->GetComponent<MeshFilter>() : nullptr;
        if (!filter || !filter->sharedMesh) continue;
        const ViewMarker* marker = markerOf(r->transform());
        faces.addMesh(*filter->sharedMesh, *r->transform(),
                      marker ? marker->colour : modelColour(*r, sprites, style.fill));
    }
    ui::Painter painter(out, sky);
    faces.draw(painter, camera);
    painter.finish();
    return out;
}

}  // namespace engine
