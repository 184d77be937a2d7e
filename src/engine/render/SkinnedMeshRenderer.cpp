/*
 * Loads the named mesh on Awake, gives the world box used for culling, and tells whether the
 * skeleton matches the mesh; no vertex is bent here.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

void SkinnedMeshRenderer::describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.inherit<Renderer>()
        .field("mesh", &SkinnedMeshRenderer::mesh)
        .field("bones", &SkinnedMeshRenderer::bones)
        .field("rootBone", &SkinnedMeshRenderer::rootBone)
        .field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen)
        .field("receiveShadows", &SkinnedMeshRenderer::receiveShadows)
        .field("castShadows", &SkinnedMeshRenderer::castShadows);
}

void SkinnedMeshRenderer::Awake() {
    Renderer::Awake();
    // A mesh assigned before Awake wins over the name.
    if (sharedMesh || mesh.empty()) return;
    try {
        sharedMesh = Mesh::load(mesh);
    } catch (const std::exception& e) {
        // A failed load is only logged: sharedMesh stays null and bounds() falls back to the base
        // class.
        Debug::LogError(name() + ": SkinnedMeshRenderer.mesh: " + e.what());
    }
}

bool SkinnedMeshRenderer::skinComplete() const {
    // Three bind poses with two bones is incomplete; with none of either, all_of over an empty
    // list gives true.
    if (!sharedMesh || sharedMesh->bindposes.size() != bones.size()) return false;
    return std::all_of(bones.begin(), bones.end(),
                       [](const Ref<Transform>& b) { return b.get() != nullptr; });
}

Bounds SkinnedMeshRenderer::bounds() const {
    return sharedMesh ? worldBounds(sharedMesh->bounds) : Renderer::bounds();
}

}  // namespace engine
