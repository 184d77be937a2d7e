#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws its object's MeshFilter mesh.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    static void describe(TypeBuilder<MeshRenderer>& t) { t.inherit<Renderer>(); }
};

}  // namespace engine
