#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

class ParticleHolder;
class TankRender;

// Weight class of a tank's weapon.
enum TankType : int {
    TT_LIGHT_WEIGHT = 0,
    TT_MID_WEIGHT = 1,
    TT_HEAVY_WEIGHT = 2,
    TT_SUPPER_LIGHT_WEIGHT = 3,
    TT_SUPPER_MID_WEIGHT = 4,
    TT_SUPPER_HEAVY_WEIGHT = 5,
};

// Trigger and state names of the chassis animators.
struct ChassisAnimatorState {
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* FIRE_HEAVY_WEAPON = "FireHeavyWeapon";
    static constexpr const char* FIRE_LIGHT_WEAPON = "FireLightWeapon";
    static constexpr const char* INCLINE_BACKWARD = "Backward";
    static constexpr const char* INCLINE_BACKWARD_STOP = "BackwardStop";
    static constexpr const char* INCLINE_FORWARD = "Forward";
    static constexpr const char* INCLINE_FORWARD_STOP = "ForwardStop";
    static constexpr const char* HIT = "Hit";
    static constexpr const char* LIGHT_HIT = "Light_Hit";
    static constexpr const char* FIRE = "Fire";
};

// The tracked chassis of a tank model: makes the chassis look driven (track scroll, wheel spin, engine
// pitch, incline, fire and hit animations, dust and level-up effects, the dead tint) and tells the tank
// where the turret sits and how large it is. It does not move the tank; the tank calls
// TrackAndWheelUpdate once per step with what it did.
class ChassisController : public engine::Component {
public:
    static const glm::vec4 DeadColor;

    engine::Transform* mTrans = nullptr;
    engine::Ref<engine::AudioSource> EngineSound;
    // (tankType, newScale) pairs: the turret's scale per weight class.
    std::vector<glm::vec2> turretScaleMatch;
    engine::Ref<engine::Transform> TurretBasePoint;
    engine::Ref<engine::Animator> ChassisAnimator;
    engine::Ref<engine::GameObject> ChassisModel;
    float ChassisLength = 0;
    std::vector<engine::Ref<engine::GameObject>> LeftTracks, RightTracks;
    glm::vec2 LeftTrackOffset{0.0f}, RightTrackOffset{0.0f};
    std::vector<std::int64_t> LeftTrackRenderIds, RightTrackRenderIds;
    std::vector<engine::Ref<engine::Transform>> LeftWheels, RightWheels;
    // The chassis's material store, made with the controller and finished with it.
    std::shared_ptr<TankRender> tankRender;
    engine::Ref<engine::GameObject> TrackMarkHodler;
    float WheelRadius = 0.38f;
    float WheelPerimeter = 0;
    engine::Ref<engine::GameObject> ParticleFrontMove, ParticleBehindMove, ParticleLvup;
    engine::Ref<ParticleHolder> ParticleFrontMovePoint, ParticleBehindMovePoint, ParticleLvupPoint;
    // For scripts only.
    std::shared_ptr<engine::Material> hideMat;
    std::int64_t ownderId = 0;
    int FixedUpdateCounter = 0;
    bool isChassisStop = false;
    float lastV = 0;
    bool moveFontParticleShow_ = false, moveBehindParticleShow_ = false;
    bool moveFontParticleLoading_ = false, moveBehindParticleLoading = false;
    bool HitGround = false;

    ChassisController();
    ~ChassisController() override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // One step of the owner's motion: `h` turn input, `v` forward input, the speed in m/s, the turn rate
    // in degrees per second, the step in seconds, whether the tank stands.
    virtual void TrackAndWheelUpdate(float h, float v, float tankSpeedMeterPerSecond,
                                     float chassisRotateSpeed, float deltaTime, bool isStop);
    void PlayEngineSound();
    void IsSelf(bool isSelf);
    // The scale of the last matching entry; 1 when none matches.
    float getTurretScale(int tankType) const;
    engine::Transform* GetTurretBasePoint() const;
    std::shared_ptr<engine::Material> PaintMaterial() const;
    bool SkidmarkShow() const;
    void ChangeSkidmark(bool show);
    bool FrontMoveParticleShow() const;
    bool BehindMoveParticleShow() const;
    void ShowFrontMoveParticle(bool show);
    void ShowBehindMoveParticle(bool show);
    // Always shows the effect; the argument is not consulted.
    void ShowLvupParticle(bool show);
    void PlayFireHeavyWeaponAnimation();
    void PlayFireLightWeaponAnimation();
    void PlayFireAnimation();
    void PlayIdleAnimation();
    // The attacker's weight class picks "Hit" or "Light_Hit"; unknown classes fire nothing.
    void PlayHitAnimation(int tankType);
    // The ground probe: casts on every sixth physics step; once grounded, always grounded.
    bool IsGround();
    void MaintainStableRotation();
    void onDead();

    static void describe(engine::TypeBuilder<ChassisController>& t);

protected:
    // The engine pitch for p, kept at 0.85 or above.
    void applyEnginePitch(float p);
    // The incline triggers of one step; `useStopFlag` looks at the stop flag of the previous update.
    void inclineTriggers(float v, bool isStop, bool useStopFlag);
    void showMoveParticles(bool front, bool behind);

private:
    void showMoveParticle(bool show, bool front);
    // Turns each wheel about its own axle by `degrees`.
    void rollWheels(const std::vector<engine::Ref<engine::Transform>>& wheels, float degrees);

    // The last roll's angle and rotation: a tank at a steady speed rolls its wheels by the same angle
    // every step, and the other side's opposite roll is its conjugate.
    float rollDegrees_ = 0;
    glm::quat roll_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
