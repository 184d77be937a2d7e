/*
 * Turns the object towards the camera each update, then zeroes two of the three Euler angles.
 */
#include "resources/BillboardObject.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void BillboardObject::Update() {
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
    if (!cam) return;
    transform()->LookAt(*cam->transform());
    const glm::vec3 e = transform()->eulerAngles();
    newEuler = glm::vec3(0.0f);
    // An axis out of range counts as AxisY; angles (20, 135, 0) then become (0, 135, 0).
    const int axis = faceAxisType >= AxisX && faceAxisType <= AxisZ ? faceAxisType : AxisY;
    newEuler[axis] = e[axis];
    transform()->setEulerAngles(newEuler);
}

}  // namespace game
