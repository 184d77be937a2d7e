#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

// The enabled cameras of one engine, in the order they were enabled.
struct EnabledCameras : Facility {
    explicit EnabledCameras(Engine&) {}
    std::vector<Camera*> cameras;
};

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Engine::current().facility<EnabledCameras>().cameras)
        if (camera->CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    gameObject()->engine().facility<EnabledCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(gameObject()->engine().facility<EnabledCameras>().cameras, this);
}

}  // namespace engine
