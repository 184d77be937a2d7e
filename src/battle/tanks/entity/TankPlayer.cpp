/*
 * Runs the local player's own tank, from stick input to movement, server reports, camera and
 * feedback. plyEnterBattle creates the entity and onInit fills it; tnkEquipPaperdollUpdate then
 * builds the camera point and track probes and sets TS_BATTLE, before which tnkPhysicsStep does
 * nothing. Each physics step steers with move3 or move2, which ease lastSpeed_ toward the input
 * and ask tnkCanMove before shifting the tank, and then syncMovement reports the pose at a limited
 * rate. Death and loss of control reset the speed, and kill messages steer the camera.
 */
#include "battle/tanks/entity/TankPlayer.h"

#include <algorithm>
#include <any>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/bullets/BulletMath.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankPlayerCamera.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/InputUtils.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "core/ProperyCacheConfig.h"
#include "core/ScriptBridge.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/Vibration.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "resources/AudioManager.h"
#include "resources/PaperdollCaster.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomTeamServices.h"
#include "ui/PropertyBindCacheMgr.h"

namespace game {

namespace {

constexpr int kTurretPart = 1;
constexpr int kChassisPart = 2;
constexpr const char* kAdapterKey = "player_move_rotate_speed_adapter";

using bullet_math::angleBetween;

// Movement runs in the physics step, so it is scaled by the fixed step length and not by the frame
// time.
float stepLength() {
    return static_cast<float>(engine::Clock::main().fixedDeltaTime());
}

// The result lies above -180 and up to 180: 270 becomes -90, -190 becomes 170, and -180 becomes
// 180.
float wrap180(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// Turns the transform about the vertical toward `targetYaw`, by at most `maxDegrees`.
void turnToward(engine::Transform& trans, float targetYaw, float maxDegrees) {
    const glm::vec3 euler = trans.eulerAngles();
    // Wrapping the difference picks the shorter way round. From yaw 350 toward 10 with a limit of
    // 5, the difference -340 becomes 20, is cut to 5, and the tank turns to 355.
    const float turn = std::clamp(wrap180(targetYaw - euler.y), -maxDegrees, maxDegrees);
    trans.setEulerAngles({euler.x, euler.y + turn, euler.z});
}

// -1 when `to` lies to the left of `from` seen from above, else +1.
float turnSign(const glm::vec3& from, const glm::vec3& to) {
    // Directions that are parallel or exactly opposite give a zero cross product and count as +1,
    // so the sign is never 0.
    return glm::cross(from, to).y < 0 ? -1.0f : 1.0f;
}

bool simpleOperate() {
    return Services::current().get<RoomFlow>().isSimpleOperate();
}

bool reverseInversion() {
    return Services::current().get<FrameHost>().reverseInversion();
}

std::int64_t loggedInUserId() {
    const Player* player = Player::current();
    // 0 stands for nobody logged in.
    return player && player->user ? player->user->id() : 0;
}

// Whether the object or one of its parents carries the player's tank.
bool onPlayerTank(const engine::GameObject& object) {
    // Climbs from the object to the root, so a collider deep inside the tank's model is recognised
    // as the tank's own.
    for (const engine::Transform* at = object.transform(); at; at = at->parent())
        if (at->gameObject()->GetComponent<TankPlayer>()) return true;
    return false;
}

void playUiSound(const std::string& bundle, const std::string& clipName) {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    // A sound that cannot load plays nothing.
    audio->loadClipFor(bundle, clipName, [](AudioClipPtr clip) {
        if (!clip) return;
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_PLAY), std::string("UI"), clip, false, false,
                             false, false);
    });
}

}  // namespace

TankPlayer::TankPlayer() = default;
TankPlayer::~TankPlayer() = default;

