#pragma once
#include "battle/tanks/bullets/BulletBase.h"

namespace game {

// Machine guns and other instant hits: at the moment it is fired the bullet casts `damageSplit` slightly
// scattered rays from the muzzle, plays the impact effect on every tank or building they strike and
// reports them in one hit report; it then stands where it was fired and ends two seconds later.
class BulletGuns : public BulletBase {
public:
    static constexpr const char* kHitCall = "Hit";
    static constexpr double kShotLife = 2.0;  // seconds

    int damageSplit = 1;
    float rayStartOffset = -0.5f;  // along the forward axis; negative: behind the bullet

    void Fire(std::int64_t shooter, const BulletTargetInfo& target, const glm::vec3& direction,
              const std::string& equipNo, float flyTime) override;
    void Hit(bool showHitParticle) override;

    static void describe(engine::TypeBuilder<BulletGuns>& t);

private:
    void endShot() { Hit(false); }
};

}  // namespace game
