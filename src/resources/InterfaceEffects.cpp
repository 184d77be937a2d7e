/*
 * Numbers the vertices of an interface mesh through its second texture coordinates.
 */
#include "resources/InterfaceEffects.h"

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"

namespace game {

void VertIndexAsUV1::ModifyMesh(engine::Mesh& mesh) const {
    if (!isActiveAndEnabled()) return;
    mesh.uv2.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.uv2.size(); ++i) {
        // Vertices 0 to 3 get (0,0), (0,1), (1,1), (1,0); vertex 4 starts the next quad at (2,2).
        const std::size_t half = i >> 1;
        mesh.uv2[i] = {static_cast<float>(half), static_cast<float>((i & 1) ^ half)};
    }
}

}  // namespace game
