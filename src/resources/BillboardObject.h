#pragma once
#include <glm/vec3.hpp>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// Faces a camera (the main one when none is set), turning about one world axis only.
class BillboardObject : public engine::Component {
public:
    enum FaceAxis { AxisX = 0, AxisY = 1, AxisZ = 2 };

    engine::Ref<engine::Camera> camera;
    int faceAxisType = AxisY;
    glm::vec3 newEuler{0.0f};

    void Update() override;

    static void describe(engine::TypeBuilder<BillboardObject>& t) {
        t.field("camera", &BillboardObject::camera).field("faceAxisType", &BillboardObject::faceAxisType);
    }
};

}  // namespace game