void TankPlayer::plyEnterBattle(const std::shared_ptr<protocol::RoomTank>& tank) {
    // The former player tank goes first, so that the new one does not stand beside it.
    PlayerAvatar::destroyCurrent();
    EntityManager* registry = EntityManager::instance();
    if (!registry) {
        engine::Debug::LogError("the player's tank: no entity registry");
        return;
    }
    registry->createEntitySync<TankPlayer>(engine::GameObject::Create(kObjectName), [tank](Entity* entity) {
        auto* player = dynamic_cast<TankPlayer*>(entity);
        if (!player) return;
        player->gameObject()->setName(kObjectName);
        // The tank becomes the current player before onInit runs, so code reached from there can
        // already find it. With a null record the tank is created and registered but not
        // initialised.
        PlayerAvatar::set(player);
        Logger::Log("222222=========>>>>>>> id = " + std::to_string(tank ? tank->id() : 0) +
                        " buff count = " + std::to_string(tank ? tank->buffs().size() : 0),
                    "white");
        if (tank) player->onInit(tank);
    });
}

// ---- life cycle

void TankPlayer::Awake() {
    TankAvatar::Awake();
    vibrateListen(true);
}

void TankPlayer::Start() {
    chmOnStart();
    tnkPhysicsState(true);
    isNeedVibrate = engine::PlayerPrefs::GetInt("Vibrate", 0) == 1;
    const auto results = ScriptBridge::call("LuaConfig.GetConfigStatus", {std::string(kAdapterKey)});
    std::optional<std::int64_t> adapter;
    if (results && !results->empty()) {
        // A script number can arrive as an integer or as a double; a double loses its fraction, so
        // 2.7 counts as 2.
        if (const auto* i = std::get_if<std::int64_t>(&results->front())) adapter = *i;
        if (const auto* d = std::get_if<double>(&results->front())) adapter = static_cast<std::int64_t>(*d);
    }
    // Below 1 the turn slow-down would hold the tank still for good.
    if (!adapter || *adapter < 1) {
        engine::Debug::LogWarning(std::string(kAdapterKey) + " " +
                                  (adapter ? std::to_string(*adapter) : std::string("is missing")) +
                                  ": 1 is used");
        adapter = 1;
    }
    // The upper limit of 65536 keeps the narrowing to int in range.
    player_move_rotate_speed_adapter = static_cast<int>(std::min<std::int64_t>(*adapter, 1 << 16));
}

void TankPlayer::OnDestroy() {
    // The listener is bound to this object, so it has to be taken off before the object is gone.
    vibrateListen(false);
    CancelInvoke();
    TankAvatar::OnDestroy();
    PlayerFollowCamera::disable();
}

void TankPlayer::vibrateListen(bool on) {
    // Repeated calls with the same value do nothing, which keeps the listener from being added
    // twice. The callback is bound only when switching on and kept in vibrate_, so switching off
    // hands over the same one.
    if (on == vibrateListening_) return;
    vibrateListening_ = on;
    if (on) vibrate_ = Callback<bool>::bind(this, &TankPlayer::vibrateUpdate);
    listenGameEvent(on, GameEvents::EVT_VIBRATE_UPDATE, vibrate_);
}

void TankPlayer::entInitNetDefine() {
    // The id is read here, so it must be set before this runs.
    netHandle_ = std::make_unique<TankPlayerNet>(entityId_);
}

void TankPlayer::avtSyncMovement(const std::any& moveInfo, bool isReset) {
    // The pointer form of any_cast gives null for another type instead of throwing, and such a
    // call is then ignored.
    const auto* point = std::any_cast<RoomMovePoint>(&moveInfo);
    engine::Transform* trans = getTransform();
    // Only a reset moves the player's tank from outside; ordinary movement comes from the input in
    // the physics step. A reset also levels the tank, since pitch and roll are set to 0.
    if (!isReset || !point || !trans) return;
    trans->setPosition({point->x(), point->y(), point->z()});
    trans->setEulerAngles({0, point->chassisAngle(), 0});
    if (turretControl) turretControl->turretSync(point->turretAngle(), 0, 0, true);
}

void TankPlayer::onInit(const std::shared_ptr<protocol::RoomTank>& rmTank) {
    // A camera switch still waiting from the last death would otherwise pull the view away from
    // the new life.
    StopCoroutine(waitViewHandle);
    Logger::Log("Player Tank onInit", "white");
    lastKillerId = 0;
    TankAvatar::onInit(rmTank);
    PropertyBindCacheMgr::Push(std::string(ProperyCacheConfig::PLAYER_IS_ALIVE), engine::Argument(true));
}

