/*
 * Moves and turns an owner transform toward destPosition and destDirection, either in one jump or
 * by a time-based step. The owner is held as a Ref, so the methods that use it do nothing or
 * return zero when it is null.
 */
#include "battle/tanks/entity/GameAvatarControl.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace game {

void GameAvatarControl::setOwner(engine::Transform* owner) {
    owner_ = owner;
    // The new owner jumps to the stored destination at once, so set that first.
    gacReset();
}

void GameAvatarControl::gacReset() {
    auto* owner = owner_.get();
    if (!owner) return;
    owner->setPosition(destPosition);
    owner->setRotation(engine::Transform::fromEuler(destDirection));
}

glm::vec3 GameAvatarControl::position() const {
    auto* owner = owner_.get();
    return owner ? owner->position() : glm::vec3(0.0f);
}

glm::vec3 GameAvatarControl::direction() const {
    auto* owner = owner_.get();
    return owner ? owner->eulerAngles() : glm::vec3(0.0f);
}

void GameAvatarControl::onControlUpdate(float speed) {
    auto* owner = owner_.get();
    if (!owner || !_canUpdate) return;
    const auto now = static_cast<float>(engine::Engine::currentClock().time());
    const float elapsed = now - lastUpdateTime_;
    if (glm::distance(owner->eulerAngles(), destDirection) > 0.0004f) {
        // 0.05 s turns 0.4 of the remaining way; from 0.125 s on the turn completes.
        const float t = std::clamp(elapsed * 8.0f, 0.0f, 1.0f);
        owner->setRotation(glm::slerp(owner->rotation(), engine::Transform::fromEuler(destDirection), t));
    }
    const glm::vec3 at = owner->position();
    const float dist = glm::distance(glm::vec3(destPosition.x, 0, destPosition.z), glm::vec3(at.x, 0, at.z));
    glm::vec3 u = destPosition - at;
    u.y = 0;
    const float step = elapsed * speed;
    // With speed 10 and 0.1 s the step is 1: at distance 3 the owner moves 1 closer at the same
    // height, at 0.5 it lands on destPosition. At distance 0 a step of zero or more fails the
    // test, which keeps normalize from a zero vector.
    if (step < dist)
        owner->setPosition(at + glm::normalize(u) * step);
    else
        owner->setPosition(destPosition);
    lastUpdateTime_ = now;
}

}  // namespace game
