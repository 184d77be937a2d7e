#pragma once
#include <string>

#include "battle/tanks/bullets/BulletBase.h"

namespace game {

// An area effect: whenever "HitFinished" reaches it, a shot of this client reports every hostile avatar
// within `attackradius` (target 0 when there is none).
class BulletAOE : public BulletBase {
public:
    void HitFinished() override;
    // Forwarded by the turret's fire animation to the loaded bullets.
    void msgFireAnimationFinished(std::string text);

    static void describe(engine::TypeBuilder<BulletAOE>& t);
};

// An effect-only shot: plays its effects and goes back to the pool after `destroyTime`.
class BulletSkillBall : public BulletBase {
public:
    static constexpr const char* kDestroyCall = "manualDestroy";

    void Fire(std::int64_t shooter, const BulletTargetInfo& target, const glm::vec3& direction,
              const std::string& equipNo, float flyTime) override;

    static void describe(engine::TypeBuilder<BulletSkillBall>& t);
};

}  // namespace game