void TankPlayer::onDead() {
    TankAvatar::onDead();
    PropertyBindCacheMgr::Push(std::string(ProperyCacheConfig::PLAYER_IS_ALIVE), engine::Argument(false));
    // Without this the tank could start its next life still rolling.
    lastSpeed_ = 0;
    mAccTime_ = 0;
    PlayerFollowCamera::onDead();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_EFFECT_SPEED_LINE), false, false);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_PLAYER_DEAD), true);
}

void TankPlayer::onHide(bool hide) {
    TankAvatar::onHide(hide);
    PropertyBindCacheMgr::Push(std::string(ProperyCacheConfig::BATTLE_PLAYER_IS_STEALTH),
                               engine::Argument(hide));
}

void TankPlayer::onUpdateTank(const std::shared_ptr<protocol::RoomTank>& rmTank) {
    TankAvatar::onUpdateTank(rmTank);
    // The camera point exists only after the model has been built, so earlier updates do not reach
    // the camera.
    if (cameraPoint && rmTank) PlayerFollowCamera::setRotationSpeed(rmTank->turretrotation());
}

void TankPlayer::tkResetPositionFinished() {
    if (!rebornReady) PlayerFollowCamera::onReborn();
}

void TankPlayer::tnkPhysicsState(bool canControl) {
    TankAvatar::tnkPhysicsState(canControl);
    if (!canControl) {
        mAccTime_ = 0;
        lastSpeed_ = 0;
        useBack = false;
        // A last update with no turn, no drive and the rest flag set brings tracks and wheels to a
        // stop, since no further movement step will do it.
        if (chassisControl && roomTank)
            chassisControl->TrackAndWheelUpdate(0, 0, roomTank->speed(), roomTank->chassisrotation(), 0,
                                                true);
    }
    PlayerFollowCamera::setValidControl(canControl);
}

void TankPlayer::setPhysicsState(bool bChassis, bool bTurret) {
    // Chassis and turret are switched separately. The chassis flag holds back only the steering;
    // the pose is still reported.
    canControl_ = bChassis;
    if (turretControl) turretControl->setValidControl(bTurret);
}

void TankPlayer::tnkPlyFireStart() {
    if (fireHandle) fireHandle->fireRequest();
}

void TankPlayer::fsBulletReloadCallback() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_FIRE_BULLET_UPDATE), 0.0f, true);
}

// ---- the physics step

void TankPlayer::tnkPhysicsStep() {
    if (netHandle_) netHandle_->tankTest = testTank;
    // The step waits until fire control, chassis and transform exist and the tank is in battle.
    // move2 and move3 check the rest of what they need.
    if (!fireHandle || !chassisControl || !getTransform() || curTankState != TS_BATTLE) return;
    if (canControl_) {
        if (TurretController* turret = turretControl.get()) {
            const auto locks = fireHandle->getLocks();
            // The turret follows a target only when exactly one lock is held. With none or several
            // the old target is cleared.
            turret->target = locks.size() == 1 ? locks.front().target.get() : nullptr;
        }
        if (simpleOperate())
            move3();
        else
            move2();
    }
    // Runs even without control, so a pose changed by other code is reported too.
    syncMovement();
}

void TankPlayer::syncMovement() {
    const engine::Transform* trans = getTransform();
    const glm::vec3 at = trans->position();
    const float yaw = trans->eulerAngles().y;
    // Without a turret the last reported angle is used again, so the missing turret alone never
    // counts as a change.
    const float turret = turretControl
                             ? HelperGeneral::hlpRemedyAngle(turretControl->getTurretAngle(false, true))
                             : moveGate_.lastReported().turretAngle;
    const protocol::TankPose pose{at.x, at.y, at.z, yaw, turret, 0};
    if (!moveGate_.changed(pose)) return;
    moved = true;  // kept until a report goes out
    const std::int64_t now = HelperConversions::hlpGetMilliseconds();
    // moveFrequency() is in seconds: 0.1 allows one report every 100 ms. A change that comes too
    // early is not lost, because the pose keeps differing from the last reported one and a later
    // step sends it.
    if (static_cast<float>(now - lastMoveTime) < moveFrequency() * 1000.0f) return;
    if (netHandle_) netHandle_->sevRoomMoveRequest(*this);
    lastMoveTime = now;
    // The comparison pose moves on only here, when a report was due. Updating it on each step
    // would swallow slow movement.
    moveGate_.reported(pose, now);
}

