#include "engine/Camera.h"

#include "engine/GameObject.h"

namespace engine {

Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(MainCameraTag))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    return nullptr;
}

}  // namespace engine
