#include "resources/EffectRotate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/effects/TrailRenderer.h"

namespace game {

void EffectRotate::Update() {
    const float dt = static_cast<float>(gameObject()->engine().clock().unscaledDeltaTime());
    transform()->Rotate(glm::vec3(SpeedX, SpeedY, SpeedZ) * dt);
}

void Freezerotation::Update() {
    transform()->setEulerAngles(glm::vec3(0.0f));
}

void TrailRendererHelper::Awake() {
    if (auto* trail = GetComponent<engine::TrailRenderer>()) mTime = trail->time;
}

void TrailRendererHelper::OnEnable() {
    auto* trail = GetComponent<engine::TrailRenderer>();
    if (!trail) return;
    // A trail switched on elsewhere would draw a streak from where it was; it starts empty instead.
    trail->Clear();
    trail->time = mTime;
}

}  // namespace game
