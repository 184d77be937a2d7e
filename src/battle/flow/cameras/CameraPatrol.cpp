/*
 * Flies the main camera to named viewpoints, which are the child objects gathered in Awake.
 * cmpLookAt starts a move or jumps at once; then LateUpdate moves the camera while Update tests
 * for arrival and fires the callback. isDirty_ marks a move under way, and both frame steps leave
 * the camera alone without it. A single callback is pending at a time, and a new accepted request
 * replaces it.
 */
#include "battle/flow/cameras/CameraPatrol.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/flow/cameras/CameraMath.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/DebugGui.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {
namespace {

// Used both for the distance and for the difference in Euler angles, in degrees.
constexpr float kArrived = 0.1f;
constexpr float kLevelledPitch = 1.0f;
constexpr float kTiltedPitch = 5.0f;

float frameDelta() {
    return static_cast<float>(engine::Engine::currentClock().deltaTime());
}

}  // namespace

CameraPatrol::~CameraPatrol() {
    if (instance == this) instance = nullptr;
}

void CameraPatrol::Awake() {
    instance = this;
    // A later child of the same name replaces the earlier one.
    for (engine::Transform* child : transform()->children())
        cameraObjects_[child->gameObject()->name()] = child->gameObject();
}

void CameraPatrol::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CameraPatrol::fireCallback() {
    if (!cbFunc_) return;
    // Moved out and cleared before the call, so it fires at most once and may itself call
    // cmpLookAt with a new callback.
    Callback<> cb = std::move(cbFunc_);
    cbFunc_ = nullptr;
    cb();
}

void CameraPatrol::cameraMoveFinished() {
    if (instance) instance->fireCallback();
}

float CameraPatrol::remainingFraction(float distance) const {
    // A move that starts on the viewpoint has no distance to divide by and counts as wholly
    // remaining.
    return maxDistance_ > 0.0f ? distance / maxDistance_ : 1.0f;
}

void CameraPatrol::cmpLookAt(const std::string& cameraName, float moveSpeed, float cbDiantace,
                             Callback<> cbFunc, bool isAutoUp) {
    if (!Services::current().get<FrameHost>().gameManagerExists()) return;
    // The lookups come before any field changes, so a refused request leaves the current move and
    // its callback as they were.
    if (cameraName != curCameraName_) {
        const auto it = cameraObjects_.find(cameraName);
        engine::Camera* camera = engine::Camera::main();
        if (it == cameraObjects_.end() || !it->second) {
            engine::Debug::LogWarning("camera patrol: no viewpoint '" + cameraName + "'");
            return;
        }
        if (!camera) {
            engine::Debug::LogWarning("camera patrol: no main camera for viewpoint '" + cameraName + "'");
            return;
        }
    }
    isDirty_ = false;
    // A callback still pending from an earlier request is dropped here without being called.
    cbFunc_ = std::move(cbFunc);
    cbFuncDistance_ = cbDiantace;
    switchSpeed = moveSpeed;
    // Asking for the current viewpoint again calls back at once and starts no move.
    if (cameraName == curCameraName_) {
        fireCallback();
        return;
    }
    curCameraName_ = cameraName;
    targetTransform_ = cameraObjects_.at(cameraName)->transform();
    engine::Transform* cam = engine::Camera::main()->transform();
    startTransform_ = cam;
    isFirstStep = isAutoUp;
    isNeedUpCamera = cam->eulerAngles().x > kTiltedPitch;
    maxDistance_ = glm::distance(targetTransform_->position(), cam->position());
    // A speed of zero skips the flight: the camera jumps to the viewpoint and the callback fires
    // before this returns.
    if (moveSpeed != 0.0f) {
        isDirty_ = true;
        return;
    }
    cam->setPosition(targetTransform_->position());
    cam->setEulerAngles(targetTransform_->eulerAngles());
    fireCallback();
}

// Ends a move early by putting the camera on the viewpoint, then fires the callback if one is
// still pending.
void CameraPatrol::cmpReset() {
    isDirty_ = false;
    engine::Transform* target = targetTransform_.get();
    engine::Transform* cam = startTransform_.get();
    if (target && cam) {
        cam->setPosition(target->position());
        cam->setEulerAngles(target->eulerAngles());
    }
    fireCallback();
}

void CameraPatrol::Update() {
    if (isDebug) drawDebugPanel();
    engine::Transform* target = targetTransform_.get();
    engine::Transform* cam = startTransform_.get();
    if (!isDirty_ || !target || !cam) return;
    const float d = glm::distance(target->position(), cam->position());
    if (d < kArrived && glm::distance(target->eulerAngles(), cam->eulerAngles()) < kArrived) {
        isDirty_ = false;
        fireCallback();
    } else if (d <= cbFuncDistance_) {
        fireCallback();
    }
}

void CameraPatrol::LateUpdate() {
    engine::Transform* target = targetTransform_.get();
    engine::Transform* cam = startTransform_.get();
    if (!isDirty_ || !target || !cam) return;
    const float dt = frameDelta();
    const float f = remainingFraction(glm::distance(target->position(), cam->position()));
    // A camera on the viewpoint with the angles still to turn lands on it.
    const auto factor = [f](float amount) { return f > 0.0f ? amount / f : 1.0f; };
    glm::vec3 from = cam->eulerAngles();
    // A tilted camera is levelled in place first, at five times the rate; the flight starts once
    // the pitch is within 1 degree.
    if (isNeedUpCamera && isFirstStep) {
        if (std::abs(camera_math::signedAngle(from.x)) > kLevelledPitch) {
            cam->setEulerAngles(camera_math::lerpEuler(from, glm::vec3(0.0f, from.y, from.z),
                                                       factor(dt * switchSpeed * 5.0f)));
            return;
        }
        isFirstStep = false;
        from.x = 0.0f;
    }
    cam->setPosition(
        glm::mix(cam->position(), target->position(), std::clamp(factor(dt * switchSpeed), 0.0f, 1.0f)));
    // The angles take 0.8 of the position's share and so lag behind it. Once the camera is on the
    // viewpoint, they close 80% of the rest each frame until Update finds them within tolerance.
    cam->setEulerAngles(camera_math::lerpEuler(from, target->eulerAngles(), factor(dt * switchSpeed) * 0.8f));
}

void CameraPatrol::drawDebugPanel() {
    auto& gui = engine::DebugGui::of(gameObject()->engine());
    gui.BeginArea({0.0f, 0.0f}, {120.0f, 100.0f});
    scrollPos = gui.BeginScrollView(scrollPos);
    // cmpLookAt only reads cameraObjects_, so calling it inside this loop does not disturb the
    // iteration.
    for (const auto& [name, point] : cameraObjects_)
        if (gui.Button(name)) cmpLookAt(name, 1.5f, 0.0f, nullptr, true);
    gui.EndScrollView();
    gui.EndArea();
}

}  // namespace game
