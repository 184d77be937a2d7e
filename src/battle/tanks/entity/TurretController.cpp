/*
 * Turns the turret by one of two paths and reads the per-level numbers of equipment rows.
 * FixedUpdate drives turrets aimed on this client, by camera or target, once turretInit has given
 * a start rotation; turretSync, called from outside, moves a turret toward received angles
 * instead. The first path carries its state in lastQuaternion_, the world rotation at the end of
 * the last step, and the second in the synced and turned members. The getters read the transforms
 * directly, so they report whichever path moved the turret last. EquipLevelValue at the end is
 * independent of the turret.
 */
#include "battle/tanks/entity/TurretController.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <glm/gtx/quaternion.hpp>

#include "base/Services.h"
#include "battle/tanks/chassis/ParticleHolder.h"
#include "battle/tanks/model/TankRender.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {
namespace {

// Received yaws this far off or more are taken at once.
constexpr float kSnapAngle = 30.0f;

using engine::Transform;

// Angle in degrees between two rotations. A quaternion and its negative are the same rotation,
// hence the absolute dot product; the cap at 1 keeps a rounding excess from making acos return
// NaN. A dot of 0.9659 gives acos 15 degrees, doubled to 30.
float angleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return glm::degrees(std::acos(d) * 2.0f);
}

// Goes at most maxDegrees of the way: 20 degrees apart with a limit of 5 gives a slerp fraction of
// 0.25, while 3 degrees apart is capped at 1 and lands on the goal. Equal rotations return early
// because the fraction divides by the angle.
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle == 0) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

// Steps the short way round and returns the target itself once it is within reach, so the angle
// settles without jitter. From 350 to 0 the raw difference is -350, which becomes +10; with a
// maxDelta of 4 the result is 354. The result is not wrapped back into 0 to 360.
float moveTowardsAngle(float current, float target, float maxDelta) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    if (std::abs(delta) <= maxDelta) return target;
    return current + (delta > 0 ? maxDelta : -maxDelta);
}

// The turret moves on the physics step, also when its owner calls in from its own physics step.
float fixedStep() {
    return static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
}

}  // namespace

void TurretController::describe(engine::TypeBuilder<TurretController>& t) {
    t.field("tankType", &TurretController::tankType)
        .field("barrelTrans", &TurretController::barrelTrans)
        .field("rotateSpeed", &TurretController::rotateSpeed)
        .field("isLightWeapon", &TurretController::isLightWeapon)
        .field("animator", &TurretController::animator)
        .field("rotateBackSpeed", &TurretController::rotateBackSpeed)
        .field("ParticleFireWastegasPoint", &TurretController::ParticleFireWastegasPoint)
        .field("isUpdate", &TurretController::isUpdate)
        .field("rotateFollow", &TurretController::rotateFollow)
        .field("checkBarrel", &TurretController::checkBarrel)
        .field("acTime", &TurretController::acTime)
        .field("speedScaler", &TurretController::speedScaler)
        .method("turretSetOperateType", &TurretController::turretSetOperateType)
        .method("setValidControl", &TurretController::setValidControl)
        .method("ShowFireWastegasParticle", &TurretController::ShowFireWastegasParticle)
        .method("fireReadyAnimation", &TurretController::fireReadyAnimation);
}

// Until this has run mTrans is null; the angle getters then give neutral values and the moving
// methods do nothing.
void TurretController::Awake() {
    mTrans = transform();
}

// Gives FixedUpdate its first lastQuaternion_. Without this call isInit_ stays false and the
// turret is not turned on the physics step, whatever its operate type; turretSync does not depend
// on it.
void TurretController::turretInit(const glm::quat& rotation) {
    lastQuaternion_ = rotation;
    if (mTrans) mTrans->setRotation(rotation);
    isInit_ = true;
}

