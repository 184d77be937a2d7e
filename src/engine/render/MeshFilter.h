#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Mesh;

// The mesh its object's renderer and mesh collider use: `sharedMesh`, or the asset named by `mesh`.
class MeshFilter : public Component {
public:
    std::string mesh;
    std::shared_ptr<const Mesh> sharedMesh;

    static void describe(TypeBuilder<MeshFilter>& t) { t.field("mesh", &MeshFilter::mesh); }

protected:
    void Awake() override;
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace engine
