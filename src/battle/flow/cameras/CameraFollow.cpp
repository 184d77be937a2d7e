/*
 * Places a camera behind and above a target once per frame, after the other updates. LateUpdate
 * notes the camera's yaw and height, aims it at the target, picks a goal position and moves part
 * of the way there. It does nothing until both a camera and a target are set.
 */
#include "battle/flow/cameras/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {
namespace {

// Interpolates between angles the shorter way round, in degrees.
float lerpAngle(float from, float to, float factor) {
    // From 350 to 10 the raw difference is -340, which becomes +20, so halfway is 360. The result
    // may leave the range 0 to 360.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * std::clamp(factor, 0.0f, 1.0f);
}

}  // namespace

CameraFollow::~CameraFollow() {
    if (instace == this) instace = nullptr;
}

void CameraFollow::Awake() {
    instace = this;
    mTrans_ = transform();
}

void CameraFollow::Start() {
    // Replaces a camera given earlier through cmfSetCamera, unless there is no main camera.
    if (engine::Camera* camera = engine::Camera::main()) cameraTrans_ = camera->transform();
}

void CameraFollow::cmfSetCamera(engine::Transform* cameraTrans) {
    cameraTrans_ = cameraTrans;
}

void CameraFollow::cmfSetTarget(engine::GameObject* go) {
    target = go;
}

void CameraFollow::OnDestroy() {
    if (instace == this) instace = nullptr;
}

void CameraFollow::LateUpdate() {
    engine::Transform* cam = cameraTrans_.get();
    engine::GameObject* go = target.get();
    if (!cam || !go) return;
    const engine::Transform& t = *go->transform();
    const auto& clock = engine::Engine::currentClock();
    const float dt = static_cast<float>(clock.deltaTime());
    const float sinceStart = static_cast<float>(clock.time());

    const float wantedYaw = t.eulerAngles().y;
    const float wantedHeight = t.position().y + static_cast<float>(height);
    // Yaw and height are read before LookAt turns the camera; read afterwards, the yaw would
    // already point at the target.
    const float currentYaw = cam->eulerAngles().y;
    const float currentHeight = cam->position().y;
    cam->LookAt(t.position());

    const float apart = std::abs(currentYaw - wantedYaw);
    glm::vec3 goal;
    float factor;
    // The band is centred on 180, so it holds on both sides of the wrap: yaws of 10 and 190, or
    // 350 and 170, both count as facing.
    if (apart > 130.0f && apart < 230.0f) {
        // The target faces the camera: stay on the camera's side.
        goal = t.position() + engine::Transform::fromEuler(glm::vec3(0.0f, currentYaw, 0.0f)) *
                                  glm::vec3(0.0f, 0.0f, -1.0f) * static_cast<float>(distance);
        goal.y = wantedHeight;
        // Grows with the game clock, so from one second on the camera goes straight to the goal.
        factor = sinceStart;
    } else {
        const float yaw = lerpAngle(currentYaw, wantedYaw, rotationDamping * dt);
        const float h = glm::mix(currentHeight, wantedHeight, std::clamp(heightDamping_ * dt, 0.0f, 1.0f));
        goal = t.position() - engine::Transform::fromEuler(glm::vec3(0.0f, yaw, 0.0f)) *
                                  glm::vec3(0.0f, 0.0f, 1.0f) * static_cast<float>(distance);
        goal.y = h;
        // A hundredth of that rate: at 50 s each frame closes half the gap, and from 100 s on all
        // of it.
        factor = 0.01f * sinceStart;
    }
    cam->setPosition(glm::mix(cam->position(), goal, std::clamp(factor, 0.0f, 1.0f)));
}

}  // namespace game
