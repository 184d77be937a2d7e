/*
 * Carries out in the engine what the script object luaTank decides for a computer-driven tank.
 * Awake creates luaTank, so it must run before the other events, which do the engine's work and
 * call the script by name, before or after that work as the order requires. Driving happens in
 * tnkPhysicsStep, which turns the body, animates the tracks, sets the agent's speed and reports
 * the pose. mAIEnable and mNavAgent decide between that path and the base class's step. activeAI
 * and disableAI switch them, while death and resets only enable or disable the agent.
 */
#include "battle/flow/ai/LuaTankAvatar.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/flow/ai/AITankShared.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/HelperConversions.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "helpers/HelperGeneral.h"
#include "lua/Util.h"
#include "protocol/room/room_tank.h"
#include "resources/PaperdollCaster.h"

namespace game {
namespace {

constexpr int kTurretPart = 1;
constexpr int kChassisPart = 2;
constexpr float kBodyFollowRate = 20.0f;  // per second, toward the proxy
constexpr float kFarSight = 999.0f;
constexpr float kSightAngle = 40.0f;

// Drops the height so that headings are compared on the ground plane. The result has no length for
// a vertical input, so callers test the length before normalizing.
glm::vec3 flat(glm::vec3 v) {
    return {v.x, 0, v.z};
}

// Degrees between two directions, 0 to 180; 0 when either has no length.
float angleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 0 || lb <= 0) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN; the
    // clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

// The direction must have length, because normalizing a zero vector gives NaN. Both callers check
// this first.
glm::quat lookAlong(const glm::vec3& direction) {
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
}

}  // namespace

LuaTankAvatar::LuaTankAvatar() = default;
LuaTankAvatar::~LuaTankAvatar() = default;

void LuaTankAvatar::describe(engine::TypeBuilder<LuaTankAvatar>& t) {
    // No fields or methods of its own: scripts see the members its bound class lists.
    t.inherit<TankAvatar>();
}

// ---- life cycle

void LuaTankAvatar::Awake() {
    // The tank avatar's creation without its lock point or its subscriptions (they come at start).
    chmOnAwake();
    curPaperdollObj = gameObject();
    isDead = false;
    isHide = false;
    luaTank = Util::CallMethodPRetLuaTablle("AITank.Create", this);
}

void LuaTankAvatar::Start() {
    chmOnStart();
    Util::CallMethodP(luaTank, "Start");
    // Subscribing comes after the script's Start, so an event delivered that way finds the script
    // started.
    listen(true, false);
}

void LuaTankAvatar::OnDestroy() {
    // Subscriptions end first so that none of their events reaches a script being torn down. The
    // script hears OnDestroy before its reference is released.
    listen(false);
    Util::CallMethodP(luaTank, "OnDestroy");
    Util::SafeRelease(luaTank);
    chmOnDestroy();
}

std::string LuaTankAvatar::chrGetType() const {
    return Util::CallMethodPRet<std::string>(luaTank, "chrGetType");
}

void LuaTankAvatar::entInitNetDefine() {
    netHandle_ = std::make_unique<TankPlayerNet>(entityId_);
}

void LuaTankAvatar::onInit(const std::shared_ptr<protocol::RoomTank>& rmTank) {
    TankAvatar::onInit(rmTank);
    // Set directly, not through tnkPhysicsState, so the turret, the agent and the script get no
    // call about it.
    canControl_ = true;
    Util::CallMethodP(luaTank, "onInit");
}

// ---- switching the intelligence

bool LuaTankAvatar::isNavAgentValid() const {
    // False while death or a reset keeps the agent disabled, which keeps tnkPhysicsState from
    // calling Resume or Stop on it then.
    return mAIEnable && mNavAgent && mNavAgent->isActiveAndEnabled();
}

// A call while the intelligence is already on is ignored, even with another agentEnabled. The
// agent is added on the first activation and again after disableAI has dropped it.
void LuaTankAvatar::activeAI(bool agentEnabled) {
    if (mAIEnable) return;
    if (!mNavAgent) {
        proxy = mTrans;
        mNavAgent = gameObject()->AddComponent<engine::NavMeshAgent>();
        if (proxy && mTrans) {
            proxy->setPosition(mTrans->position());
            proxy->setEulerAngles(mTrans->eulerAngles());
        }
        // From here, not from the world's origin: the first step must not read a jump.
        if (mTrans) lastMovePosition = mTrans->position();
    }
    mNavAgent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    mNavAgent->radius = 0.25f;
    mNavAgent->height = 0.5f;
    // Only a starting value: steerAgent overwrites it on each step it runs.
    mNavAgent->speed = roomTank ? roomTank->speed() : 0.0f;
    mNavAgent->autoBraking = true;
    mNavAgent->setEnabled(agentEnabled);
    // Set before the script is called below, so that isNavAgentValid already answers for the new
    // agent when the script asks.
    mAIEnable = true;
    if (turretControl) turretControl->turretSetOperateType(TurretController::OT_AI);
    // lockRoot is null until a turret model is equipped. In that case tnkEquipPaperdollUpdate
    // activates the lock later.
    if (fireHandle && lockRoot) fireHandle->lockActive(lockRoot.get(), false);
    Util::CallMethodP(luaTank, "activeAI", agentEnabled);
}

