#pragma once
#include <memory>
#include <string>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// Triangles of a mesh asset (by name, else the object's MeshFilter mesh). A dynamic body takes only
// a convex one.
class MeshCollider : public Collider {
public:
    std::string mesh;
    std::shared_ptr<const Mesh> sharedMesh;

    bool convex() const { return convex_; }
    void setConvex(bool v) { setShapeField(convex_, v); }

    ColliderShape shapeKind() const override { return ColliderShape::Mesh; }
    static void describe(TypeBuilder<MeshCollider>& t) {
        t.inherit<Collider>()
            .field("mesh", &MeshCollider::mesh)
            .field("convex", &MeshCollider::convex_)
            .onWrite([](MeshCollider& c) { c.shapeChanged(); });
    }

private:
    bool convex_ = false;
};

}  // namespace engine
