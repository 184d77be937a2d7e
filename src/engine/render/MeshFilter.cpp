/*
 * Loads the named mesh on waking unless one is already assigned; a failed load is logged and
 * leaves `sharedMesh` null.
 */
#include "engine/render/MeshFilter.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshFilter::Awake() {
    // The object's mesh renderers look for their filter again.
    for (auto& c : gameObject()->components())
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) r->filterSought_ = false;
    // The reset above comes first, so a filter with nothing to load is found too.
    if (sharedMesh || mesh.empty()) return;
    try {
        sharedMesh = Mesh::load(mesh);
    } catch (const std::exception& e) {
        Debug::LogError(name() + ": MeshFilter.mesh: " + e.what());
    }
}

}  // namespace engine
