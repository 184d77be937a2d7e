#pragma once
#include <glm/vec3.hpp>

#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Puts the model of an entity that is placed from outside (by the server, or by the entity's own
// setters) where it should be: at once (`gacReset`) or a step at a time (`onControlUpdate`).
class GameAvatarControl {
public:
    glm::vec3 destPosition{0.0f};   // world position
    glm::vec3 destDirection{0.0f};  // world Euler angles, degrees

    void setOwner(engine::Transform* owner);
    engine::Transform* owner() const { return owner_.get(); }
    void gacReset();
    bool isValid() const { return static_cast<bool>(owner_); }
    void setControlEnable(bool enable) { _canUpdate = enable; }
    glm::vec3 position() const;
    glm::vec3 direction() const;
    // One step toward the destination: `speed` units per second over the ground, the rotation by eight
    // times the elapsed time's fraction; a destination nearer than the step is reached, height included.
    void onControlUpdate(float speed);

private:
    engine::Ref<engine::Transform> owner_;
    float lastUpdateTime_ = 0;  // engine seconds of the previous step
    bool _canUpdate = true;
};

}  // namespace game
