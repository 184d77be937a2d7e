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
    friend class MeshFilter;
    // The object's filter once found: culling asks every frame. An object without one is looked at again
    // only after a filter of its own wakes.
    mutable Ref<MeshFilter> filter_;
    mutable bool filterSought_ = false;
};

}  // namespace engine
