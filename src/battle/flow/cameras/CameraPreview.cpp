/*
 * Steers the object it sits on from held keys, the left mouse button and the wheel. Awake caches
 * the object's transform, and LateUpdate does nothing without it. Moves follow the object's own
 * axes, so turning changes where the keys lead from the next frame on.
 */
#include "battle/flow/cameras/CameraPreview.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "battle/flow/cameras/CameraController.h"
#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/EntityManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputAxes.h"
#include "engine/InputKeys.h"
#include "engine/Transform.h"
#include "net/Player.h"

namespace game {

// A missing avatar or controller is skipped. Nothing in this class enables them again later.
void CameraPreview::Awake() {
    mTrans_ = transform();
    const Player* player = Player::current();
    EntityManager* entities = EntityManager::instance();
    if (player && player->user && entities) {
        if (Entity* avatar = entities->getEntity(player->getPlayerEntityId())) avatar->setEnabled(false);
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        if (auto* controller = camera->GetComponent<CameraController>()) controller->setEnabled(false);
    }
}

float CameraPreview::ClampAngleY(float angle, float min, float max) {
    return std::clamp(angle, min, max);
}

float CameraPreview::ClampAngleX(float angle, float min, float max) {
    return std::clamp(angle, min, max);
}

void CameraPreview::LateUpdate() {
    engine::Transform* t = mTrans_.get();
    if (!t) return;
    using engine::InputKeys;
    // Scaled by frame time, so speed counts units per second. Keys on different axes add up
    // without normalising, which makes diagonal moves faster.
    const float step = speed * static_cast<float>(engine::Engine::currentClock().deltaTime());
    glm::vec3 move{0.0f};
    if (InputKeys::GetKey("w"))
        move.z = step;
    else if (InputKeys::GetKey("s"))
        move.z = -step;
    if (InputKeys::GetKey("a"))
        move.x = -step;
    else if (InputKeys::GetKey("d"))
        move.x = step;
    if (InputKeys::GetKey("q"))
        move.y = -step;
    else if (InputKeys::GetKey("e"))
        move.y = step;
    if (move != glm::vec3(0.0f)) t->Translate(move, engine::Space::Self);

    if (InputKeys::GetMouseButton(0)) {
        // The clamp bounds this frame's turn, not the total angle: an axis value of 1.5 times the
        // default factor 2 adds 3 degrees of yaw.
        rotationY = ClampAngleY(engine::InputAxes::GetAxis("Mouse X") * rotationYAdjust, minimumY, maximumY);
        rotationX = ClampAngleX(engine::InputAxes::GetAxis("Mouse Y") * rotationXAdjust, minimumX, maximumX);
        const glm::vec3 euler = t->localEulerAngles();
        t->setLocalEulerAngles(glm::vec3(euler.x + rotationX * (reverseX ? 1.0f : -1.0f),
                                         euler.y + rotationY * (reverseY ? -1.0f : 1.0f), 0.0f));
    }
    const float wheel = engine::InputAxes::GetAxis("Mouse ScrollWheel");
    // Not scaled by frame time: with the default factor a wheel value of 0.1 moves 0.05 backwards.
    if (wheel != 0.0f) t->Translate(glm::vec3(0.0f, 0.0f, -wheel * distanceAdjust), engine::Space::Self);
}

}  // namespace game
