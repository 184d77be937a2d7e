#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Transform;

// Draws a mesh bent by a skeleton: `bones` pairs with the mesh's bind poses, its vertices carry their
// bone weights. The host keeps the skin as data; what is drawn is the mesh's box at the object, as
// for the other renderers. `mesh` names a mesh asset loaded on Awake unless `sharedMesh` is set.
class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh;
    std::shared_ptr<const Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    bool receiveShadows = true;
    bool castShadows = true;

    // One bone per bind pose, each present.
    bool skinComplete() const;
    Bounds bounds() const override;

    static void describe(TypeBuilder<SkinnedMeshRenderer>& t);

protected:
    void Awake() override;
};

}  // namespace engine
