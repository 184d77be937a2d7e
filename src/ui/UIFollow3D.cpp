/*
 * Update either turns the element toward its target, or eases it by a share of the remaining
 * distance: toward the target's screen position, or toward local zero when there is no target.
 */
#include "ui/UIFollow3D.h"

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/UiPlacement.h"

namespace game {

void UIFollow3D::describe(engine::TypeBuilder<UIFollow3D>& t) {
    t.field("targetTrans", &UIFollow3D::targetTrans)
        .field("isFaceCamera", &UIFollow3D::isFaceCamera)
        .field("moveSpeed", &UIFollow3D::moveSpeed);
}

void UIFollow3D::Awake() {
    mTrans_ = transform();
}

bool UIFollow3D::uifSetTarget(std::int64_t id, engine::Transform* target, bool, bool isTrack) {
    if (id != targetId) targetId = id;
    tracking_ = isTrack;
    targetTrans = target;
    return true;
}

void UIFollow3D::Update() {
    // A share, not a distance: at moveSpeed 5 and a 0.02 s frame, step is 0.1, so a tenth of the
    // gap closes.
    const float step = moveSpeed * static_cast<float>(engine::Engine::currentClock().deltaTime());
    engine::Camera* camera = engine::Camera::main();
    if (isFaceCamera) {
        if (!targetTrans && camera) targetTrans = camera->transform();
        if (auto* target = targetTrans.get()) mTrans_->LookAt(*target);
        return;
    }
    auto* target = targetTrans.get();
    if (!target) {
        placeLocal(*mTrans_, glm::mix(mTrans_->localPosition(), glm::vec3(0.0f), step));
        return;
    }
    if (!camera) return;
    const glm::vec3 own = mTrans_->position();
    targetScreenPos = camera->WorldToScreenPoint(target->position());
    // The screen point's own z is replaced so that following never changes the element's depth.
    targetScreenPos.z = own.z;
    // The UI's world space is the screen's pixel space.
    targetWPos = targetScreenPos;
    // Without tracking, x stays as it is and only y follows.
    destPosition = tracking_ ? targetWPos : glm::vec3(own.x, targetWPos.y, own.z);
    placeWorld(*mTrans_, glm::mix(own, destPosition, step));
}

}  // namespace game
