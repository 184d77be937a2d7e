/*
 * Forwards the player tank's camera requests to the battle's follow camera, so callers need
 * neither its type nor a null check. Each call looks the camera up afresh and keeps no pointer, so
 * one that appears or changes mid-battle is picked up at the next call. Requests made while there
 * is none are dropped, not queued, so ensure has to run before init when no camera exists yet.
 */
#include "battle/tanks/entity/TankPlayerCamera.h"

#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {
namespace {

CameraSmoothFollow* camera() {
    return CameraSmoothFollow::instance;
}

}  // namespace

bool PlayerFollowCamera::exists() {
    return camera() != nullptr;
}

void PlayerFollowCamera::ensure() {
    if (camera()) return;
    // Without a main camera nothing is added, and exists can still answer false afterwards.
    if (engine::Camera* main = engine::Camera::main()) main->gameObject()->AddComponent<CameraSmoothFollow>();
}

void PlayerFollowCamera::init(engine::GameObject* anchor, float rotationSpeed) {
    if (auto* c = camera()) c->csfInit(anchor, rotationSpeed);
}

void PlayerFollowCamera::setValidControl(bool control) {
    if (auto* c = camera()) c->setValidControl(control);
}

void PlayerFollowCamera::disable() {
    if (auto* c = camera()) c->setEnabled(false);
}

void PlayerFollowCamera::simpleUpdate(float horizontal, float vertical, bool onlyTurret) {
    if (auto* c = camera()) c->cfsSimpleUpdate(horizontal, vertical, onlyTurret);
}

bool PlayerFollowCamera::yaw(float& degrees) {
    const auto* c = camera();
    // On false the caller's variable is left untouched.
    if (!c) return false;
    degrees = c->GetEuler().y;
    return true;
}

void PlayerFollowCamera::setRotationSpeed(float degreesPerSecond) {
    if (auto* c = camera()) c->rotationSpeed = degreesPerSecond;
}

void PlayerFollowCamera::onDead() {
    if (auto* c = camera()) c->OnDead();
}

void PlayerFollowCamera::onReborn() {
    if (auto* c = camera()) c->OnReborn();
}

void PlayerFollowCamera::hitShake() {
    if (auto* c = camera()) c->cmcHitShake();
}

void PlayerFollowCamera::fireShake() {
    if (auto* c = camera()) c->cmcFireShake();
}

void PlayerFollowCamera::preView(engine::Transform* target, bool useUpdate) {
    // The target needs its own check because its object is read before the call.
    if (auto* c = camera(); c && target) c->csfPreView(target->gameObject(), useUpdate);
}

}  // namespace game
