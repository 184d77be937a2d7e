/*
 * Turns each motion step into what the player sees and hears: incline triggers, scrolling track
 * textures, rolling wheels, engine pitch and dust. Awake gathers the track renderer ids and Start
 * measures the chassis and wheels; the step update depends on both. Dust and level-up effects are
 * spawned on first demand and then kept and switched on or off. A ground probe, paced by the
 * FixedUpdate counter, decides whether the body may tilt freely. Texture offsets and the dead tint
 * go through tankRender, which is gone after OnDestroy.
 */
#include "battle/tanks/chassis/ChassisController.h"

#include <cmath>

#include "battle/tanks/chassis/ParticleHolder.h"
#include "battle/tanks/model/TankRender.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kMinEnginePitch = 0.85f;
constexpr int kGroundProbeEvery = 6;
constexpr float kGroundProbeLength = 0.5f;

// Keeps one id per track entry, with 0 for an empty ref or an object that has no renderer, so
// positions still match the track list. Clearing first keeps a repeated call from doubling the
// ids.
void collectRenderIds(const std::vector<engine::Ref<engine::GameObject>>& tracks,
                      std::vector<std::int64_t>& ids) {
    ids.clear();
    for (const auto& track : tracks) {
        auto* r = track ? track->GetComponent<engine::Renderer>() : nullptr;
        ids.push_back(r ? r->GetInstanceID() : 0);
    }
}

}  // namespace

const glm::vec4 ChassisController::DeadColor{0.26f, 0.26f, 0.26f, 1.0f};

ChassisController::ChassisController() : tankRender(std::make_shared<TankRender>()) {}

ChassisController::~ChassisController() = default;

// The registered names are strings apart from the members, so renaming a member in C++ leaves its
// registered name as it was. Running state such as lastV and the track offsets is not registered.
void ChassisController::describe(engine::TypeBuilder<ChassisController>& t) {
    t.field("turretScaleMatch", &ChassisController::turretScaleMatch)
        .field("TurretBasePoint", &ChassisController::TurretBasePoint)
        .field("ChassisAnimator", &ChassisController::ChassisAnimator)
        .field("ChassisModel", &ChassisController::ChassisModel)
        .field("LeftTracks", &ChassisController::LeftTracks)
        .field("RightTracks", &ChassisController::RightTracks)
        .field("LeftWheels", &ChassisController::LeftWheels)
        .field("RightWheels", &ChassisController::RightWheels)
        .field("TrackMarkHodler", &ChassisController::TrackMarkHodler)
        .field("WheelRadius", &ChassisController::WheelRadius)
        .field("ParticleFrontMovePoint", &ChassisController::ParticleFrontMovePoint)
        .field("ParticleBehindMovePoint", &ChassisController::ParticleBehindMovePoint)
        .field("ParticleLvupPoint", &ChassisController::ParticleLvupPoint)
        .field("EngineSound", &ChassisController::EngineSound)
        .method("PlayFireHeavyWeaponAnimation", &ChassisController::PlayFireHeavyWeaponAnimation)
        .method("PlayFireLightWeaponAnimation", &ChassisController::PlayFireLightWeaponAnimation)
        .method("PlayFireAnimation", &ChassisController::PlayFireAnimation)
        .method("PlayIdleAnimation", &ChassisController::PlayIdleAnimation)
        .method("PlayHitAnimation", &ChassisController::PlayHitAnimation)
        .method("ShowLvupParticle", &ChassisController::ShowLvupParticle)
        .method("onDead", &ChassisController::onDead);
}

void ChassisController::Awake() {
    mTrans = transform();
    collectRenderIds(LeftTracks, LeftTrackRenderIds);
    collectRenderIds(RightTracks, RightTrackRenderIds);
}

// Without a model renderer ChassisLength keeps its value; at the default 0, turning in place
// scrolls and rolls nothing, because that distance is a multiple of the length.
void ChassisController::Start() {
    // The host animator has no root motion and never culls, so there is nothing to switch off here.
    if (ChassisModel)
        if (auto* r = ChassisModel->GetComponent<engine::Renderer>()) ChassisLength = r->bounds().size().z;
    // The default radius of 0.38 gives about 2.39. A radius set later does not change the
    // perimeter until this line runs again.
    WheelPerimeter = WheelRadius * kPi * 2;
}

