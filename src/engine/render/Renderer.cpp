/*
 * Loads a renderer's materials, copies them when asked and works out world boxes. Enabling and
 * disabling add the renderer to and remove it from the engine's `Rendering`, whose culling pass
 * asks for `bounds`.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"

namespace engine {

void Renderer::Awake() {
    // Materials assigned before waking win over the names.
    if (!sharedMaterials.empty()) return;
    for (auto& n : materialNames) {
        try {
            sharedMaterials.push_back(Material::load(n));
        } catch (const std::exception& e) {
            Debug::LogError(name() + ": " + type().name + ".materials: " + e.what());
            // A null keeps the later materials at the same index as their names, so readers of the
            // list must expect nulls.
            sharedMaterials.push_back(nullptr);
        }
    }
}

void Renderer::OnEnable() {
    gameObject()->engine().facility<Rendering>().addRenderer(*this);
}

void Renderer::OnDisable() {
    gameObject()->engine().facility<Rendering>().removeRenderer(*this);
}

// The copies replace the entries of `sharedMaterials` itself, so `sharedMaterial()` returns the
// own copy from then on.
const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!ownMaterials_) {
        for (auto& m : sharedMaterials)
            if (m) m = std::make_shared<Material>(*m);
        ownMaterials_ = true;
    }
    return sharedMaterials;
}

std::shared_ptr<Material> Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own[0];
}

Bounds Renderer::worldBounds(const Bounds& local) const {
    const glm::mat4& m = transform()->worldMatrix();
    const glm::vec3 c(m * glm::vec4(local.center, 1.0f));
    // The axes' sizes without a branch each: a turning object's axes change sign in no pattern to predict.
    const auto size = [](const glm::vec4& axis) {
        return glm::vec3(std::abs(axis.x), std::abs(axis.y), std::abs(axis.z));
    };
    // Absolute values stop opposite signs from cancelling and shrinking the box. A unit box turned
    // 45 degrees about y gets an x extent of 0.707 * 0.5 + 0.707 * 0.5 = 0.707.
    const glm::vec3 e =
        size(m[0]) * local.extents.x + size(m[1]) * local.extents.y + size(m[2]) * local.extents.z;
    return {c, e};
}

Bounds Renderer::bounds() const {
    return worldBounds({glm::vec3(0.0f), glm::vec3(0.5f)});
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = filter_.get();
    if (!filter && !filterSought_) {
        filter_ = GetComponent<MeshFilter>();
        filterSought_ = true;
        filter = filter_.get();
    }
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    return worldBounds(filter->sharedMesh->bounds);
}

}  // namespace engine
