#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps a UI element over a 3D target (in y only unless tracking), or turns it to face the target.
class UIFollow3D : public engine::Component {
public:
    engine::Ref<engine::Transform> targetTrans;
    std::int64_t targetId = 0;
    bool isFaceCamera = false;
    glm::vec3 targetScreenPos{0.0f};
    glm::vec3 targetWPos{0.0f};
    float moveSpeed = 5;
    engine::Transform* mTrans_ = nullptr;
    bool tracking_ = false;
    glm::vec3 destPosition{0.0f};

    bool uifSetTarget(std::int64_t id, engine::Transform* target, bool onlySetDiffId, bool isTrack);

    void Awake() override;
    void Update() override;

    static void describe(engine::TypeBuilder<UIFollow3D>& t);
};

}  // namespace game
