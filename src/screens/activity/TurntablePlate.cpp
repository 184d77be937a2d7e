/*
 * Sets the plate's local rotation to the inverse of its parent's, so the two cancel.
 */
#include "screens/activity/TurntablePlate.h"

#include "engine/Transform.h"

namespace game {

void TurntablePlate::LateUpdate() {
    const engine::Transform* wheel = transform()->parent();
    if (!wheel) return;
    transform()->setLocalRotation(glm::inverse(wheel->localRotation()));
}

}  // namespace game