// The script is told first, while the agent still exists. There is no test of mAIEnable, so it is
// told even when the intelligence was already off.
void LuaTankAvatar::disableAI() {
    Util::CallMethodP(luaTank, "disableAI");
    mAIEnable = false;
    if (turretControl) turretControl->turretSetOperateType(TurretController::OT_NONE);
    if (mNavAgent) engine::Object::Destroy(mNavAgent.get());
    mNavAgent = nullptr;
    if (fireHandle) fireHandle->lockDisable();
}

// ---- damage, hiding, death and resets

void LuaTankAvatar::msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage,
                              std::int32_t curHp, bool critical) {
    TankAvatar::msgDamage(tankId, sourceId, damage, curHp, critical);
    // The script hears its tank's damage whether or not the intelligence runs here.
    if (damage != 0 && tankId == tnkGetUserId())
        Util::CallMethodP(luaTank, "onDamage", sourceId, damage, curHp);
}

void LuaTankAvatar::onHide(bool hide) {
    TankAvatar::onHide(hide);
    Util::CallMethodP(luaTank, "onHide", hide);
}

void LuaTankAvatar::onDead() {
    TankAvatar::onDead();
    if (mAIEnable && mNavAgent && mNavAgent->isActiveAndEnabled()) {
        // Stopped while still enabled, then disabled. The agent stays off until resetFinished
        // enables it again.
        mNavAgent->Stop();
        mNavAgent->setEnabled(false);
    }
    Util::CallMethodP(luaTank, "onDead");
}

void LuaTankAvatar::tkpResetPosition() {
    Util::CallMethodP(luaTank, "onResetPosition");
    // Disabled before the base class repositions the tank, so the agent is not driving during the
    // jump. resetFinished turns it back on.
    if (mAIEnable && mNavAgent) mNavAgent->setEnabled(false);
    TankAvatar::tkpResetPosition();
    if (proxy && mTrans) {
        proxy->setPosition(mTrans->position());
        proxy->setEulerAngles(mTrans->eulerAngles());
        lastMovePosition = mTrans->position();  // a respawn's jump is no move to turn along
    }
}

void LuaTankAvatar::tkResetPositionFinished() {
    // A second reset during the wait restarts it, so the script hears of one finish: calls at 0.0
    // s and 0.3 s finish once, at 0.8 s.
    StopCoroutine(resetRoutine_);
    resetRoutine_ = StartCoroutine(resetFinished());
}

engine::Routine LuaTankAvatar::resetFinished() {
    co_await engine::WaitForSeconds{0.5};
    // Read after the wait, so switching the intelligence during that half second counts. With it
    // on, the agent is enabled and then resumed, and the base class's finish is not called.
    if (mAIEnable) {
        if (mNavAgent) {
            mNavAgent->setEnabled(true);
            mNavAgent->Resume();
        }
    } else {
        TankAvatar::tkResetPositionFinished();
    }
    Util::CallMethodP(luaTank, "onResetPositionFinished");
}

// ---- models

void LuaTankAvatar::chrUpdatePaperdoll() {
    TankAvatar::chrUpdatePaperdoll();
    if (!isDead) Util::CallMethodP(luaTank, "EquipPaperdollUpdateStart");
}

