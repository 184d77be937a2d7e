#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

// Draws its object's MeshFilter mesh.
class MeshRenderer : public Renderer {
public:
    // The filter's mesh bounds in world space; without a filter or mesh, the renderer's own.
    Bounds bounds() const override;
    static void describe(TypeBuilder<MeshRenderer>& t) { t.inherit<Renderer>(); }

private:
    mutable Ref<MeshFilter> filter_;  // the object's filter once found (culling asks every frame)
};

}  // namespace engine