void TurretController::FixedUpdate() {
    // A turret no one aims here (another client's) follows its samples alone: it needs no camera lookup.
    const bool aimed = operateType_ == OT_AI || operateType_ == OT_TOWER;
    // AI and tower turrets also wait until there is a main camera.
    if (!isInit_ || !mTrans || (!aimed && operateType_ != OT_CAMERA) || !engine::Camera::main()) return;
    const float dt = fixedStep();
    if (aimed) {
        // The chassis may have carried the turret along since the last step; putting the stored
        // world rotation back first makes aimStep start from where the turret really aimed.
        mTrans->setRotation(lastQuaternion_);
        aimStep(dt);
        return;
    }
    const glm::vec3 current = mTrans->eulerAngles();
    const float cameraYaw = engine::Camera::main()->transform()->eulerAngles().y;
    // Just the yaw comes from the camera; pitch and roll stay the turret's own.
    const glm::quat aim = Transform::fromEuler(glm::vec3(current.x, cameraYaw, current.z));
    if (Services::current().get<RoomFlow>().isSimpleOperate()) {
        // A turret that cannot turn rides with the chassis here. Its carried rotation is still
        // recorded, so a later step starts from where it really points.
        if (rotateSpeed == 0) {
            lastQuaternion_ = mTrans->rotation();
            return;
        }
        mTrans->setRotation(aim);
    } else {
        // Starts from the stored world rotation, not the present one, so a turn of the chassis
        // uses up none of the allowed angle. At 5 degrees per second and a step of 0.02 s the
        // turret may turn 0.1 degrees.
        mTrans->setRotation(rotateTowards(lastQuaternion_, aim, rotateSpeed * dt));
    }
    // The turn above was made in world space, which on a tilted chassis would lift the turret off
    // its ring. Keeping the local yaw alone seats it again, and the rotation is recorded after
    // that, not before.
    mTrans->setLocalEulerAngles(glm::vec3(0.0f, mTrans->localEulerAngles().y, 0.0f));
    lastQuaternion_ = mTrans->rotation();
}

void TurretController::aimStep(float dt) {
    // With control withheld the turret holds the world rotation FixedUpdate has just restored, and
    // the barrel's animator value is not updated either.
    if (!isValidControl_) return;
    if (target) {
        targetPos_ = target->position();
        // The target is brought to the turret's own height, so the direction is level and yields a
        // yaw without pitch.
        targetPos_.y = mTrans->position().y;
        const glm::vec3 along = targetPos_ - mTrans->position();
        // A target straight above or below leaves no direction to normalize; the previous
        // curQuaternion_ is then kept as the goal.
        if (glm::length(along) > 0) {
            glm::vec3 e = Transform::toEuler(glm::quatLookAtLH(glm::normalize(along), glm::vec3(0, 1, 0)));
            // World yaw minus local yaw is the yaw of the parent, so this turns the world aim into
            // a local one. With a world yaw of 100 and a local yaw of 30 the parent stands at 70,
            // and a target at world yaw 90 becomes local yaw 20.
            e.y -= mTrans->eulerAngles().y - mTrans->localEulerAngles().y;
            curQuaternion_ = Transform::fromEuler(e);
        }
        const glm::quat local = mTrans->localRotation();
        const float angle = angleBetween(local, curQuaternion_);
        if (angle != 0) {
            // The share of the remaining angle covered in this step: 5 degrees per second, 10
            // degrees to go and a step of 0.02 s give 0.01. The clamp stops the turret at its
            // goal.
            tempRotate_ = rotateSpeed / angle * dt;
            const float f = std::clamp(tempRotate_, 0.0f, 1.0f);
            // A plain lerp does not choose the shorter way by itself, so the goal's sign is
            // flipped when the dot product is negative. It also shortens the quaternion, hence the
            // normalize.
            const glm::quat to = glm::dot(local, curQuaternion_) < 0 ? -curQuaternion_ : curQuaternion_;
            mTrans->setLocalRotation(glm::normalize(glm::lerp(local, to, f)));
        }
    } else {
        const glm::vec3 e = mTrans->localEulerAngles();
        // Without a target the turret swings back to straight ahead on its chassis; 60 degrees per
        // second and a step of 0.02 s make 1.2 degrees.
        mTrans->setLocalEulerAngles(glm::vec3(e.x, moveTowardsAngle(e.y, 0.0f, dt * rotateBackSpeed), e.z));
    }
    lastQuaternion_ = mTrans->rotation();
    if (barrelTrans) updateBarrel(target ? barrelTrans->localEulerAngles().x : 0.0f, dt);
}