void LuaTankAvatar::tnkEquipPaperdollUpdate() {
    TankAvatar::tnkEquipPaperdollUpdate();
    engine::GameObject* chassis = paperdollHandle ? paperdollHandle->spdGetModel(kChassisPart) : nullptr;
    engine::GameObject* turret = paperdollHandle ? paperdollHandle->spdGetModel(kTurretPart) : nullptr;
    if (turretControl)
        turretControl->turretSetOperateType(mAIEnable ? TurretController::OT_AI : TurretController::OT_NONE);
    if (chassis)
        if (const auto* box = chassis->GetComponentInChildren<engine::BoxCollider>(true)) {
            // Scales with the chassis length: a box 10 long gives 0.65.
            bodySize = 0.065f * box->size().z;
            const auto marker = [&](const char* name, float side) {
                engine::Transform* at = chassis->transform()->Find(name);
                // A marker already on the chassis is reused, so equipping the same model again
                // does not add a second one. New ones sit half the box width to the side and an
                // eighth of its height up: a box 4 wide and 2 high puts the left one at (-2, 0.25,
                // 0).
                if (!at) {
                    at = engine::GameObject::Create(name)->transform();
                    at->SetParent(chassis->transform(), false);
                    at->setLocalPosition({side * 0.5f * box->size().x, 0.125f * box->size().y, 0});
                }
                return engine::Ref<engine::Transform>(at);
            };
            leftTrackRayCaster = marker("leftTrackRay", -1);
            rightTrackRayCaster = marker("rightTrackRay", 1);
        }
    lockRoot = turret ? turret->transform() : nullptr;
    // Hands control back after every model change, even if it had been taken away before, and
    // resumes a valid agent.
    tnkPhysicsState(true);
    if (mAIEnable && fireHandle && lockRoot) fireHandle->lockActive(lockRoot.get(), false);
    Util::CallMethodP(luaTank, "EquipPaperdollUpdateFinished");
}

void LuaTankAvatar::tnkPhysicsState(bool canControl) {
    // tnkPhysicsStep returns at once while this is false, so it halts driving with or without the
    // agent.
    canControl_ = canControl;
    if (turretControl) turretControl->setValidControl(canControl);
    if (isNavAgentValid()) {
        if (canControl)
            mNavAgent->Resume();
        else
            mNavAgent->Stop();
    }
    if (!canControl && chassisControl) chassisControl->PlayIdleAnimation();
    Util::CallMethodP(luaTank, "SetPhysicsState", canControl);
}

// ---- driving

bool LuaTankAvatar::setSpeedAdapterRotateAngle(float degrees) {
    // The agent's speed divides by it.
    if (!std::isfinite(degrees) || degrees <= 0) {
        engine::Debug::LogWarning("tank " + std::to_string(entityId_) + ": speedAdapterRotateAngle " +
                                  std::to_string(degrees) + " refused; " +
                                  std::to_string(speedAdapterRotateAngle_) + " kept");
        return false;
    }
    speedAdapterRotateAngle_ = degrees;
    return true;
}

float LuaTankAvatar::agentSpeed(float turnAngle) const {
    const float speed = roomTank ? roomTank->speed() : 0.0f;
    // Falls in a straight line from full scaled speed to zero. With a tank speed of 10, a scale of
    // 0.6 and a limit of 20 degrees, a turn of 0 gives 6, a turn of 10 gives 3, and 20 or more
    // gives 0.
    return std::max(0.0f, 1.0f - turnAngle / speedAdapterRotateAngle_) * speed * speedAdapterScale;
}

void LuaTankAvatar::tnkPhysicsStep() {
    // Tested before the choice of driver, so both flags also hold back the base class's step.
    if (focusStop || !canControl_) return;
    if (!mAIEnable || !mNavAgent) {
        TankAvatar::tnkPhysicsStep();
        return;
    }
    engine::Transform* trans = getTransform();
    if (isDead || !turretControl || !chassisControl || !trans) return;
    const float dt = static_cast<float>(engine::Clock::main().deltaTime());
    // The report goes last so that it reads the pose after this step's turning. It is made even
    // while the agent is disabled.
    smoothBody(*trans, dt);
    animateTracks(dt);
    if (mNavAgent->isActiveAndEnabled()) steerAgent(*trans, dt);
    reportMove();
}

void LuaTankAvatar::smoothBody(engine::Transform& trans, float dt) {
    // The share of the gap closed this step: 0.4 at a dt of 0.02. From 0.05 on the clamp holds it
    // at 1, so a long step does not overshoot.
    const float t = std::clamp(kBodyFollowRate * dt, 0.0f, 1.0f);
    if (proxy) trans.setPosition(glm::mix(trans.position(), proxy->position(), t));
    const glm::vec3 position = trans.position();
    const glm::vec3 moved = position - lastMovePosition;
    // The threshold applies to the squared distance, so only a move longer than about 0.32 units
    // in one step sets the heading. Shorter ones use the proxy's heading, or the body's own, which
    // means no turn.
    const glm::vec3 look =
        glm::dot(moved, moved) > 0.1f ? moved : (proxy ? proxy->forward() : trans.forward());
    if (glm::length(look) > 0) {
        const glm::quat wanted = lookAlong(look);
        glm::quat from = trans.rotation();
        // A quaternion and its negative are the same rotation, and glm::mix, unlike glm::slerp,
        // does not pick the nearer one itself.
        if (glm::dot(from, wanted) < 0) from = -from;  // the short way round
        trans.setRotation(glm::normalize(glm::mix(from, wanted, t)));
    }
    lastMovePosition = position;
}