void ChassisController::rollWheels(const std::vector<engine::Ref<engine::Transform>>& wheels, float degrees) {
    if (wheels.empty()) return;
    // As Rotate((degrees, 0, 0), Space::Self) on each.
    const float size = std::abs(degrees);
    // The cache starts as 0 degrees with the identity rotation, so the pair agrees before the
    // first roll. Both must change together.
    if (size != rollDegrees_) {
        rollDegrees_ = size;
        roll_ = engine::Transform::fromEuler(glm::vec3(size, 0.0f, 0.0f));
    }
    // The cache holds the positive turn only. For a unit rotation the conjugate is the inverse, so
    // -3 degrees uses the cached 3 degree turn backwards.
    const glm::quat turn = degrees < 0 ? glm::conjugate(roll_) : roll_;
    // Multiplying on the right applies the turn in the wheel's own axes, after the rotation it
    // already has.
    for (const auto& w : wheels)
        if (w) w->setLocalRotation(w->localRotation() * turn);
}

void ChassisController::FixedUpdate() {
    ++FixedUpdateCounter;
}

// OnFini runs while the store is still held, then the reference is dropped. Methods that can run
// later test tankRender for null.
void ChassisController::OnDestroy() {
    if (tankRender) tankRender->OnFini();
    tankRender.reset();
}

// Fires on a change of direction, not on every step, so it must see lastV from the step before.
// From rest, v = 1 fires Forward once; the next step has lastV = 1 and fires nothing; coming to a
// stop then fires Backward, so the hull rocks against its former motion.
void ChassisController::inclineTriggers(float v, bool isStop, bool useStopFlag) {
    if (!ChassisAnimator) return;
    if (v > 0 && !isStop) {
        if (lastV <= 0) ChassisAnimator->SetTrigger(ChassisAnimatorState::INCLINE_FORWARD);
    } else if (v < 0 && !isStop) {
        if (lastV >= 0) ChassisAnimator->SetTrigger(ChassisAnimatorState::INCLINE_BACKWARD);
    } else if (!useStopFlag || !isChassisStop) {
        if (lastV < 0) ChassisAnimator->SetTrigger(ChassisAnimatorState::INCLINE_FORWARD);
        if (lastV > 0) ChassisAnimator->SetTrigger(ChassisAnimatorState::INCLINE_BACKWARD);
    }
}

void ChassisController::applyEnginePitch(float p) {
    if (EngineSound) EngineSound->pitch = std::max(p, kMinEnginePitch);
}

void ChassisController::showMoveParticles(bool front, bool behind) {
    ShowFrontMoveParticle(front);
    ShowBehindMoveParticle(behind);
}

void ChassisController::TrackAndWheelUpdate(float h, float v, float tankSpeedMeterPerSecond,
                                            float chassisRotateSpeed, float deltaTime, bool isStop) {
    // Has to come before the next two assignments, since it reads isChassisStop and lastV as the
    // previous step left them.
    inclineTriggers(v, isStop, true);
    isChassisStop = isStop;
    lastV = isStop ? 0 : v;
    // A stopped tank counts as not driving even when v is not 0, so it takes the turning branch
    // below.
    const float drive = lastV;
    float pitch = kMinEnginePitch;
    bool front = false, behind = false;
    if (drive != 0) {
        // The scroll uses the forward input and the time alone; the speed enters only the pitch.
        // With drive 1 and a 0.02 s step d is 0.02, and a perimeter of 2.39 turns the wheels about
        // 3 degrees.
        const float d = drive * deltaTime;
        LeftTrackOffset.y -= d;
        RightTrackOffset.y -= d;
        const float a = d / WheelPerimeter * 360.0f;
        // The two sides take opposite angles for the same direction of travel, which is why the
        // left one is negated.
        rollWheels(LeftWheels, -a);
        rollWheels(RightWheels, a);
        pitch = tankSpeedMeterPerSecond == 0 ? kMinEnginePitch : std::abs(drive) * tankSpeedMeterPerSecond;
        front = drive < 0;
        behind = drive > 0;
    } else {
        // Treats the hull as turning on a circle whose diameter is its length. At 90 degrees per
        // second, h = 1, 0.02 s and a length of 4, that is 0.005 of a circle of 12.57, so d is
        // about 0.063.
        const float d = chassisRotateSpeed * deltaTime * h / 360.0f * (ChassisLength * kPi);
        LeftTrackOffset.y -= d;
        RightTrackOffset.y += d;
        // One angle serves both sides here: the tracks run against each other, and the sides
        // already have opposite signs for the same travel.
        const float a = d / WheelPerimeter * -360.0f;
        rollWheels(LeftWheels, a);
        rollWheels(RightWheels, a);
        pitch = h == 0 ? kMinEnginePitch : 1.0f;
    }
    if (tankRender) {
        // The offsets are running totals, so each call hands over the whole offset and not this
        // step's change.
        for (auto id : LeftTrackRenderIds) tankRender->setMatOffset(id, "_MainTex", LeftTrackOffset);
        for (auto id : RightTrackRenderIds) tankRender->setMatOffset(id, "_MainTex", RightTrackOffset);
    }
    applyEnginePitch(pitch);
    showMoveParticles(front, behind);
}

