#include "engine/render/Rendering.h"
#include "engine/render/ViewMarker.h"

#include <algorithm>
#include <array>
#include <cmath>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

Rendering::Rendering(Engine& engine) : engine_(engine) {
    system_ = engine_.addSystem(FramePhase::PostLateUpdate, [this] { cull(); });
}

Rendering::~Rendering() {
    engine_.removeSystem(system_);
}

void Rendering::addCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void Rendering::removeCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

void Rendering::addRenderer(Renderer& renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end())
        renderers_.push_back(&renderer);
}

void Rendering::removeRenderer(Renderer& renderer) {
    std::erase(renderers_, &renderer);
    if (!renderer.visible_) return;
    renderer.visible_ = false;
    renderer.gameObject()->SendMessage("OnBecameInvisible", {}, SendMessageOptions::DontRequireReceiver);
}

namespace {

// A camera's culling mask and frustum planes (from the rows of its view-projection matrix), kept one
// coordinate to a vector of four planes and padded with two planes that pass everything, so a box meets
// the planes four at a time.
struct Frustum {
    // Four floats worked on at once (the compiler's vector type, wide on every target it builds for).
    using Lanes = float __attribute__((vector_size(16)));
    std::uint32_t mask = 0;
    // Planes 4k to 4k + 3: normals (and their sizes) by coordinate, and the offsets.
    Lanes nx[2]{}, ny[2]{}, nz[2]{}, w[2]{}, ax[2]{}, ay[2]{}, az[2]{};

    explicit Frustum(const Camera& camera) : mask(static_cast<std::uint32_t>(camera.cullingMask)) {
        const glm::mat4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
        const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                                  {m[0][1], m[1][1], m[2][1], m[3][1]},
                                  {m[0][2], m[1][2], m[2][2], m[3][2]},
                                  {m[0][3], m[1][3], m[2][3], m[3][3]}};
        const glm::vec4 all[6] = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                  row[3] - row[1], row[3] + row[2], row[3] - row[2]};
        for (int i = 0; i < 6; ++i) {
            const int k = i / 4, lane = i % 4;
            const glm::vec4& p = all[i];
            nx[k][lane] = p.x;
            ny[k][lane] = p.y;
            nz[k][lane] = p.z;
            w[k][lane] = p.w;
            ax[k][lane] = std::abs(p.x);
            ay[k][lane] = std::abs(p.y);
            az[k][lane] = std::abs(p.z);
        }
    }
    bool masks(int layer) const { return layer >= 0 && layer <= 31 && ((mask >> layer) & 1u) != 0; }
    // The box is out when it lies wholly behind one plane.
    bool meets(const Bounds& b) const {
        const glm::vec3 c = b.center, e = b.extents;
        for (int k = 0; k < 2; ++k) {
            const Lanes reach = ax[k] * e.x + ay[k] * e.y + az[k] * e.z;
            const Lanes side = nx[k] * c.x + ny[k] * c.y + nz[k] * c.z + w[k] + reach;
#if defined(__SSE__)
            if (_mm_movemask_ps(_mm_cmplt_ps(side, _mm_setzero_ps())) != 0) return false;
#else
            const auto behind = side < 0.0f;
            if (behind[0] | behind[1] | behind[2] | behind[3]) return false;
#endif
        }
        return true;
    }
    bool sees(int layer, const Bounds& b) const {
        return masks(layer) && meets(b);
    }
};

}  // namespace

bool Rendering::seenBy(const Camera& camera, const Renderer& renderer) {
    return Frustum(camera).sees(renderer.gameObject()->layer(), renderer.bounds());
}

void Rendering::cull() {
    // Each camera's frustum once per pass; each renderer's bounds once.
    std::vector<Frustum> frusta;
    frusta.reserve(cameras_.size());
    for (const Camera* c : cameras_) frusta.emplace_back(*c);
    // The first camera whose mask lets each layer through (none: the frusta's end).
    std::array<std::size_t, 32> firstMasking;
    for (int layer = 0; layer < 32; ++layer)
        firstMasking[static_cast<std::size_t>(layer)] = static_cast<std::size_t>(
            std::find_if(frusta.begin(), frusta.end(), [layer](const Frustum& f) { return f.masks(layer); }) -
            frusta.begin());
    std::vector<Ref<Renderer>> changed;
    for (Renderer* r : renderers_) {
        // Bounds only for a renderer some camera's mask lets through.
        bool seen = false;
        const int layer = r->gameObject()->layer();
        const auto masked =
            layer >= 0 && layer <= 31
                ? frusta.begin() + static_cast<std::ptrdiff_t>(firstMasking[static_cast<std::size_t>(layer)])
                : frusta.end();
        if (masked != frusta.end()) {
            const Bounds b = r->bounds();
            for (auto f = masked; f != frusta.end() && !seen; ++f) seen = f->sees(layer, b);
        }
        if (seen != r->visible_) {
            r->visible_ = seen;
            changed.emplace_back(r);
        }
    }
    // Sent after the pass: a receiver may disable or destroy renderers.
    for (auto& ref : changed)
        if (Renderer* r = ref.get(); r && r->isActiveAndEnabled())
            r->gameObject()->SendMessage(r->visible_ ? "OnBecameVisible" : "OnBecameInvisible", {},
                                         SendMessageOptions::DontRequireReceiver);
}

namespace render {

void registerTypes(TypeRegistry& types) {
    types.add<MeshFilter>("MeshFilter");
    types.add<MeshRenderer>("MeshRenderer");
    types.add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    types.add<ViewMarker>("ViewMarker");
}

}  // namespace render
}  // namespace engine