void LuaTankAvatar::animateTracks(float dt) {
    const glm::vec3 velocity = mNavAgent->velocity();
    // Zero or sideways velocity also gives -1, so the last argument below separately flags a speed
    // of at most 0.01.
    const float v = glm::dot(getTransform()->forward(), velocity) > 0 ? 1.0f : -1.0f;
    const float speed = roomTank ? roomTank->speed() : 0.0f;
    const float rotation = roomTank ? roomTank->chassisrotation() : 0.0f;
    chassisControl->TrackAndWheelUpdate(0, v, speed, rotation, dt, glm::length(velocity) <= 0.01f);
}

void LuaTankAvatar::steerAgent(engine::Transform& trans, float dt) {
    const glm::vec3 desired = flat(mNavAgent->velocity());
    float turn = 0;
    // Slower than this there is no heading to turn to. The turn stays 0, so a standing agent gets
    // its full scaled speed and can set off again.
    if (glm::length(desired) >= 0.01f) {
        // Measured before the rotation below, so the speed reflects how far the nose lagged at the
        // start of the step. The rotation closes a dt share of the angle: 50 degrees at a dt of
        // 0.02 turns by 1.
        turn = angleBetween(flat(trans.forward()), desired);
        trans.setRotation(glm::slerp(trans.rotation(), lookAlong(desired), std::clamp(dt, 0.0f, 1.0f)));
    }
    mNavAgent->speed = agentSpeed(turn);
}

void LuaTankAvatar::reportMove() {
    // Called on each driven step; moveGate_, built with the 200 ms interval, limits how often a
    // report goes out.
    ai_tank::reportMove(*this, moveGate_, netHandle_.get(), movePose_);
}

// ---- line of sight

bool LuaTankAvatar::canSeeTarget(Avatar* target, engine::Transform* targetTrans) {
    const double now = ai_tank::realNow();
    // One answer is kept for the tank, not one per target, so any call before nextSeeTime gets the
    // last result.
    if (now < nextSeeTime) return lastSeeTarget;
    // Moved on before the test, so a failed test is throttled like a successful one.
    nextSeeTime = now + (ai_tank::qualityLow() ? 1.0 : 0.2);
    const auto seen = [&]() -> bool {
        engine::Transform* lockPoint = fireHandle ? fireHandle->getLockTransPoint() : nullptr;
        if (!targetTrans || !turretControl || !chassisControl || !lockPoint) return false;
        const glm::vec3 from = lockPoint->position();
        // Flattened, so the ray runs level at the height of the lock point, while the distance
        // below includes the height difference.
        const glm::vec3 direction = flat(targetTrans->position() - from);
        const float distance = glm::distance(from, targetTrans->position());
        const float angle = angleBetween(turretControl->transform()->forward(), direction);
        if (showSeeTrack)
            engine::Debug::Log("targetDistance = " + std::to_string(distance) +
                               " angle = " + std::to_string(angle));
        // At 10 units a target 40 degrees or more off the turret's forward is rejected; at 2 units
        // the angle does not matter.
        if (distance >= kFarSight || (distance > kNearSight && angle >= kSightAngle)) return false;
        // A target straight above or below leaves no level direction to cast along.
        if (glm::length(direction) <= 0) return false;
        // The tank's own colliders and trigger volumes (areas, pick-ups) are passed through.
        const Avatar* struck = nullptr;
        const auto hits = engine::Physics::RaycastAll(
            from, glm::normalize(direction), fireHandle->getFireMaxDistance(),
            engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore);
        bool met = false;
        for (const auto& h : hits) {
            if (!h.collider) continue;
            // Scenery has no Avatar among its parents, so it leaves struck null and ends the
            // search as a blocked view.
            const Avatar* on = h.collider->gameObject()->GetComponentInParent<Avatar>();
            if (on == this) continue;
            met = true;
            struck = on;
            break;
        }
        if (!met || !struck) return false;
        const std::string type = struck->chrGetType();
        // An "npc" struck first counts as seen whatever the target is. A tank counts only if it
        // may be locked and is the target itself, so with a null target only an "npc" can give
        // true.
        if (type == "npc") return true;
        if (type != "tank" && type != "aitank") return false;
        return target && canLockByPlayer(const_cast<Avatar*>(struck), false) &&
               struck->entityId() == target->entityId();
    };
    lastSeeTarget = seen();
    return lastSeeTarget;
}

}  // namespace game
