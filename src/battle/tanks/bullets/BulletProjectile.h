#pragma once
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "battle/tanks/bullets/BulletBase.h"

namespace engine {
class Collider;
}

namespace game {

class Avatar;

// Shells and rockets: a body that flies to an aimed point in a given time, or homes on a locked target
// along a bent path, and strikes when its trigger touches something or when it arrives. A shot of this
// client reports the avatar it touched, or every hostile avatar within its area radius.
class BulletProjectile : public BulletBase {
public:
    static constexpr int kAreaMask = 0xE200;  // layers 9, 13, 14 and 15
    static constexpr int kPlayerLayer = 9;

    float radianY = 30;
    float fixedAngleX = 0;  // asset; degrees
    bool parabolicAxisX = false;
    bool parabolicAxisY = false;
    float downPoint = 0.5f;
    float flyStartTime = 0;
    bool isBulletFly = false;
    glm::vec3 __targetPos{0.0f};
    engine::Ref<engine::GameObject> triggerGo;

    void moveFinished(bool ground) override;
    void FlyStart(const BulletTargetInfo& target, const glm::vec3& direction, std::int64_t shooter,
                  float flyTime) override;
    void Hit(bool ground) override;
    void OnTriggerEnter(engine::Collider& other) override { contact(other, false); }
    void OnTriggerStay(engine::Collider& other) override { contact(other, true); }

    static void describe(engine::TypeBuilder<BulletProjectile>& t);

private:
    void contact(engine::Collider& other, bool staying);
    void areaReport();
    // The room id a report names for an avatar: a building's for "npc", else its room user's; none when
    // the room has no record of it.
    static std::optional<std::int64_t> roomIdOf(const Avatar& avatar);
    void moveTo(const glm::vec3& point);
    engine::Routine delayedHit();
    engine::Routine timedFlight(glm::vec3 point, float flyTime);
    engine::Routine homingFlight(engine::Ref<engine::Transform> target, float flyTime);
};

}  // namespace game