float TankPlayer::turnSlowDown(float angleError, int exponent) {
    // Gives the share of drive left while turning. With exponent 1 an error of 45 degrees leaves
    // 0.5, with exponent 2 it leaves 0.75. The error is taken modulo 90, so 135 gives the same as
    // 45. An exponent of 0 would give 0 for every error, which is why Start() insists on at least
    // 1.
    const float r = std::min(1.0f, std::fmod(std::abs(angleError), 90.0f) / 90.0f);
    return std::clamp(1.0f - std::pow(r, static_cast<float>(exponent)), 0.0f, 1.0f);
}

engine::Transform* TankPlayer::mainCameraTransform() {
    // The camera is looked up once and again whenever the reference is empty. The result is null
    // while there is no main camera.
    if (!cameraTrans)
        if (engine::Camera* camera = engine::Camera::main()) cameraTrans = camera->transform();
    return cameraTrans.get();
}

void TankPlayer::moveBy(const glm::vec3& localStep) {
    // The step is in the tank's own axes, so the rotation turns a step along z into one along its
    // heading.
    engine::Transform* trans = getTransform();
    trans->setPosition(trans->position() + trans->rotation() * localStep);
}

void TankPlayer::stopIfAtRest(float h, float v) {
    // Easing toward 0 leaves a small remainder, which is cut off here once the stick is fully
    // released. Any input, however slight, keeps the speed.
    if (std::abs(lastSpeed_) >= kRestSpeed || h != 0 || v != 0) return;
    useBack = false;
    lastSpeed_ = 0;
    mAccTime_ = 0;
}

// Steering for simple operation: the chassis follows the turret's yaw, and the stick sets speed
// and direction of travel. Returns false without moving when the room record, turret or transform
// is missing.
bool TankPlayer::move3() {
    engine::Transform* trans = getTransform();
    TurretController* turret = turretControl.get();
    if (!roomTank || !turret || !trans) return false;
    const float dt = stepLength();
    const float speed = roomTank->speed(), rotation = roomTank->chassisrotation();
    const float h = InputUtils::getHorizontal(), v = InputUtils::getVertical();
    // A stick pushed into a corner has length 1.41 and is cut to 1, so diagonals are not faster.
    const float m = std::clamp(glm::length(glm::vec2(h, v)), 0.0f, 1.0f);
    glm::vec3 view(0, 0, 1);
    if (const engine::Transform* camera = mainCameraTransform()) {
        const glm::vec3 ahead = TankAvatar::ingoreY(camera->forward());
        // A camera looking straight down has no level direction; the world's forward is kept then,
        // as normalising a zero vector would give no usable result.
        if (glm::length(ahead) > 0) view = glm::normalize(ahead);
    }
    const glm::vec3 forward = trans->forward();
    float turnInput = h;
    // Pulling back past -0.3 means reverse. The sideways input is mirrored then, unless the player
    // has chosen inverted reversing.
    if (v < -0.3f) {
        useBack = true;
        mAccTime_ = 0;
        turnInput = reverseInversion() ? h : -h;
    } else {
        useBack = false;
    }
    lastH = turnInput;
    lastV = v;
    const float s = turnSign(forward, view);
    // The angle between hull and view slows the drive only at a nearly full stick; up to 0.8 it
    // counts as 0.
    const float a = m > 0.8f ? s * angleBetween(forward, view) : 0.0f;
    // Between -0.3 and 0.1 the stick only turns the camera.
    const bool cameraOnly = v > -0.3f && v < 0.1f;
    float drive = 0;
    if (!cameraOnly) {
        drive = m;
        turnToward(*trans, turret->transform()->eulerAngles().y, rotation * dt);
    }
    drive *= useBack ? -1.0f : 1.0f;
    drive *= turnSlowDown(a, player_move_rotate_speed_adapter);
    PlayerFollowCamera::simpleUpdate(turnInput, v, cameraOnly);
    // Closes a fixed share of the gap on each step. If dt * speedTest is 0.1 and the drive is 1,
    // the speed goes 0, 0.1, 0.19 and so on. The clamp keeps a long step from overshooting.
    lastSpeed_ += (drive - lastSpeed_) * std::clamp(dt * speedTest, 0.0f, 1.0f);
    if (!reverseInversion()) stopIfAtRest(h, v);
    const glm::vec3 step(0, 0, lastSpeed_ * speed * dt);
    if (tnkCanMove(lastSpeed_ < 0, step)) {
        moveBy(step);
    } else {
        // An obstacle takes all speed away, so the tank has to pick up again from 0 once the way
        // is free.
        lastSpeed_ = 0;
        mAccTime_ = 0;
    }
    if (chassisControl)
        chassisControl->TrackAndWheelUpdate(s * std::abs(a) * (useBack ? -1.0f : 1.0f), drive, speed,
                                            rotation, dt, drive == 0);
    return true;
}

