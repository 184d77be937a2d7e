/*
 * Drives a tank model directly from the input axes, with camera, turret and tracks following.
 * `Start` finds the model's parts, creates the points that are missing and sets `ready_` last;
 * until then `FixedUpdate` does nothing. Each fixed step, `move3` reads the stick, turns the body
 * towards the turret's heading, eases the speed and moves only if the track rays are clear.
 * `lastSpeed_` carries the eased speed from step to step, negative when rolling backwards.
 */
#include "battle/flow/MoveForArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/bullets/BulletMath.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "battle/tanks/entity/TurretController.h"
#include "core/InputUtils.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "resources/AudioManager.h"
#include "resources/TankLoader.h"

namespace game {
namespace {

// Below this the stick only turns the turret and the camera; further back it reverses.
constexpr float kReverseBelow = -0.4f;
// Between `kReverseBelow` and this the tank gets no drive: a stick at 0.05 only turns the turret
// and camera.
constexpr float kDriveFrom = 0.1f;
// Stick deflection, 0 to 1, above which a steering angle is passed to the tracks; up to it the
// angle is 0.
constexpr float kSteerFrom = 0.8f;
// Easing only approaches zero, so once the stick is released a speed below this is set to exactly
// 0.
constexpr float kRestSpeed = 0.01f;

using bullet_math::angleBetween;

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // `abs` is needed because a quaternion and its negative are the same rotation, and `min` keeps
    // rounding from handing `acos` a value above 1, which would give NaN.
    const float angle = glm::degrees(std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * 2.0f);
    // Also covers equal rotations, where the division below would be by zero. With 90 degrees to
    // go and 3 allowed, the slerp covers 3 / 90 of the way.
    if (angle <= maxDegrees) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

// A child of `parent` that keeps its local values, placed at `local`.
engine::Transform* pointUnder(engine::Transform* parent, const char* name, const glm::vec3& local) {
    auto* point = engine::GameObject::Create(name);
    point->transform()->SetParent(parent, false);
    point->transform()->setLocalPosition(local);
    return point->transform();
}

}  // namespace

void MoveForArt::Awake() {
    // The preview runs without the start-up chain, so it brings what the tank's parts load and play with.
    if (!GetComponent<TankLoader>()) gameObject()->AddComponent<TankLoader>();
    if (!GetComponent<AudioManager>()) gameObject()->AddComponent<AudioManager>();
}

void MoveForArt::Start() {
    mTrans = transform();
    turretControl = GetComponentInChildren<TurretController>(true);
    chassisControl = GetComponentInChildren<ChassisController>(true);
    const auto* box =
        chassisControl ? chassisControl->GetComponentInChildren<engine::BoxCollider>(true) : nullptr;
    if (!turretControl || !chassisControl || !box) {
        const char* missing = !turretControl    ? "turret controller"
                              : !chassisControl ? "chassis controller"
                                                : "box collider under its chassis";
        engine::Debug::LogError("MoveForArt on '" + name() + "': the model has no " + missing +
                                "; it stays still");
        return;
    }

    if (!CameraSmoothFollow::instance)
        if (engine::Camera* camera = engine::Camera::main())
            camera->gameObject()->AddComponent<CameraSmoothFollow>();
    if (!cameraPoint) {
        const engine::Transform* base = chassisControl->GetTurretBasePoint();
        const glm::vec3 at = base ? base->position() : mTrans->position();
        engine::Transform* point = pointUnder(mTrans, "CameraPoint", glm::vec3(0.0f));
        // Sits over the turret base but takes its height from the body: a base at (2, 3, 4) and a
        // body height of 1 give (2, 1.5, 4). As a child of the body it moves along with it.
        point->setPosition({at.x, mTrans->position().y + 0.5f, at.z});
        cameraPoint = point->gameObject();
    }
    // Read afresh, since the component may only just have been added; without a main camera it can
    // still be null.
    if (CameraSmoothFollow* follow = CameraSmoothFollow::instance) {
        follow->csfInit(cameraPoint.get(), turretRoateSpeed);
        follow->setValidControl(true);
    }
    turretControl->turretSetFollow(cameraPoint->transform());

    engine::Transform* chassis = chassisControl->transform();
    // `move3` sets the position itself, so physics forces must not move the chassis as well.
    if (auto* body = chassisControl->GetComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    const glm::vec3 size = box->size();
    bodySize = size.z * 0.065f;
    // The rays start 0.2 inside the box's sides, at an eighth of its height: a box 3 wide and 1.6
    // high gives x of -1.3 and 1.3 at height 0.2. Points that are already assigned are kept.
    const float rayHeight = size.y * 0.125f;
    if (!leftTrackRayCaster)
        leftTrackRayCaster = pointUnder(chassis, "leftTrackRay", {-0.5f * size.x + 0.2f, rayHeight, 0});
    if (!rightTrackRayCaster)
        rightTrackRayCaster = pointUnder(chassis, "rightTrackRay", {0.5f * size.x - 0.2f, rayHeight, 0});

    turretControl->rotateSpeed = turretRoateSpeed;
    turretControl->turretInit(mTrans->rotation());
    turretControl->turretSetOperateType(TurretController::OT_CAMERA);
    turretControl->setValidControl(true);
    ready_ = true;
}

void MoveForArt::FixedUpdate() {
    if (ready_) move3();
}

bool MoveForArt::move3() {
    engine::Transform* turret = turretControl ? turretControl->transform() : nullptr;
    engine::Transform* chassis = chassisControl ? chassisControl->transform() : nullptr;
    if (!turret || !chassis || !mTrans) return false;
    const float dt = static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
    float h = InputUtils::getHorizontal();
    const float v = InputUtils::getVertical();
    const glm::vec2 stick(h, v);
    float drive = std::clamp(glm::length(stick), 0.0f, 1.0f);

    const glm::vec3 forward = chassis->forward();
    glm::vec3 view = forward;
    if (const engine::Camera* camera = engine::Camera::main()) {
        glm::vec3 ahead = camera->transform()->forward();
        ahead.y = 0;
        // A camera looking straight down leaves no horizontal part; normalising that would give
        // NaN, so the chassis's own heading stays in use.
        if (glm::length(ahead) > 0) view = glm::normalize(ahead);
    }
    useBack = v < kReverseBelow;
    // Mirrored for the camera and `lastH` only; `stick` was taken before, so drive and lean use
    // the raw input.
    if (useBack) h = -h;
    lastH = h;
    lastV = v;
    const float steer = drive > kSteerFrom
                            ? angleBetween(forward, view) * (glm::cross(forward, view).y < 0 ? -1.0f : 1.0f)
                            : 0;

    const bool onlyTurret = v > kReverseBelow && v < kDriveFrom;
    if (onlyTurret) {
        drive = 0;
    } else {
        const glm::vec3 body = mTrans->eulerAngles();
        // The body takes on the turret's yaw and keeps its own pitch and roll. The turn is limited
        // per step: a `chassisRotateSpeed` of 60 at 0.02 s allows 1.2 degrees.
        const glm::quat wanted = engine::Transform::fromEuler({body.x, turret->eulerAngles().y, body.z});
        mTrans->setRotation(rotateTowards(mTrans->rotation(), wanted, chassisRotateSpeed * dt));
    }
    if (useBack) drive = -drive;
    // The further the stick leans off straight ahead (straight back when reversing), the slower.
    const float lean =
        std::clamp(angleBetween(glm::vec3(stick, 0), glm::vec3(0, useBack ? -1 : 1, 0)) / 90.0f, 0.0f, 1.0f);
    // A lean of up to 0.2 costs nothing. A diagonal stick at 45 degrees has a lean of 0.5 and
    // keeps 0.7 of the drive; the factor does not fall below 0.2.
    if (lean > 0.2f) drive *= std::max(0.2f, std::min(1.0f, 1.0f - (lean - 0.2f)));
    if (CameraSmoothFollow* follow = CameraSmoothFollow::instance) follow->cfsSimpleUpdate(h, v, onlyTurret);

    // Closes a share of the gap per step: with a share of 0.1 and full drive the speed goes 0,
    // 0.1, 0.19. The clamp to 1 prevents overshooting on a long step.
    lastSpeed_ += (drive - lastSpeed_) * std::clamp(dt * speedTest, 0.0f, 1.0f);
    if (std::abs(lastSpeed_) < kRestSpeed && stick == glm::vec2(0)) {
        useBack = false;
        lastSpeed_ = 0;
    }
    const glm::vec3 step(0, 0, lastSpeed_ * moveSpeed * dt);
    // The direction comes from the eased speed, not the stick: at 0.5 with a target of -1 and a
    // share of 0.1 the speed is 0.35, still forward. A blocked step skips the track update too.
    if (!tnkCanMove(lastSpeed_ < 0, step)) return true;
    mTrans->setPosition(mTrans->position() + chassis->rotation() * step);
    chassisControl->TrackAndWheelUpdate(useBack ? -steer : steer, lastSpeed_, moveSpeed, chassisRotateSpeed,
                                        dt, v == 0);
    return true;
}

// Relies on the ray points and `bodySize` prepared in `Start`.
bool MoveForArt::tnkCanMove(bool isBackMove, const glm::vec3& step) {
    // The step is in the chassis's axes; the rays look in the world.
    const glm::vec3 worldStep = chassisControl ? chassisControl->transform()->rotation() * step : step;
    return TankPlayer::probesClear({leftTrackRayCaster.get(), rightTrackRayCaster.get()}, worldStep, bodySize,
                                   isBackMove);
}

}  // namespace game
