#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps its object at a fixed offset from a target (an effect following its mount point).
class FollowTarget : public engine::Component {
public:
    engine::Ref<engine::Transform> targetTrans;
    std::string targetGameObjectName;
    glm::vec3 offset{0.0f};
    engine::Transform* mTrans_ = nullptr;

    void ftgSetTarget(engine::Transform* target) { targetTrans = target; }
    void ftgSetTarget(engine::GameObject* target);
    // No object of that name: no target.
    void ftgSetTargetName(const std::string& name);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<FollowTarget>& t);
};

}  // namespace game