// Reads the stick relative to the camera and also sets useBack, lastH and lastV, so it should be
// called once per movement step.
TankPlayer::Steer TankPlayer::steerFromCamera(float cameraYaw) {
    Steer steer;
    steer.h = InputUtils::getHorizontal();
    steer.v = InputUtils::getVertical();
    steer.m = std::clamp(glm::length(glm::vec2(steer.h, steer.v)), 0.0f, 1.0f);
    const glm::vec3 wanted = engine::Transform::fromEuler({0, cameraYaw, 0}) * glm::vec3(steer.h, 0, steer.v);
    const glm::vec3 forward = getTransform()->forward();
    // When the wanted direction lies more than 90 degrees off the nose, the tank backs up instead
    // of turning round. The tail then counts as the heading, so the error stays within 90. With
    // the camera behind the tank and the stick pulled straight back, the angle is 180, the tank
    // reverses and the error is 0.
    useBack = angleBetween(wanted, forward) > 90;
    const glm::vec3 heading = forward * (useBack ? -1.0f : 1.0f);
    lastH = steer.h;
    lastV = steer.v;
    steer.s = turnSign(heading, wanted);
    steer.error = angleBetween(heading, wanted);
    return steer;
}

// Steering relative to the camera: the hull turns toward where the stick points and drives there,
// forwards or backwards. Returns false without moving when the room record, turret or transform is
// missing.
bool TankPlayer::move2() {
    engine::Transform* trans = getTransform();
    if (!roomTank || !turretControl || !trans) return false;
    const float dt = stepLength();
    const float speed = roomTank->speed(), rotation = roomTank->chassisrotation();
    const engine::Transform* camera = mainCameraTransform();
    const Steer steer = steerFromCamera(camera ? camera->eulerAngles().y : 0.0f);
    const float h = steer.h, v = steer.v, m = steer.m, s = steer.s;
    const float a = m > 0 ? s * steer.error : 0.0f;
    mAccTime_ = 1;
    // The turn ends exactly on the wanted direction: with 3 degrees possible and 2 missing, it
    // turns 2, so the hull does not swing back and forth.
    const float turn = std::min(dt * rotation, std::abs(a));
    turnToward(*trans, trans->eulerAngles().y + (a > 0 ? turn : -turn), rotation * dt);
    const float drive = m * (useBack ? -1.0f : 1.0f) * turnSlowDown(a, player_move_rotate_speed_adapter);
    const float rate = dt * speedTest;
    // The speed changes by at most rate per step and lands exactly on drive. With a rate of 0.1,
    // going from 0 to 1 takes ten steps. This is an even ramp, unlike the easing in move3.
    if (lastSpeed_ < drive)
        lastSpeed_ = std::clamp(lastSpeed_ + std::min(drive - lastSpeed_, rate), -1.0f, 1.0f);
    else if (lastSpeed_ > drive)
        lastSpeed_ = std::clamp(lastSpeed_ - std::min(lastSpeed_ - drive, rate), -1.0f, 1.0f);
    else
        lastSpeed_ = drive;
    stopIfAtRest(h, v);
    const glm::vec3 step(0, 0, dt * speed * lastSpeed_);
    // A blocked step keeps the drive input.
    if (glm::length(step) != 0 && tnkCanMove(lastSpeed_ < 0, step)) moveBy(step);
    if (chassisControl)
        chassisControl->TrackAndWheelUpdate(s * std::abs(a) * (useBack ? -1.0f : 1.0f), lastSpeed_, speed,
                                            rotation, dt, lastSpeed_ == 0);
    return true;
}

