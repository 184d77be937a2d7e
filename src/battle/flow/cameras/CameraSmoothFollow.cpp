#include "battle/flow/cameras/CameraSmoothFollow.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <glm/gtc/constants.hpp>

#include "battle/flow/cameras/CameraController.h"
#include "core/ClientConfig.h"
#include "core/HelperConversions.h"
#include "core/InputUtils.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraView.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {

namespace {

constexpr float kMinStepAngle = 0.01f;
// The ray covers at least the camera's whole way back from the point: a scene that sets the camera
// further back than the default keeps it on the near side of a wall all the same.
constexpr float kObstacleRayLength = 1.0f;
// Far enough to start a ray outside any tank's body.
constexpr float kBodyReach = 50.0f;
// How far in front of a wall a watching camera stops.
constexpr float kWallGap = 0.1f;
constexpr float kDragSpeedFactor = 102.0f;
constexpr float kScopeSpeedFactor = 0.3f;
constexpr int kTuningCount = 10;

float fixedDelta() {
    return static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
}

bool simpleOperate() {
    return Services::current().get<RoomFlow>().isSimpleOperate();
}

// Sets a world rotation: a root's is its local one, set without the parent's maths (and without the
// value going through memory on its way in).
void placeRotation(engine::Transform& t, const glm::quat& q) {
    if (t.parent())
        t.setRotation(q);
    else
        t.setLocalRotation(q);
}

// `yaw * q` for a turn about the up axis, (w, 0, y, 0): the product without the terms its zeros add
// nothing to.
glm::quat afterYaw(const glm::quat& yaw, const glm::quat& q) {
    return {yaw.w * q.w - yaw.y * q.y, yaw.w * q.x + yaw.y * q.z, yaw.w * q.y + yaw.y * q.w,
            yaw.w * q.z - yaw.y * q.x};
}

// The rotation's forward axis (q * (0, 0, 1)), worked out without the terms of the vector's zeros.
glm::vec3 forwardOf(const glm::quat& q) {
    return {(q.y * q.w + q.x * q.z) * 2.0f, (q.z * q.y - q.x * q.w) * 2.0f,
            1.0f - (q.x * q.x + q.y * q.y) * 2.0f};
}

}  // namespace

CameraSmoothFollow::CameraSmoothFollow() {
    instance = this;
    readTuning();
}

CameraSmoothFollow::~CameraSmoothFollow() {
    if (instance == this) instance = nullptr;
}

void CameraSmoothFollow::Awake() {
    instance = this;
    normalHeight_ = cameraHeight;  // as the scene sets it for its tanks' size
}

