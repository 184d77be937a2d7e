#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// An older battle camera controller: it keeps its settings and shake requests; its frame step does
// nothing.
class CameraController : public engine::Component {
public:
    static inline CameraController* instance = nullptr;

    float distance = 5.0f;
    float lookAtAngle = 30.0f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> mTrans;
    float height = 3.0f;
    float rotationDamping = 3.0f;
    float positionDamping = 0.2f;
    bool fireShake_ = false;
    int hitShake = 0;
    bool isHitShake_ = false;
    bool isLock_ = false;
    float shakeScaler_ = 0.01f;

    ~CameraController() override;
    void Awake() override;
    void OnDestroy() override;

    void setLock(bool isLock) { isLock_ = isLock; }
    void cmcFireShake();
    void cmcHitShake();
    // Skews the main camera's projection by (xOffset, yOffset) in near-plane units.
    static void OffsetCameraObliqueness(float xOffset, float yOffset);

    static void describe(engine::TypeBuilder<CameraController>& t) {
        t.field("distance", &CameraController::distance)
            .field("lookAtAngle", &CameraController::lookAtAngle)
            .field("height", &CameraController::height)
            .field("rotationDamping", &CameraController::rotationDamping)
            .field("positionDamping", &CameraController::positionDamping)
            .field("target", &CameraController::target);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game
