#pragma once
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "battle/tanks/chassis/ChassisController.h"
#include "data/JsonDataObjBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

class ParticleHolder;
class TankRender;

// The turret of a tank model: turns the turret about its vertical axis and pitches the barrel, following
// received angles (remote tanks), the main camera (the local player, the garage) or a target (computer
// tanks and towers); reports its angles and fire direction and shows the exhaust after a shot.
// In operate types 1 to 3 it keeps its world rotation across steps, so a chassis turning under it does
// not carry its aim along.
class TurretController : public engine::Component {
public:
    enum OperateType : int { OT_NONE = 0, OT_CAMERA = 1, OT_AI = 2, OT_TOWER = 3 };

    int tankType = TT_MID_WEIGHT;
    engine::Ref<engine::Transform> barrelTrans;
    engine::Ref<engine::Transform> target;
    float rotateSpeed = 5;  // degrees per second
    bool isLightWeapon = false;
    engine::Ref<engine::Animator> animator;
    engine::Transform* mTrans = nullptr;
    glm::vec3 targetPos_{0.0f};
    glm::quat curQuaternion_{1.0f, 0.0f, 0.0f, 0.0f};
    float rotateBackSpeed = 60;  // degrees per second
    std::shared_ptr<TankRender> tankRender;
    engine::Ref<engine::GameObject> ParticleFireWastegas;
    engine::Ref<ParticleHolder> ParticleFireWastegasPoint;
    float lastTurretAngle = 0;
    float lastBarrelAngle = 0;
    bool isValidControl_ = true;
    glm::quat lastQuaternion_{1.0f, 0.0f, 0.0f, 0.0f};
    bool isInit_ = false;
    int operateType_ = OT_NONE;
    bool loadingParticleFireWastegas = false;
    // For scripts and the scene editor.
    bool isUpdate = false;
    engine::Ref<engine::Transform> rotateFollow;
    bool checkBarrel = true;
    float acTime = 0.01f;
    float speedScaler = 0.05f;
    float tempRotate_ = 0;

    void Awake() override;
    void FixedUpdate() override;

    void turretSetOperateType(int operateType) { operateType_ = operateType; }
    void turretInit(const glm::quat& rotation);
    void turretSetFollow(engine::Transform*) {}
    void fireReadyAnimation() {}
    void setValidControl(bool valid) { isValidControl_ = valid; }
    // Euler y of the turret, local or world (0 to 360); optionally recorded in lastTurretAngle.
    float getTurretAngle(bool recordLastAngle, bool isLocal);
    // Local Euler x of the barrel (0 without one); optionally recorded in lastBarrelAngle.
    float getBarrelAngle(bool recordLastAngle);
    bool isTurretAngleChange() const;
    bool isBarrelAngleChange() const;
    glm::vec3 getForward() const;
    glm::quat getTurretQuaternion() const;
    // Along Euler(barrel pitch, turret world yaw, 0).
    glm::vec3 turretGetFireForward() const;
    // Received angles: a reset places turret and barrel at once; otherwise the turret turns toward
    // `turretAngle` at `syncRotateSpeed`, snapping from 30 degrees away.
    void turretSync(float turretAngle, float barrelAngle, float syncRotateSpeed, bool isReset);
    void ShowFireWastegasParticle(bool show);
    std::shared_ptr<engine::Material> PaintMaterial() const;

    // The barrel pitch as the animator's "barrelAngle" takes it: clamped to 30 up and 60 down, folded
    // into (-180, 180].
    static float barrelAnimatorAngle(float angle);

    static void describe(engine::TypeBuilder<TurretController>& t);

private:
    void aimStep(float dt);
    // The yaw of the last synced sample (none yet: not a number) and its rotation.
    float syncedYaw_ = std::numeric_limits<float>::quiet_NaN();
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // The local rotation the last sync turned to and its yaw, so that a turret still so turned is not
    // read back into degrees.
    glm::quat turnedTo_{1.0f, 0.0f, 0.0f, 0.0f};
    float turnedYaw_ = 0;
    void updateBarrel(float angle, float dt);
};

// The per-level values of an equipment row (index level - 1). A level of 0 or below takes the first
// entry and a level past the array the last; a missing or empty array gives 0. Each such fallback is
// logged once per row and field. An entry that is itself an array gives its first element.
struct EquipLevelValue {
    static float getFloat(const std::string& rowId, std::string_view field, const JsonValuePtr& values,
                          int level);
    static int getInt(const std::string& rowId, std::string_view field, const JsonValuePtr& values,
                      int level);
};

}  // namespace game
