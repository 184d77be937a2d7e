/*
 * Places a UI element each fixed step from the own tank's position and turret heading. FixedUpdate
 * first decides by distance whether the element shows at all, then either projects the point
 * through the camera or, when it lies more than 90 degrees off the turret, puts the element on an
 * ellipse around the screen's centre. With isFaceCamera set it only turns toward its target and
 * skips all of this. Awake has to run first, because both placements use halfScreen.
 */
#include "screens/battle_hud/UIScreenFollow3D.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/battle_hud/HudMarkup.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

TankAvatar* ownTank() {
    EntityManager* entities = EntityManager::instance();
    return entities ? dynamic_cast<TankAvatar*>(entities->getEntity(ownUserId())) : nullptr;
}

}  // namespace

void UIScreenFollow3D::describe(engine::TypeBuilder<UIScreenFollow3D>& t) {
    t.field("targetTrans", &UIScreenFollow3D::targetTrans)
        .field("destPosition", &UIScreenFollow3D::destPosition)
        .field("offset", &UIScreenFollow3D::offset)
        .field("isFaceCamera", &UIScreenFollow3D::isFaceCamera)
        .field("rootObj", &UIScreenFollow3D::rootObj)
        .field("limitDistance", &UIScreenFollow3D::limitDistance)
        .field("maxScaleDistance", &UIScreenFollow3D::maxScaleDistance)
        .field("minScale", &UIScreenFollow3D::minScale)
        .field("maxScale", &UIScreenFollow3D::maxScale)
        .field("moveSpeed", &UIScreenFollow3D::moveSpeed)
        .field("screenSize", &UIScreenFollow3D::screenSize);
}

void UIScreenFollow3D::Awake() {
    // A size set beforehand wins over the root's. halfScreen is derived only here, so a later
    // change of screenSize has no effect on placement.
    if (screenSize == glm::vec2(0.0f))
        if (const UIRoot* root = UIRoot::instance()) screenSize = root->ScreenSize();
    halfScreen = screenSize / 2.0f;
}

bool UIScreenFollow3D::uifSetTarget(engine::Transform* target, bool) {
    // A null target is valid: FixedUpdate then follows destPosition instead.
    targetTrans = target;
    if (rootObj && !rootObj->activeSelf()) rootObj->SetActive(true);
    return true;
}

engine::Transform* UIScreenFollow3D::getPlayerTrans() {
    if (!playerTrans)
        if (TankAvatar* own = ownTank()) playerTrans = own->getTurretTransform();
    return playerTrans.get();
}

glm::vec2 UIScreenFollow3D::edgePoint(float x, float y, glm::vec2 half) {
    if (x == 0) return {0, y >= 0 ? half.y : -half.y};
    const float k = y / x;
    // Solves the ellipse equation for y = k * x. With half axes (400, 300) and x = y = 3, k is 1
    // and e is 120000 / 500 = 240, giving the point (240, 240). The signs of x and y are put back
    // afterwards.
    const float e = half.x * half.y / std::sqrt(half.y * half.y + k * k * half.x * half.x);
    return {std::copysign(e, x), std::copysign(std::fabs(k) * e, y)};
}

float UIScreenFollow3D::scaleAt(float distance) const {
    const float span = maxScaleDistance - limitDistance;
    // With the default fields the scale is 0.8 at distance 1, 0.65 at 4 and 0.5 from 7 on. A zero
    // span would divide by zero, so it gives minScale + 0.3 before clamping.
    const float s = minScale + (1 - (span != 0 ? (distance - limitDistance) / span : 0)) * 0.3f;
    // std::clamp needs ordered bounds, so a maxScale below minScale is raised to it.
    return std::clamp(s, minScale, std::max(minScale, maxScale));
}

void UIScreenFollow3D::showRoot(bool shown) {
    if (auto* root = rootObj.get(); root && root->activeSelf() != shown) root->SetActive(shown);
}

void UIScreenFollow3D::FixedUpdate() {
    engine::Transform* own = transform();
    if (isFaceCamera) {
        if (!targetTrans)
            if (engine::Camera* camera = engine::Camera::main()) targetTrans = camera->transform();
        if (auto* target = targetTrans.get()) own->LookAt(*target);
        return;
    }
    const glm::vec3 point = targetTrans ? targetTrans->position() : destPosition;
    TankAvatar* tank = ownTank();
    // Without an own tank the last distance and visibility stay in force.
    if (tank) {
        tmpDistance = glm::distance(tank->lastPosition(), point);
        isCurShow = tmpDistance > limitDistance;
    }
    engine::Transform* turret = getPlayerTrans();
    if (!turret || !isCurShow) return showRoot(false);
    const glm::vec3 dir =
        tank ? glm::vec3(point.x, 0, point.z) - glm::vec3(turret->position().x, 0, turret->position().z)
             : glm::vec3(0.0f);
    const glm::vec3 tmpPos = point + offset;
    const glm::vec3 ahead{turret->forward().x, 0, turret->forward().z};
    const float lengths = glm::length(ahead) * glm::length(dir);
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp. A point
    // right at the turret has no direction and counts as straight ahead.
    const float angle =
        lengths > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(ahead, dir) / lengths, -1.0f, 1.0f))) : 0;
    own->setLocalScale(glm::vec3(scaleAt(tmpDistance)));
    if (angle <= 90) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        glm::vec3 screen = camera->WorldToScreenPoint(tmpPos);
        screen.z = own->position().z;
        own->setPosition(screen);
        glm::vec3 l = own->localPosition();
        const bool inside = glm::length(l) < halfScreen.x;
        showRoot(inside ? followType != FollowType::FT_SCREEN_OUT : followType != FollowType::FT_SCREEN_IN);
        // Pulls the element back onto the circle along its own direction: with a radius of 400,
        // (600, 800, 0) has length 1000 and becomes (240, 320, 0).
        if (!inside && glm::length(l) > 0) l *= halfScreen.x / glm::length(l);
        own->setLocalPosition(l);
        return;
    }
    // Turn the flat direction so that the turret's heading is the screen's up.
    const float heading = std::atan2(ahead.x, ahead.z);
    const glm::vec3 r = glm::angleAxis(-heading, glm::vec3(0, 1, 0)) * dir;
    // r.x is the sideways part and r.z the forward part, so a point straight behind gets a
    // negative y and lands on the bottom edge. edgePoint uses only the ratio and the signs, so the
    // common factor doesn't shift the result.
    const glm::vec2 edge = edgePoint(r.x * halfScreen.x, r.z * halfScreen.x, halfScreen);
    own->setLocalPosition({edge.x, edge.y, 0});
    showRoot(followType != FollowType::FT_SCREEN_IN);
}

}  // namespace game