void CameraSmoothFollow::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CameraSmoothFollow::readTuning() {
    // In the array's order; it differs from the field order at 2/3 and 5/6.
    float* const slots[kTuningCount] = {&simpleAccAdaptorS0,       &simpleMinSpeedS0, &simpleMinHorizontalS1,
                                        &simpleAccAdaptorS1,       &simpleMinSpeedS1, &simpleMinHorizontalS2,
                                        &simpleAccAdaptorS2,       &simpleMinSpeedS2, &simpleAccAdaptorS3,
                                        &dampRotationSpeedAdapator};
    std::string problem;
    try {
        const auto config = DataAccessor::instance().configGetData();
        if (!config) {
            problem = "no config table";
        } else {
            const auto values =
                HelperConversions::hlpGetFloatArrayFromJson(config->dtcGetTurretSimpleRotationAccParam());
            const int count = values ? static_cast<int>(values->size()) : 0;
            for (int i = 0; i < std::min(count, kTuningCount); ++i) *slots[i] = (*values)[i];
            if (count < kTuningCount) problem = "only " + std::to_string(count) + " of 10 numbers";
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem.empty())
        engine::Debug::LogWarning("follow camera: tank.turret.simplerotation.param: " + problem +
                                  "; the rest keep their defaults");
}

engine::Transform* CameraSmoothFollow::cameraTrans() {
    if (!cameraTrans_) {
        if (engine::Camera* camera = engine::Camera::main()) cameraTrans_ = camera->transform();
    }
    return cameraTrans_.get();
}

void CameraSmoothFollow::FixedUpdate() {
    followStep(fixedDelta());
}

float CameraSmoothFollow::decayedSpeed() {
    if (InputUtils::getHorizontal() != 0.0f && simpleOperate()) return curRotationSpeed;
    curRotationSpeed = curRotationSpeed > 0.0f
                           ? std::max(0.0f, curRotationSpeed - curRotationSpeed * dampRotationSpeedAdapator)
                           : 0.0f;
    return curRotationSpeed;
}

const glm::quat& CameraSmoothFollow::yawTurn(float degrees) {
    if (degrees != turnDegrees_) {
        turnDegrees_ = degrees;
        turn_ = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    return turn_;
}

const glm::quat& CameraSmoothFollow::viewOffset() {
    if (cameraRotateOffset != offsetDegrees_) {
        offsetDegrees_ = cameraRotateOffset;
        offset_ = engine::Transform::fromEuler(cameraRotateOffset);
    }
    return offset_;
}

namespace {

// The bearing where a look at the point is near the vertical or on it (see bearingOf).
[[gnu::noinline]] glm::quat steepBearing(const glm::vec3& toPoint, float whole,
                                         const engine::Transform& cam) {
    // Straight above or below the point a look at it takes the world's forward as up: it faces the
    // world's forward looking down and its back looking up.
    if (whole >= 1e-12f)
        return toPoint.y < 0.0f ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::quat(0.0f, 0.0f, 1.0f, 0.0f);
    // On the point a look turns nothing: the yaw stays.
    const float yaw = engine::Transform::toEulerYaw(cam.rotation());
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

// Kept inline in the follow step, whose end waits on these square roots (and they on the camera's new
// place); the steep cases are out of its way.
[[gnu::always_inline]] inline glm::quat CameraSmoothFollow::bearingOf(const glm::vec3& toPoint,
                                                                      const engine::Transform& cam) {
    const float level = toPoint.x * toPoint.x + toPoint.z * toPoint.z;
    const float whole = level + toPoint.y * toPoint.y;
    // A look at the point keeps its right axis level, so its yaw is the bearing of the point, down to
    // a millionth off the vertical.
    if (level > 1e-12f * whole) [[likely]] {
        // The cosine and sine of half the bearing are in proportion to (h + z, x), and (for a bearing
        // of the sign of x) to (x, h - z): each taken where it adds without cancelling.
        const float x = toPoint.x, z = toPoint.z, h = std::sqrt(level);
        if (z >= 0.0f) {
            const float a = h + z, scale = 1.0f / std::sqrt(a * a + x * x);
            return {a * scale, 0.0f, x * scale, 0.0f};
        }
        const float b = h - z, scale = std::copysign(1.0f / std::sqrt(x * x + b * b), x);
        return {x * scale, 0.0f, b * scale, 0.0f};
    }
    return steepBearing(toPoint, whole, cam);
}

void CameraSmoothFollow::followStep(float dt) {
    engine::GameObject* point = CameraPoint.get();
    if (!hasInit || !point || previewTarget) return;
    engine::Transform& pt = *point->transform();

    if (rotationSpeed != 0.0f) {
        float angle = decayedSpeed() * (bLeftRotate ? -1.0f : 1.0f) * dt;
        if (std::abs(angle) < kMinStepAngle) angle = 0.0f;
        // A turn about the world's up axis (as Rotate(0, angle, 0) in world space, without its Euler
        // maths).
        if (angle != 0.0f)
            lastQuaternion = engine::Transform::unitRotation(afterYaw(yawTurn(angle), lastQuaternion));
    }
    placeRotation(pt, lastQuaternion);

    engine::Transform* cam = cameraTrans();
    if (!cam) return;
    const glm::vec3 pointPos = pt.position();
    const glm::vec3 forward = forwardOf(pt.rotation());
    glm::vec3 target = pointPos - forward * cameraDistance + glm::vec3(0.0f, cameraHeight, 0.0f);
    if (engine::Physics::Raycast(pointPos, -forward, tmpHit, std::max(kObstacleRayLength, cameraDistance),
                                 ClientConfig::LAYER_MASK_CAMERA)) {
        target.x = tmpHit.point.x;
        target.z = tmpHit.point.z;
    }
    const float t = std::clamp(speed * dt, 0.0f, 1.0f);
    cam->setPosition(glm::mix(cam->position(), target, t));
    // Only the yaw of a look at the point is kept, then the view's own offset turns (Euler angles of the
    // offset over the yaw: a turn about the up axis by the yaw first).
    placeRotation(*cam, afterYaw(bearingOf(pointPos - cam->position(), *cam), viewOffset()));
}

void CameraSmoothFollow::placeBehindPoint() {
    engine::GameObject* point = CameraPoint.get();
    engine::Transform* cam = cameraTrans();
    if (!point || !cam) return;
    const engine::Transform& pt = *point->transform();
    cam->setPosition(pt.position() - pt.forward() * cameraDistance + glm::vec3(0.0f, cameraHeight, 0.0f));
}

void CameraSmoothFollow::csfInit(engine::GameObject* _CameraPoint, float _rotationSpeed) {
    previewTarget.reset();
    CameraPoint = _CameraPoint;
    if (_CameraPoint) lastQuaternion = _CameraPoint->transform()->rotation();
    placeBehindPoint();
    if (engine::Transform* cam = cameraTrans(); cam && _CameraPoint)
        cam->LookAt(_CameraPoint->transform()->position());
    rotationSpeed = _rotationSpeed;
    bLeftRotate = false;
    hasInit = true;
    // Screenshots of the battle show what this camera sees, where the plates over the tanks are placed.
    if (gameObject()) engine::CameraView::of(gameObject()->engine()).setCamera(engine::Camera::main());
}

void CameraSmoothFollow::csfUpdate(bool _bRotate, float hDelta) {
    if (!_bRotate || !canControl) {
        accTime = 0.0f;
        curRotationSpeed = 0.0f;
    } else if (hDelta == 0.0f) {
        curRotationSpeed = 0.0f;
        accTime = 0.0f;
    } else {
        accSpeed = std::abs(hDelta) * accSensitivity * kDragSpeedFactor;
        if ((hDelta < 0.0f) != bLeftRotate) {
            bLeftRotate = hDelta < 0.0f;
            accTime = 0.0f;
        }
        curRotationSpeed = curScope ? accSpeed * kScopeSpeedFactor : accSpeed;
    }
}

void CameraSmoothFollow::cfsSimpleUpdate(float horizontal, float vertical, bool /*onlyRotateTurret*/) {
    if (!CameraPoint || !canControl || rotationSpeed == 0.0f) {
        curRotationSpeed = 0.0f;
        return;
    }
    if (horizontal == 0.0f) {
        accTime = 0.0f;  // the follow step's decay slows the turn down
        return;
    }
    if ((horizontal < 0.0f) != bLeftRotate) {
        bLeftRotate = horizontal < 0.0f;
        accTime = 0.0f;
    }
    const float dt = fixedDelta();
    const float h = std::abs(horizontal);
    float v = 0.0f;
    if (vertical > -0.4f && vertical < 0.1f) {
        accTime += dt;
        v = simpleMinSpeedS0 +
            h * std::min(1.0f, simpleAccAdaptorS0 * accTime * accTime) * (rotationSpeed - simpleMinSpeedS1);
    } else if (h < simpleMinHorizontalS1) {
        accTime += simpleAccAdaptorS1 * dt;
        v = std::min(simpleMinSpeedS1, h * std::min(1.0f, accTime) * rotationSpeed);
    } else if (h < simpleMinHorizontalS2) {
        accTime += simpleAccAdaptorS2 * dt;
        v = std::min(simpleMinSpeedS2, h * std::min(1.0f, accTime) * rotationSpeed);
    } else {
        accTime += simpleAccAdaptorS3 * dt;
        v = h * std::min(1.0f, accTime) * rotationSpeed;
    }
    curRotationSpeed = curScope ? v * kScopeSpeedFactor : v;
}

void CameraSmoothFollow::setValidControl(bool isControl) {
    canControl = isControl;
    if (!isControl) curRotationSpeed = 0.0f;
}

bool CameraSmoothFollow::csfSwitchScope(bool IsOpenScope) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !cameraTrans()) return false;
    curScope = IsOpenScope;
    if (curScope) {
        camera->cullingMask = ClientConfig::LAYER_MASK_BATTLE_CAMERA_SCOPE;
        cameraRotateOffset = glm::vec3(1.5f, 0.0f, 0.0f);
        cameraHeight = -0.1f;
        placeBehindPoint();
        camera->fieldOfView = 15.0f;
    } else {
        cameraRotateOffset = glm::vec3(10.0f, 0.0f, 0.0f);
        cameraHeight = normalHeight_;
        camera->cullingMask = ClientConfig::LAYER_MASK_BATTLE_CAMERA;
        placeBehindPoint();
        camera->fieldOfView = 60.0f;
    }
    return curScope;
}

glm::vec3 CameraSmoothFollow::previewPosition(const engine::Transform& view) {
    const glm::vec3 at = view.position();
    const engine::Transform* body = view.parent();
    if (!body) return at;
    // A tank's view point sits close over its hull, where a larger tank than it was placed for holds it
    // inside: the camera then backs away along its look until it is out of the body by its follow
    // distance (as far as it stands behind the own turret), stopping short of a wall as the follow
    // step does.
    const glm::vec3 look = view.forward();
    float inside = 0.0f;  // how far back along the look the body reaches from the view point
    for (const engine::Collider* shape : body->gameObject()->GetComponentsInChildren<engine::Collider>()) {
        if (shape->isTrigger || !shape->inWorld()) continue;
        // A point inside a convex shape: rays from far behind it and from far ahead both meet the shape
        // before they reach the point.
        engine::RaycastHit fromBehind, fromAhead;
        if (shape->Raycast({at - look * kBodyReach, look}, fromBehind, kBodyReach) &&
            shape->Raycast({at + look * kBodyReach, -look}, fromAhead, kBodyReach))
            inside = std::max(inside, kBodyReach - fromBehind.distance);
    }
    if (inside == 0.0f) return at;
    float back = inside + cameraDistance;
    if (engine::Physics::Raycast(at, -look, tmpHit, back, ClientConfig::LAYER_MASK_CAMERA))
        back = std::max(0.0f, tmpHit.distance - kWallGap);
    return at - look * back;
}

void CameraSmoothFollow::showView(const engine::Transform& view) {
    if (engine::Transform* cam = cameraTrans()) {
        cam->setPosition(previewPosition(view));
        cam->setRotation(view.rotation());
    }
}

void CameraSmoothFollow::csfPreView(engine::GameObject* _previewTarget, bool useUpdateFollow) {
    if (!_previewTarget) return;
    previewTarget = _previewTarget;
    previewByUpdate = useUpdateFollow;
    showView(*_previewTarget->transform());
    if (!previewHandle || previewHandle.isDone()) previewHandle = StartCoroutine(previewRoutine());
}

engine::Routine CameraSmoothFollow::previewRoutine() {
    while (true) {
        engine::GameObject* target = previewTarget.get();
        if (!target) break;
        showView(*target->transform());
        if (previewByUpdate)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitForFixedUpdate{};
    }
    previewHandle = engine::RoutineHandle();
}

void CameraSmoothFollow::OnDead() {
    accTime = 0.0f;
    curRotationSpeed = 0.0f;
    CameraPoint.reset();
}

void CameraSmoothFollow::OnReborn() {
    Reset();
}

void CameraSmoothFollow::Reset() {
    if (engine::GameObject* point = CameraPoint.get()) lastQuaternion = point->transform()->rotation();
}

void CameraSmoothFollow::onClean() {
    previewTarget.reset();
    CameraPoint.reset();
}

void CameraSmoothFollow::cmcFireShake() {
    shakeScaler_ = 0.005f;
    shakeCount = 3;
    isShake_ = true;
}

void CameraSmoothFollow::cmcHitShake() {
    shakeScaler_ = 0.01f;
    shakeCount = 0;
    isShake_ = true;
}

void CameraSmoothFollow::OffsetCameraObliqueness(float x, float y) {
    CameraController::OffsetCameraObliqueness(x, y);
}

glm::vec3 CameraSmoothFollow::GetEuler() const {
    if (engine::Camera* camera = engine::Camera::main()) return camera->transform()->eulerAngles();
    return glm::vec3(0.0f);
}

}  // namespace game
