/*
 * Waits for a game event, then circles the main camera around a scene object until the user drags
 * it. msgPlayerReady supplies the target and camera that Update and OnDrag need. Dragging clears
 * isrun to pause the orbit, and OnEndDrag sets it again if the orbit was on at the ready event.
 */
#include "battle/flow/cameras/CameraRun.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "battle/flow/cameras/CameraMath.h"
#include "core/GameEventListeners.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputAxes.h"
#include "engine/Transform.h"

namespace game {

CameraRun::CameraRun() : ready_(Callback<>::bind(this, &CameraRun::msgPlayerReady)) {}

void CameraRun::Awake() {
    listenGameEvent(true, GameEvents::EVT_PLAYER_PD_UPDATE_FINISH, ready_);
    listening_ = true;
}

// The flag keeps an instance whose Awake never ran from removing a listener it did not add.
void CameraRun::OnDestroy() {
    if (listening_) listenGameEvent(false, GameEvents::EVT_PLAYER_PD_UPDATE_FINISH, ready_);
    listening_ = false;
}

void CameraRun::msgPlayerReady() {
    engine::GameObject* point = engine::GameObject::Find("TankPoint");
    if (!point) return;
    if (engine::Camera* camera = engine::Camera::main()) cameratran = camera->transform();
    target = point;
    // Remembers the setting before any drag clears isrun, so a camera configured to stand still
    // does not start turning after a drag.
    initisrun = isrun;
    CameraTarget = point->transform()->position();
}

float CameraRun::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void CameraRun::Update() {
    engine::Transform* cam = cameratran.get();
    if (!target || !cam) return;
    const float dt = static_cast<float>(engine::Engine::currentClock().deltaTime());
    if (isrun) camera_math::rotateAroundVertical(*cam, target->transform()->position(), kAutoTurnSpeed * dt);
    const float wheel = engine::InputAxes::GetAxis("Mouse ScrollWheel");
    if (wheel != 0.0f) {
        const glm::vec3 away = cam->position() - CameraTarget;
        // A camera exactly on the target has no direction to normalise, so the last known one is
        // kept.
        if (glm::length(away) > 0.0f) normalized = glm::normalize(away);
        // A distance outside the limits is only pulled back to the nearer one. Inside them the
        // wheel counts: by default 1.2 with a wheel value of 0.5 gives 0.7, clamped to 1.
        if (MouseZoomMin <= normalDistance && normalDistance <= MouseZoomMax)
            normalDistance -= wheel * MouseWheelSensitivity;
        normalDistance = std::clamp(normalDistance, MouseZoomMin, MouseZoomMax);
        cam->setPosition(CameraTarget + normalized * normalDistance);
    }
    cam->LookAt(CameraTarget);
}

void CameraRun::OnDrag(engine::ui::PointerEventData&) {
    engine::Transform* cam = cameratran.get();
    if (!target || !cam) return;
    CameraTarget = target->transform()->position();
    // Starting from the camera's present angles lets a drag continue from wherever the orbit has
    // taken it.
    const glm::vec3 euler = cam->eulerAngles();
    x = euler.y;
    // Read back in [0, 360), a camera looking up would otherwise clamp to the top limit.
    y = camera_math::signedAngle(euler.x);
    x += std::clamp(engine::InputAxes::GetAxis("Mouse X") * xSpeed, -xmaxspeed, xmaxspeed) * 0.02f;
    y -= std::clamp(engine::InputAxes::GetAxis("Mouse Y") * ySpeed, -ymaxspeed, ymaxspeed) * 0.02f;
    y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    const glm::quat rotation = engine::Transform::fromEuler(glm::vec3(y, x, cam->rotation().z));
    cam->setRotation(rotation);
    // Stepping back along the rotated z axis leaves the target straight ahead at normalDistance.
    cam->setPosition(rotation * glm::vec3(0.0f, 0.0f, -normalDistance) + CameraTarget);
    isrun = false;
}

void CameraRun::OnEndDrag(engine::ui::PointerEventData&) {
    if (initisrun) isrun = true;
}

}  // namespace game
