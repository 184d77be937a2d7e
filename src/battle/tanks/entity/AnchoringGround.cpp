/*
 * Snaps the object to the ground once at start. Each tagged hit overwrites the position, so the
 * last one in the order RaycastAll returns wins.
 */
#include "battle/tanks/entity/AnchoringGround.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

void AnchoringGround::Start() {
    engine::Transform* self = transform();
    const auto hits = engine::Physics::RaycastAll(self->position(), glm::vec3(0, -1, 0));
    for (const auto& hit : hits)
        if (hit.collider && hit.collider->gameObject()->CompareTag(kGroundTag)) self->setPosition(hit.point);
}

}  // namespace game
