/*
 * Switches and moves the lock marker. OnLock, OnUnLock and OnDisableFire choose which images and
 * text show, while OnUpdate and OnUpdateFollow place the marker on screen. OnUpdate uses the
 * marker itself as a measuring tool: toLocal moves it onto a projected point and reads back its
 * local position. The starting position therefore has to be saved before the first toLocal call,
 * or the easing would start from a measuring point.
 */
#include "screens/battle_hud/UILock.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/battle_hud/HudMarkup.h"

namespace game {
namespace {

int ownReach() {
    EntityManager* entities = EntityManager::instance();
    auto* own = entities ? dynamic_cast<TankAvatar*>(entities->getEntity(ownUserId())) : nullptr;
    if (!own || !own->fireHandle) return UILock::kNoReach;
    return static_cast<int>(own->fireHandle->getFireMaxDistance());
}

void show(const engine::Ref<engine::ui::Image>& image, bool shown) {
    if (auto* i = image.get()) i->gameObject()->SetActive(shown);
}

float frameTime() {
    return static_cast<float>(engine::Engine::current().clock().deltaTime());
}

float realTime() {
    return static_cast<float>(engine::Engine::current().clock().realtimeSinceStartup());
}

}  // namespace

void UILock::describe(engine::TypeBuilder<UILock>& t) {
    t.field("unLockImg", &UILock::unLockImg)
        .field("attackImgs", &UILock::attackImgs)
        .field("lockedImgs", &UILock::lockedImgs)
        .field("lockedCenter", &UILock::lockedCenter)
        .field("animator", &UILock::animator)
        .field("lockDistance", &UILock::lockDistance)
        .field("isLocked", &UILock::isLocked)
        .method("OnDisableFire", &UILock::OnDisableFire);
}

engine::GameObject* UILock::markerObject() const {
    return gameObject();
}

void UILock::showLocked(bool shown) {
    for (const auto& image : lockedImgs) show(image, shown);
}

void UILock::playIfActive(const char* state) {
    if (auto* a = animator.get(); a && a->isActiveAndEnabled()) a->Play(state);
}

void UILock::OnLock(float distance, bool) {
    isLocked = true;
    show(unLockImg, false);
    const int reach = ownReach();
    // The distance is cut to whole units before the comparison, so with a reach of 50 a target at
    // 50.5 still counts as within reach, and its label reads 505 M.
    const bool beyond = static_cast<int>(distance) > reach;
    if (auto* label = lockDistance.get()) {
        label->setText(fmt::format("{0} M", static_cast<int>(distance * 10)));
        label->setColor(beyond ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
    }
    show(attackImgs, beyond);
    showLocked(!beyond);
    if (!beyond) playIfActive("Lock");
}

void UILock::OnUnLock(bool) {
    show(unLockImg, true);
    isLocked = false;
    if (auto* label = lockDistance.get()) label->setText("");
    show(attackImgs, false);
    showLocked(false);
    playIfActive("UnLock");
}

// Hides the images of every state; isLocked and the distance text stay as they were until the next
// OnLock or OnUnLock.
void UILock::OnDisableFire() {
    show(attackImgs, false);
    showLocked(false);
    show(unLockImg, false);
}

glm::vec3 UILock::toLocal(const glm::vec3& world) {
    engine::Transform* own = transform();
    if (const engine::Camera* camera = engine::Camera::main()) {
        // The interface's world space is the screen's pixel space.
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        // Keeping the marker's own z makes the projection move it across the screen without
        // changing its depth.
        screen.z = own->position().z;
        own->setPosition(screen);
    }
    return own->localPosition();
}

void UILock::OnUpdate(engine::Transform* firePointTran, engine::Transform* targetTrans) {
    if (!firePointTran) return;
    engine::Transform* own = transform();
    oldPostion = own->localPosition();
    tmpPos1 = toLocal(firePointTran->position());
    tmpPos2 = toLocal(firePointTran->position() + firePointTran->forward() * 10000.0f);
    float y = 0;
    if (targetTrans) {
        tmpPos = toLocal(targetTrans->position());
        y = tmpPos.y;
    }
    // Takes the x at height y on the line through the two projected barrel points. With points (0,
    // -100) and (50, 100) and y = 0, x is 0 + 50 * 100 / 200 = 25. Equal heights divide by zero,
    // which the finite check below catches.
    const float x = tmpPos1.x + (tmpPos2.x - tmpPos1.x) * (y - tmpPos1.y) / (tmpPos2.y - tmpPos1.y);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const glm::vec3 aim{x, y, tmpPos1.z};
    // A frame of 0.05 s covers a fifth of the way; the cap stops a frame longer than 0.25 s from
    // overshooting.
    const float blend = std::min(1.0f, frameTime() * 4);
    if (targetTrans) {
        own->setLocalPosition(glm::mix(oldPostion, aim, blend));
        lastTargetTime = realTime();
    } else {
        // For one second after the last target the marker still eases, so losing a target causes
        // no jump; after that it sticks to the barrel line directly.
        own->setLocalPosition(realTime() - lastTargetTime > 1.0f ? aim : glm::mix(oldPostion, aim, blend));
    }
}

void UILock::OnUpdateFollow(engine::Transform* targetTrans) {
    const engine::Camera* camera = engine::Camera::main();
    if (!targetTrans || !camera) return;
    engine::Transform* own = transform();
    glm::vec3 screen = camera->WorldToScreenPoint(targetTrans->position());
    screen.z = own->position().z;
    own->setPosition(glm::mix(own->position(), screen, std::min(1.0f, frameTime() * 14)));
}

}  // namespace game
