/*
 * Records shake requests as field values and skews the main camera's projection. The controller
 * that woke last is the shared instance, and only that one clears the pointer when it goes.
 */
#include "battle/flow/cameras/CameraController.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace game {

CameraController::~CameraController() {
    if (instance == this) instance = nullptr;
}

void CameraController::Awake() {
    instance = this;
    mTrans = transform();
}

void CameraController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CameraController::cmcFireShake() {
    shakeScaler_ = 0.005f;
    hitShake = 3;
    isHitShake_ = true;
}

void CameraController::cmcHitShake() {
    shakeScaler_ = 0.01f;
    hitShake = 0;
    isHitShake_ = true;
}

void CameraController::OffsetCameraObliqueness(float xOffset, float yOffset) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float frustumHeight =
        2.0f * camera->nearClipPlane * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const float frustumWidth = frustumHeight * camera->aspect();
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes,
    // before the divisions.
    if (!(frustumHeight > 0.0f) || !(frustumWidth > 0.0f)) return;
    // The skew counts half-widths: an offset of 0.5 on a near plane 2 wide gives 0.5.
    camera->setProjectionSkew(2.0f * xOffset / frustumWidth, 2.0f * yOffset / frustumHeight);
}

}  // namespace game
