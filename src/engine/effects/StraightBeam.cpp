/*
 * Sorts the ray's hits by distance and takes the first accepted one, so a refused hit lets the
 * beam reach what lies behind it.
 */
#include "engine/effects/StraightBeam.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

void StraightBeam::Update() {
    Transform* self = transform();
    auto hits = Physics::RaycastAll(self->position(), self->forward(), maxLength, layerMask);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // Cleared before the search, or a frame without an accepted hit would keep the previous one.
    hit_.reset();
    for (const RaycastHit& hit : hits) {
        if (!hit.collider || (check_ && !check_(self, hit))) continue;
        hit_ = hit;
        break;
    }
    if (hit_)
        SendMessageUpwards(kHitMessage, Ref<Object>(hit_->collider), SendMessageOptions::DontRequireReceiver);
}

}  // namespace engine
