/*
 * Casts a ray each frame over a reach that grows with time, then scales the line and places or
 * hides the impact effect to match. Disabling resets the time, so the beam grows anew.
 */
#include "ui/PrtXLine.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game {

void PrtXLine::Start() {
    // Relies on Awake having set mTrans_. The origin is taken once, so later movement changes the
    // direction but not the start.
    startPositio_ = mTrans_->position() + mTrans_->rotation() * glm::vec3(0, 0, -1) * 0.2f;
}

void PrtXLine::Update() {
    if (!gameObject()->activeInHierarchy()) return;
    totalTime_ += static_cast<float>(engine::Engine::currentClock().deltaTime());
    // maxDisantace acts as a speed: at 500, 0.1 s gives a reach of 50.
    const float reach = totalTime_ * maxDisantace;
    engine::RaycastHit hit;
    float length = reach;
    if (engine::Physics::Raycast(startPositio_, mTrans_->forward(), hit, reach)) {
        if (auto* fx = FXef.get()) {
            fx->transform()->setPosition(hit.point);
            fx->SetActive(true);
        }
        // By-name messages carry one simple argument: the collider that was hit.
        SendMessageUpwards("xHitTarget", engine::Ref<engine::Object>(hit.collider),
                           engine::SendMessageOptions::DontRequireReceiver);
        length = 10 * hit.distance;
    } else if (auto* fx = FXef.get()) {
        fx->SetActive(false);
    }
    if (auto* line = Line.get()) line->transform()->setLocalScale({1, length, 1});
}

}  // namespace game