bool TankPlayer::move22() {
    engine::Transform* trans = getTransform();
    if (!roomTank || !turretControl || !trans) return false;
    const float dt = stepLength();
    const float speed = roomTank->speed(), rotation = roomTank->chassisrotation();
    float cameraYaw = 0;
    // The follow camera's own yaw comes first; the main camera is asked only when that gives none.
    if (!PlayerFollowCamera::yaw(cameraYaw))
        if (const engine::Transform* camera = mainCameraTransform()) cameraYaw = camera->eulerAngles().y;
    const Steer steer = steerFromCamera(cameraYaw);
    const float h = steer.h, v = steer.v, m = steer.m, s = steer.s;
    const float a = m > 0.8f ? s * steer.error : 0.0f;
    const float error = std::abs(a);
    float turn = dt * rotation;
    if (turn > error) {
        // The turn is about to finish, so the build-up of turning speed starts over for the next
        // one.
        mAccTime_ = 0;
        turn = error;
    }
    // The turn rate grows from a quarter to full by 0.5 per second, which takes 1.5 seconds. After
    // a reset to 0 the clamp lifts it straight to 0.25.
    mAccTime_ = std::clamp(mAccTime_ + 0.5f * dt, 0.25f, 1.0f);
    turnToward(*trans, trans->eulerAngles().y + (a > 0 ? turn : -turn), mAccTime_ * rotation * dt);
    // Drive falls along a curve as the error grows: full at 0 degrees, 0.162 - 0.702 + 1 = 0.46 at
    // 90.
    float drive = (0.00002f * error * error - 0.0078f * error + 1) * m * (useBack ? -1.0f : 1.0f);
    // Checked above 36 degrees, but the factor drops below 1 only past 54. At 90 it is 1 - (0.5 -
    // 0.3) = 0.8, which turns 0.46 into 0.368.
    if (error / 180 > 0.2f) drive *= std::max(0.2f, std::min(1.0f, 1 - (error / 180 - 0.3f)));
    lastSpeed_ += (drive - lastSpeed_) * std::clamp(dt * speedTest, 0.0f, 1.0f);
    stopIfAtRest(h, v);
    const glm::vec3 step(0, 0, dt * lastSpeed_ * speed);
    if (tnkCanMove(lastSpeed_ < 0, step)) moveBy(step);
    if (chassisControl)
        chassisControl->TrackAndWheelUpdate(s * error * (useBack ? -1.0f : 1.0f), drive, speed, rotation, dt,
                                            drive == 0);
    return true;
}

bool TankPlayer::tnkCanMove(bool isBackMove, const glm::vec3& step) {
    // The step is in the tank's own axes; the probes look in the world.
    const glm::vec3 worldStep = mTrans ? mTrans->rotation() * step : step;
    return probesClear({leftTrackRayCaster.get(), midTrackRayCaster.get(), rightTrackRayCaster.get()},
                       worldStep, bodySize, isBackMove);
}

bool TankPlayer::probesClear(std::initializer_list<const engine::Transform*> probes,
                             const glm::vec3& worldStep, float reach, bool backwards) {
    // A missing probe counts as blocked, so the tank cannot drive before tnkEquipPaperdollUpdate
    // has created all three.
    for (const engine::Transform* probe : probes)
        if (!probe) return false;
    for (const engine::Transform* probe : probes) {
        const glm::vec3 from = probe->position();
        // Each ray covers the step plus the reach ahead, or behind when backing. A step of 0.1
        // with a reach of 0.3 looks 0.4 far.
        const glm::vec3 to = from + worldStep + probe->forward() * (reach * (backwards ? -1.0f : 1.0f));
        const glm::vec3 along = to - from;
        const float distance = glm::length(along);
        // Written this way round it also catches NaN, and it prevents the division by zero below.
        if (!(distance > 0)) continue;
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
                 from, along / distance, distance, engine::Physics::DefaultRaycastLayers,
                 engine::QueryTriggerInteraction::Ignore)) {
            if (!hit.collider || hit.collider->isTrigger) continue;
            // The rays start inside the tank and may meet its own colliders first. Hence all hits
            // are examined and the tank's own are passed over, rather than stopping at the
            // nearest.
            if (!onPlayerTank(*hit.collider->gameObject())) return false;
        }
    }
    return true;
}

