#include "engine/render/Rendering.h"
#include "engine/render/ViewMarker.h"

#include <algorithm>
#include <iterator>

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

// A camera's culling mask and frustum planes (from the rows of its view-projection matrix).
struct Frustum {
    std::uint32_t mask = 0;
    glm::vec4 planes[6];

    explicit Frustum(const Camera& camera) : mask(static_cast<std::uint32_t>(camera.cullingMask)) {
        const glm::mat4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
        const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                                  {m[0][1], m[1][1], m[2][1], m[3][1]},
                                  {m[0][2], m[1][2], m[2][2], m[3][2]},
                                  {m[0][3], m[1][3], m[2][3], m[3][3]}};
        const glm::vec4 all[6] = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                  row[3] - row[1], row[3] + row[2], row[3] - row[2]};
        std::copy(std::begin(all), std::end(all), planes);
    }
    // The box is out when its layer is masked off or it lies wholly behind one plane.
    bool sees(int layer, const Bounds& b) const {
        if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) return false;
        for (const glm::vec4& p : planes) {
            const glm::vec3 n(p);
            const float reach = glm::dot(glm::abs(n), b.extents);
            if (glm::dot(n, b.center) + p.w + reach < 0) return false;
        }
        return true;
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
    std::vector<Ref<Renderer>> changed;
    for (Renderer* r : renderers_) {
        bool seen = false;
        if (!frusta.empty()) {
            const int layer = r->gameObject()->layer();
            const Bounds b = r->bounds();
            for (const Frustum& f : frusta)
                if ((seen = f.sees(layer, b))) break;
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
