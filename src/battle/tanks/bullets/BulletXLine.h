#pragma once
#include <string>

#include "battle/tanks/bullets/BulletBase.h"

namespace engine {
class LineRenderer;
class Object;
class StraightBeam;
struct RaycastHit;
}  // namespace engine

namespace game {

class F3DLightningEx;

// A beam between the muzzle and whatever its ray strikes: it lives for `destroyTime` and a shot of this
// client reports the hostile avatars its ray touches, at most once per `damageRate` seconds.
class BulletXLine : public BulletBase {
public:
    static constexpr const char* kAutoDestroyCall = "cbAutoDestroy";

    engine::Ref<engine::StraightBeam> beam;
    engine::Ref<F3DLightningEx> lightingEx;
    engine::Ref<engine::LineRenderer> lineRender;
    bool isF3DBeam = true;  // false: the effect is a lightning

    void Fire(std::int64_t shooter, const BulletTargetInfo& target, const glm::vec3& direction,
              const std::string& equipNo, float flyTime) override;
    void Fly() override;
    void Hit(bool ground) override;
    // The beam's hit filter: not the shooter, not a dead building.
    bool chkRayResult(engine::Transform* beamTransform, const engine::RaycastHit& hit) const;
    // The beam struck `collider` (at the beam's current hit).
    void xHitTarget(engine::Ref<engine::Object> collider);
    void cbAutoDestroy() { Hit(false); }
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<BulletXLine>& t);

private:
    void setUpBeam(const std::vector<engine::GameObject*>& effects);
};

}  // namespace game