// ---- the model

void TankPlayer::tnkEquipPaperdollUpdate() {
    // Runs again whenever the model is updated, so camera point and probes are created only where
    // they do not exist yet, while layer, sizes and callbacks are set anew.
    TankAvatar::tnkEquipPaperdollUpdate();
    engine::GameObject* chassis = paperdollHandle ? paperdollHandle->spdGetModel(kChassisPart) : nullptr;
    engine::GameObject* turret = paperdollHandle ? paperdollHandle->spdGetModel(kTurretPart) : nullptr;
    if (!cameraPoint && mTrans) {
        auto* point = engine::GameObject::Create("CameraPoint");
        point->transform()->SetParent(mTrans, false);
        const engine::Transform* base = chassisControl ? chassisControl->GetTurretBasePoint() : nullptr;
        const glm::vec3 at = base ? base->position() : mTrans->position();
        // Placed over the turret's base but at a fixed 0.5 above the tank's root, so the height
        // does not depend on the model.
        point->transform()->setPosition({at.x, mTrans->position().y + 0.5f, at.z});
        cameraPoint = point;
    }
    PlayerFollowCamera::ensure();
    // The callback holds a bare pointer to this tank, so the fire control must not call it once
    // the tank is gone.
    if (fireHandle) fireHandle->setReloadCallback([this] { fsBulletReloadCallback(); });
    if (chassis) chassis->setLayer(ClientConfig::LAYER_PLAYER);
    if (turretControl) turretControl->turretSetOperateType(TurretController::OT_CAMERA);
    if (chassis) {
        glm::vec3 size(0);
        if (const auto* box = chassis->GetComponentInChildren<engine::BoxCollider>(true)) size = box->size();
        // How far the probes look beyond the step: 0.075 of the box length, so 0.3 for a box 4
        // long. Without a box it is 0 and only the step itself is probed.
        bodySize = size.z * 0.075f;
        const float y0 = size.y * 0.125f;
        const auto probe = [&](engine::Ref<engine::Transform>& slot, const char* name, float x) {
            if (slot) return;
            auto* object = engine::GameObject::Create(name);
            object->transform()->SetParent(chassis->transform(), false);
            object->transform()->setLocalPosition({x, y0, 0});
            slot = object->transform();
        };
        // The outer probes sit 0.2 inside the sides. For a box 2 wide they stand at -0.8 and 0.8.
        probe(leftTrackRayCaster, "leftTrackRay", -size.x / 2 + 0.2f);
        probe(midTrackRayCaster, "midTrackRay", 0);
        probe(rightTrackRayCaster, "rightTrackRay", size.x / 2 - 0.2f);
    }
    if (turret && chassisControl && fireHandle && lockPoint) {
        // With a single barrel the lock point sits at its muzzle; with several there is no one
        // muzzle to choose, so the turret's position serves.
        const auto& points = fireHandle->firePoints;
        lockPoint->setPosition(points.size() == 1 && points.front() ? points.front()->position()
                                                                    : turret->transform()->position());
        fireHandle->lockActive(lockPoint.get(), false);
    }
    if (MiniMap* map = MiniMap::instance()) map->msgMiniCreate(this);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), true);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_EQUIPLVUP_REDOPOINT), false);
    // The camera is set up afresh only after a rebirth, so a model update in the middle of battle
    // leaves the view alone. The test must stay ahead of the state change below.
    if (curTankState == TS_REBORN && cameraPoint) {
        cameraPoint->transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
        PlayerFollowCamera::init(cameraPoint.get(), roomTank ? roomTank->turretrotation() : 0.0f);
    }
    curTankState = TS_BATTLE;
}

// ---- feedback