float TurretController::barrelAnimatorAngle(float angle) {
    // Angles arrive as 0 to 360, where 300 stands for -60. So 45 becomes 30, 200 becomes 300 and
    // then -60, and 350 passes both limits and ends as -10.
    if (angle > 30 && angle < 180) angle = 30;
    if (angle > 180 && angle < 300) angle = 300;
    return HelperGeneral::hlpRemedyAngle(angle);
}

void TurretController::updateBarrel(float angle, float dt) {
    const float value = barrelAnimatorAngle(angle);
    if (animator && animator->parameterCount() > 1) animator->SetFloat("barrelAngle", value, 1.0f, dt);
}

// isTurretAngleChange compares the recorded value with the local yaw, so a recording meant for it
// has to be taken with isLocal true.
float TurretController::getTurretAngle(bool recordLastAngle, bool isLocal) {
    if (!mTrans) return 0;
    const float angle = isLocal ? Transform::toEulerYaw(mTrans->localRotation()) : mTrans->eulerYaw();
    if (recordLastAngle) lastTurretAngle = angle;
    return angle;
}

float TurretController::getBarrelAngle(bool recordLastAngle) {
    const float angle = barrelTrans ? barrelTrans->localEulerAngles().x : 0.0f;
    if (recordLastAngle) lastBarrelAngle = angle;
    return angle;
}

// An exact comparison without tolerance: the smallest turn since the last recording counts as a
// change.
bool TurretController::isTurretAngleChange() const {
    return mTrans && lastTurretAngle != mTrans->localEulerAngles().y;
}

bool TurretController::isBarrelAngleChange() const {
    return lastBarrelAngle != (barrelTrans ? barrelTrans->localEulerAngles().x : 0.0f);
}

glm::vec3 TurretController::getForward() const {
    return mTrans ? mTrans->forward() : glm::vec3(0, 0, 1);
}

glm::quat TurretController::getTurretQuaternion() const {
    return mTrans ? mTrans->rotation() : glm::quat(1, 0, 0, 0);
}

// Pitch is the barrel's local one and yaw the turret's world one, so a tilt of the chassis does
// not enter the direction. Pitch 0 and yaw 90 give (1, 0, 0).
glm::vec3 TurretController::turretGetFireForward() const {
    const float pitch = barrelTrans ? barrelTrans->localEulerAngles().x : 0.0f;
    const float yaw = mTrans ? mTrans->eulerAngles().y : 0.0f;
    return glm::normalize(Transform::fromEuler(glm::vec3(pitch, yaw, 0.0f)) * glm::vec3(0, 0, 1));
}

// barrelAngle is applied on a reset alone; the gradual path turns just the turret.
void TurretController::turretSync(float turretAngle, float barrelAngle, float syncRotateSpeed, bool isReset) {
    if (!mTrans) return;
    if (isReset) {
        mTrans->setLocalEulerAngles(glm::vec3(0.0f, turretAngle, 0.0f));
        if (barrelTrans) barrelTrans->setLocalEulerAngles(glm::vec3(barrelAngle, 0.0f, 0.0f));
        return;
    }
    // A received yaw of exactly 0 is a real aim straight ahead, so it is followed like any other. A
    // sample's yaw holds for several steps: its rotation is made once.
    if (turretAngle != syncedYaw_) {
        // The initial NaN is unequal to every number, so the first sample always builds its
        // rotation.
        syncedYaw_ = turretAngle;
        syncedRotation_ = Transform::yawRotation(turretAngle);
    }
    curQuaternion_ = syncedRotation_;
    const glm::quat local = mTrans->localRotation();
    // Equal as far as the cosine of half their angle tells them apart, as the slerp's angle would be.
    if (!(std::abs(glm::dot(curQuaternion_, local)) < 1.0f)) return;
    if (Transform::isYawOnly(local)) {
        // Turned about its base alone, as the samples turn it: the slerp worked in degrees.
        const float from = local == turnedTo_ ? turnedYaw_ : Transform::toEulerYaw(local);
        const float turn = Transform::yawDifference(from, turretAngle);
        // Dividing the turn by its size leaves the sign, so the step below is syncRotateSpeed
        // times the step time however far the goal is. With 20 degrees to go, a speed of 100 and
        // 0.02 s it is 2 degrees.
        const float angle = std::abs(turn);
        if (angle >= kSnapAngle) {
            mTrans->setLocalRotation(curQuaternion_);
            turnedYaw_ = turretAngle;
        } else if (angle > 0) {
            // Kept near 0, where degrees are finest.
            turnedYaw_ =
                Transform::yawDifference(0.0f, from + turn * (syncRotateSpeed / angle * fixedStep()));
            mTrans->setLocalRotation(Transform::yawRotation(turnedYaw_));
        } else {
            return;
        }
        // Read back from the transform, so that the exact comparison at the next call is made with
        // what the transform really holds.
        turnedTo_ = mTrans->localRotation();
        return;
    }
    // A turret that is also pitched or rolled is turned as a whole, which takes the tilt out along
    // with the yaw error.
    const float angle = angleBetween(curQuaternion_, local);
    if (!(angle > 0)) return;
    if (angle < kSnapAngle)
        mTrans->setLocalRotation(glm::slerp(local, curQuaternion_, syncRotateSpeed / angle * fixedStep()));
    else
        mTrans->setLocalRotation(curQuaternion_);
}

