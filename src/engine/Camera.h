#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

// A camera: which layers it renders (bit n = layer n). Rendering itself is not part of the host.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    int cullingMask = -1;  // every layer

    // The first enabled camera, in the order they were enabled, on an object tagged "MainCamera"; null
    // when there is none.
    static Camera* main();

    static void describe(TypeBuilder<Camera>& t) { t.field("cullingMask", &Camera::cullingMask); }

    // Keep the engine's list of enabled cameras.
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace engine
