/*
 * Each fixed step places the object at its target's position plus an offset; the target is set
 * directly or looked up once by name, at Start or on request.
 */
#include "ui/FollowTarget.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void FollowTarget::describe(engine::TypeBuilder<FollowTarget>& t) {
    t.field("targetTrans", &FollowTarget::targetTrans)
        .field("targetGameObjectName", &FollowTarget::targetGameObjectName)
        .field("offset", &FollowTarget::offset)
        .method("ftgSetTargetName", &FollowTarget::ftgSetTargetName);
}

void FollowTarget::Awake() {
    mTrans_ = transform();
}

void FollowTarget::Start() {
    // With an empty name the targetTrans already set stays in use; otherwise the lookup replaces
    // it, even with null when nothing is found.
    if (!targetGameObjectName.empty()) ftgSetTargetName(targetGameObjectName);
}

void FollowTarget::ftgSetTarget(engine::GameObject* target) {
    targetTrans = target ? target->transform() : nullptr;
}

void FollowTarget::ftgSetTargetName(const std::string& name) {
    targetGameObjectName = name;
    ftgSetTarget(engine::GameObject::Find(name));
}

void FollowTarget::FixedUpdate() {
    // Without a target the object stays where it last stood.
    if (auto* target = targetTrans.get()) mTrans_->setPosition(target->position() + offset);
}

}  // namespace game
