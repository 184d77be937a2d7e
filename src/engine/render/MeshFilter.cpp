#include "engine/render/MeshFilter.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Mesh.h"

namespace engine {

void MeshFilter::Awake() {
    if (sharedMesh || mesh.empty()) return;
    try {
        sharedMesh = Mesh::load(mesh);
    } catch (const std::exception& e) {
        Debug::LogError(name() + ": MeshFilter.mesh: " + e.what());
    }
}

}  // namespace engine