void TurretController::ShowFireWastegasParticle(bool show) {
    if (!ParticleFireWastegasPoint || ParticleFireWastegasPoint->particle.empty()) return;
    if (ParticleFireWastegas) {
        ParticleFireWastegas->SetActive(show);
        return;
    }
    // The mark keeps further calls from spawning a second effect while the first is still loading.
    if (loadingParticleFireWastegas || !ParticleFireWastegasPoint->namesEffect()) return;
    loadingParticleFireWastegas = true;
    ParticleFireWastegasPoint->spawn(*this, mTrans, [this](engine::GameObject* made) {
        if (!made) return;  // the loading mark stays: no second try
        made->transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
        made->transform()->setLocalScale(glm::vec3(1.0f));
        ParticleFireWastegas = engine::Ref<engine::GameObject>(made);
        loadingParticleFireWastegas = false;
    });
}

std::shared_ptr<engine::Material> TurretController::PaintMaterial() const {
    return tankRender ? tankRender->paintMaterial() : nullptr;
}

namespace {

// Rows and fields whose fallback was reported already.
std::set<std::pair<std::string, std::string>>& reported() {
    static std::set<std::pair<std::string, std::string>> done;
    return done;
}

// The returned pointer refers into `values` and is valid no longer than that JSON. A value that is
// not an array counts as missing.
const boost::json::value* levelEntry(const std::string& rowId, std::string_view field,
                                     const JsonValuePtr& values, int level) {
    const auto* list = values ? values->if_array() : nullptr;
    const bool missing = !list || list->empty();
    const int index = level - 1;
    const bool outside = !missing && (index < 0 || index >= static_cast<int>(list->size()));
    // The emplace is reached just when a fallback applies, and its second is true on the first
    // insertion alone, which limits the log to one line per row and field.
    if ((missing || outside) && reported().emplace(rowId, std::string(field)).second)
        Logger::LogWarning(
            "equip " + rowId + " " + std::string(field) + ": " +
                (missing ? std::string("no per-level values, 0 is used")
                         : "no value for level " + std::to_string(level) + ", the nearest level's is used"),
            "yellow");
    if (missing) return nullptr;
    // A negative index is set to 0 before it becomes unsigned, since it would otherwise turn huge
    // and clamp to the last entry. With five entries level 0 takes index 0 and level 9 takes index
    // 4.
    const auto& entry = (*list)[std::clamp<std::size_t>(index < 0 ? 0 : index, 0, list->size() - 1)];
    // An empty inner array gives null, and so 0, without a log line.
    if (const auto* inner = entry.if_array()) return inner->empty() ? nullptr : &inner->front();
    return &entry;
}

}  // namespace

float EquipLevelValue::getFloat(const std::string& rowId, std::string_view field, const JsonValuePtr& values,
                                int level) {
    const auto* v = levelEntry(rowId, field, values, level);
    return v ? HelperConversions::hlpObjectToFloat(*v) : 0.0f;
}

int EquipLevelValue::getInt(const std::string& rowId, std::string_view field, const JsonValuePtr& values,
                            int level) {
    const auto* v = levelEntry(rowId, field, values, level);
    return v ? HelperConversions::hlpObjectToInt(*v) : 0;
}

}  // namespace game
