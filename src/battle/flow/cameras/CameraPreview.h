#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

// A free camera for looking around a scene: keys move it along its own axes, the mouse turns it and
// the scroll wheel moves it along its view. Creating one switches the own avatar and the older camera
// controller off.
class CameraPreview : public engine::Component {
public:
    float speed = 1.0f;
    engine::Ref<engine::Transform> mTrans_;
    float rotationYAdjust = 2.0f, rotationXAdjust = 2.0f;
    bool reverseX = false, reverseY = false;
    float distanceAdjust = 0.5f;
    float rotationY = 0.0f, rotationX = 0.0f;
    float minimumY = -360.0f, maximumY = 360.0f;
    float minimumX = -360.0f, maximumX = 360.0f;

    void Awake() override;
    void LateUpdate() override;

    static float ClampAngleY(float angle, float min, float max);
    static float ClampAngleX(float angle, float min, float max);

    static void describe(engine::TypeBuilder<CameraPreview>& t) {
        t.field("speed", &CameraPreview::speed)
            .field("rotationYAdjust", &CameraPreview::rotationYAdjust)
            .field("rotationXAdjust", &CameraPreview::rotationXAdjust)
            .field("reverseX", &CameraPreview::reverseX)
            .field("reverseY", &CameraPreview::reverseY)
            .field("distanceAdjust", &CameraPreview::distanceAdjust)
            .field("minimumY", &CameraPreview::minimumY)
            .field("maximumY", &CameraPreview::maximumY)
            .field("minimumX", &CameraPreview::minimumX)
            .field("maximumX", &CameraPreview::maximumX);
    }
};

}  // namespace game
