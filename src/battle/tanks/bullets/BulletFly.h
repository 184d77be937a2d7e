#pragma once
#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

// Moves a bullet object along one of four paths, one step per physics step, and calls back once when the
// flight ends: straight to a point, curving in towards a locked target, arcing onto a target, or onto a
// target in a given time. Disabling the component ends a flight without the callback.
class BulletFly : public engine::Component {
public:
    static constexpr int kMaskAITank = -8197;  // all layers but 2 and 13
    static constexpr int kMaskPlayer = -517;   // all layers but 2 and 9
    static constexpr float kArrived = 0.05f;
    static constexpr float kCurveDistance = 15.0f;
    static constexpr float kCurveAngle = 1.5f;  // degrees

    bool isGuidance = false;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> checkFlyStartTrans;
    float maxDistance = 100;
    glm::vec3 targetPos{0.0f};
    float speed = 400;
    bool isIgnorePlayerLayer = false;
    float maxDistanceToTarget = 0;
    bool move = false;
    float curAngle_ = 0;
    engine::Transform* mTrans_ = nullptr;
    std::function<void()> hitCallback_;
    int maskLayer_ = kMaskPlayer;

    void ptShoot(engine::Transform* targetTrans, const glm::vec3& direction, std::function<void()> callback,
                 std::int64_t shooterId, float flyTime);
    void ptHitTarget() { stop(); }
    void ptInit() { move = false; }

    void Awake() override;
    void OnDisable() override;

    static void describe(engine::TypeBuilder<BulletFly>& t);

private:
    void stop();
    void face(const glm::vec3& point);
    void advance(float distance);
    float stepTime() const;
    float rayDistance() const;  // along the forward axis, 99999 when nothing is hit
    engine::Routine straightFlight();
    engine::Routine curvingFlight(bool turnLeft);
    engine::Routine arcingFlight();
    engine::Routine timedFlight(float flyTime);
};

}  // namespace game