// Only a source found on this object gets the settings below; one assigned beforehand keeps its
// own. The found source is remembered, so later calls just play it.
void ChassisController::PlayEngineSound() {
    if (!EngineSound) {
        if (auto* source = GetComponent<engine::AudioSource>()) {
            source->minDistance = 0.5f;
            source->maxDistance = 15;
            source->setVolume(0.15f);
            source->dopplerLevel = 0;
            EngineSound = engine::Ref<engine::AudioSource>(source);
        }
    }
    if (EngineSound) EngineSound->Play();
}

// Switches off the listener under a tank that is not the player's own. Passing true returns at
// once and does not switch a disabled listener back on.
void ChassisController::IsSelf(bool isSelf) {
    if (isSelf) return;
    if (auto* listener = GetComponentInChildren<engine::AudioListener>(true)) listener->setEnabled(false);
}

float ChassisController::getTurretScale(int tankType) const {
    float scale = 1;
    // The loop has no early exit, so later pairs override earlier ones: (2, 1.2) then (2, 1.5)
    // gives 1.5 for type 2. The cast drops any fraction of x.
    for (const auto& match : turretScaleMatch)
        if (static_cast<int>(match.x) == tankType) scale = match.y;
    return scale;
}

engine::Transform* ChassisController::GetTurretBasePoint() const {
    return TurretBasePoint.get();
}

std::shared_ptr<engine::Material> ChassisController::PaintMaterial() const {
    return tankRender ? tankRender->paintMaterial() : nullptr;
}

bool ChassisController::SkidmarkShow() const {
    return TrackMarkHodler && TrackMarkHodler->activeSelf();
}

void ChassisController::ChangeSkidmark(bool show) {
    if (TrackMarkHodler && TrackMarkHodler->activeSelf() != show) TrackMarkHodler->SetActive(show);
}

bool ChassisController::FrontMoveParticleShow() const {
    return ParticleFrontMove && ParticleFrontMove->activeInHierarchy();
}

bool ChassisController::BehindMoveParticleShow() const {
    return ParticleBehindMove && ParticleBehindMove->activeInHierarchy();
}

void ChassisController::ShowFrontMoveParticle(bool show) {
    showMoveParticle(show, true);
}

void ChassisController::ShowBehindMoveParticle(bool show) {
    showMoveParticle(show, false);
}

// Drives one of the two dust effects through three states: not requested, loading, and present.
// The request is recorded first, so a change made while the effect loads is not lost.
void ChassisController::showMoveParticle(bool show, bool front) {
    bool& wanted = front ? moveFontParticleShow_ : moveBehindParticleShow_;
    bool& loading = front ? moveFontParticleLoading_ : moveBehindParticleLoading;
    auto& instance = front ? ParticleFrontMove : ParticleBehindMove;
    const auto& holder = front ? ParticleFrontMovePoint : ParticleBehindMovePoint;
    wanted = show;
    if (instance) {
        if (instance->activeSelf() != show) instance->SetActive(show);
        return;
    }
    if (loading || !holder || !holder->namesEffect()) return;
    // Marked before the spawn starts, because this runs every step and would otherwise request
    // another instance each time until the first arrives.
    loading = true;
    holder->spawn(*this, mTrans, [this, front](engine::GameObject* made) {
        if (!made) return;  // the started mark stays: no second try
        auto& slot = front ? ParticleFrontMove : ParticleBehindMove;
        slot = engine::Ref<engine::GameObject>(made);
        // Reads the latest request, not the one that began the spawn: dust asked for and then
        // cancelled during loading appears switched off.
        made->SetActive(front ? moveFontParticleShow_ : moveBehindParticleShow_);
        (front ? moveFontParticleLoading_ : moveBehindParticleLoading) = false;
    });
}