void TankPlayer::msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage,
                           std::int32_t curHp, bool critical) {
    TankAvatar::msgDamage(tankId, sourceId, damage, curHp, critical);
    // Only real damage to this tank shakes the camera or vibrates.
    if (damage == 0 || !roomTank || tankId != roomTank->id() || !PlayerFollowCamera::exists()) return;
    PlayerFollowCamera::hitShake();
    if (isNeedVibrate) engine::Vibration::Vibrate();
}

void TankPlayer::fsFireReadyCallback() {
    TankAvatar::fsFireReadyCallback();
    // Without a follow camera neither the shake nor the reload sound follows, and weapons that
    // fill up by themselves have neither.
    if (!PlayerFollowCamera::exists() || !fireHandle || fireHandle->autoFillBullet) return;
    PlayerFollowCamera::fireShake();
    if (!fireHandle->reloadAudioClip.empty()) StartCoroutine(reloadSound(fireHandle->reloadAudioClip));
}

// The name is taken by value because the coroutine goes on after its caller has returned.
engine::Routine TankPlayer::reloadSound(std::string clipName) {
    co_await engine::WaitForSeconds{0.2};
    auto clip = AudioManager::shippedClips(gameObject()->engine()).clip(clipName);
    if (!clip) co_return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_PLAY), std::string("UI"), std::move(clip), false,
                         false, false, false);
}

void TankPlayer::msgBattleKill(RMKillMsg kill) {
    TankAvatar::msgBattleKill(kill);
    const std::int64_t own = roomTank ? roomTank->id() : 0;
    const bool killedMe = kill.killedId == own;
    if (killedMe) {
        tnkPhysicsState(false);
        playUiSound("sound_battle", "room_vehicle_destroy");
        lastKillerId = kill.killerId;
    }
    // Follows the chain of killers. If tank 2 kills the player, lastKillerId becomes 2; when tank
    // 3 later kills tank 2, it becomes 3 and the camera moves on. Other kills end here.
    if (kill.killedId == lastKillerId) {
        lastKillerId = kill.killerId;  // the camera moves on to whoever killed the killer
    } else if (!killedMe) {
        return;
    }
    if (!PlayerFollowCamera::exists()) return;
    EntityManager* registry = EntityManager::instance();
    auto* killer = dynamic_cast<TankAvatar*>(registry ? registry->getEntity(lastKillerId) : nullptr);
    // With the killer gone, dead or an npc there is nothing to watch, and the camera stays where
    // it is.
    if (!killer || killer->isDead || killer->chrGetType() == "npc") return;
    bool useUpdate = false;
    if (killer->chrGetType() == "aitank") {
        const RoomCaster* room = RoomCaster::instance;
        const auto member = room ? room->rmGetMember(lastKillerId) : nullptr;
        // For a computer tank the flag is set when the room lists no such member or when this
        // user's client controls it. For other killers it stays false.
        useUpdate = !member || member->controlby() == loggedInUserId();
    }
    // Drops a switch still waiting, so that of two quick kills only the later one moves the
    // camera.
    StopCoroutine(waitViewHandle);
    waitViewHandle = StartCoroutine(WaitChangeView(killer->previewPoint.get(), useUpdate));
}

engine::Routine TankPlayer::WaitChangeView(engine::Transform* target, bool useUpdate) {
    // The killer may disappear during the half second, so a Ref is held across the wait instead of
    // the bare pointer.
    engine::Ref<engine::Transform> view(target);
    co_await engine::WaitForSeconds{0.5};
    PlayerFollowCamera::preView(view.get(), useUpdate);
    // lastKillerId is read after the wait and so carries its value at that moment.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHANGE_CAMERA_VIEW), lastKillerId, false);
}

void TankPlayer::describe(engine::TypeBuilder<TankPlayer>& t) {
    t.inherit<TankAvatar>()
        .field("testTank", &TankPlayer::testTank)
        .field("leftTrackRayCaster", &TankPlayer::leftTrackRayCaster)
        .field("midTrackRayCaster", &TankPlayer::midTrackRayCaster)
        .field("rightTrackRayCaster", &TankPlayer::rightTrackRayCaster)
        .method("tnkPlyFireStart", &TankPlayer::tnkPlyFireStart)
        .method("fsBulletReloadCallback", &TankPlayer::fsBulletReloadCallback);
}

}  // namespace game