// The first call spawns the effect and leaves its active state as delivered; once an instance is
// held, calls only switch it on.
void ChassisController::ShowLvupParticle(bool) {
    if (ParticleLvup) {
        ParticleLvup->SetActive(true);
        return;
    }
    if (!ParticleLvupPoint || !ParticleLvupPoint->namesEffect()) return;
    ParticleLvupPoint->spawn(*this, mTrans, [this](engine::GameObject* made) {
        if (made) ParticleLvup = engine::Ref<engine::GameObject>(made);
    });
}

void ChassisController::PlayFireHeavyWeaponAnimation() {
    if (ChassisAnimator) ChassisAnimator->SetTrigger(ChassisAnimatorState::FIRE_HEAVY_WEAPON);
}

void ChassisController::PlayFireLightWeaponAnimation() {
    if (ChassisAnimator) ChassisAnimator->SetTrigger(ChassisAnimatorState::FIRE_LIGHT_WEAPON);
}

void ChassisController::PlayFireAnimation() {
    if (ChassisAnimator) ChassisAnimator->SetTrigger(ChassisAnimatorState::FIRE);
}

void ChassisController::PlayIdleAnimation() {
    if (ChassisAnimator) ChassisAnimator->SetTrigger(ChassisAnimatorState::IDLE);
}

// The SUPPER classes react like their plain counterparts: 4 fires Hit as 1 does, and 3 fires
// Light_Hit as 0 does.
void ChassisController::PlayHitAnimation(int tankType) {
    if (!ChassisAnimator) return;
    switch (tankType) {
        case TT_MID_WEIGHT:
        case TT_HEAVY_WEIGHT:
        case TT_SUPPER_MID_WEIGHT:
        case TT_SUPPER_HEAVY_WEIGHT:
            ChassisAnimator->SetTrigger(ChassisAnimatorState::HIT);
            break;
        case TT_LIGHT_WEIGHT:
        case TT_SUPPER_LIGHT_WEIGHT:
            ChassisAnimator->SetTrigger(ChassisAnimatorState::LIGHT_HIT);
            break;
        default:
            break;
    }
}

// Between probes this returns the stored answer. The counter moves only in FixedUpdate, so
// repeated calls within one probing step each cast again. The ray follows the turret base's own
// down direction, not the world's.
bool ChassisController::IsGround() {
    if (FixedUpdateCounter % kGroundProbeEvery == 0 && TurretBasePoint) {
        const glm::vec3 down = -TurretBasePoint->up();
        if (engine::Physics::Raycast(TurretBasePoint->position(), down, kGroundProbeLength)) HitGround = true;
    }
    return HitGround;
}

// Until the first ground hit the body is kept upright: pitch and roll are zeroed, yaw is kept and
// physics rotation is frozen. After that rotation is released and only extreme tilts are levelled.
void ChassisController::MaintainStableRotation() {
    auto* body = GetComponent<engine::Rigidbody>();
    glm::vec3 e = mTrans ? mTrans->localEulerAngles() : glm::vec3(0.0f);
    if (!IsGround()) {
        if (mTrans) mTrans->setLocalEulerAngles(glm::vec3(0.0f, e.y, 0.0f));
        if (body) body->constraints |= engine::RigidbodyConstraints::FreezeRotation;
        return;
    }
    // Small tilts survive on both sides of zero: 30 stays, and 350, a tilt of -10, stays too.
    // Angles from 80 to 270 inclusive, such as 100, become 0.
    auto level = [](float a) { return a >= 80.0f && a <= 270.0f ? 0.0f : a; };
    if (mTrans) mTrans->setLocalEulerAngles(glm::vec3(level(e.x), e.y, level(e.z)));
    // Clears only the rotation bits, so other constraints on the body stay in force.
    if (body) body->constraints &= ~engine::RigidbodyConstraints::FreezeRotation;
}

void ChassisController::onDead() {
    if (tankRender) tankRender->setColor(DeadColor);
    if (ChassisAnimator) ChassisAnimator->Play("dead");
}

}  // namespace game
