#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"
#include "services/room_team/RoomTeamServices.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The battle camera of the player's own tank. It sits on the main camera's object and keeps the camera
// behind and a little above a follow point that the tank places over its turret base. The camera owns
// the point's world rotation: drags on the battle screen (or the move stick in the simple scheme) turn
// it, and the turret follows the camera's yaw. It also offers the zoomed scope view and can show
// another object's view point instead of following (the killer's view after the own tank died).
// Angles in degrees, speeds in degrees per second.
class CameraSmoothFollow : public engine::Component {
public:
    // The follow camera created last; cleared when it is destroyed.
    static inline CameraSmoothFollow* instance = nullptr;

    float speed = 15.0f;
    float cameraDistance = 0.93f;
    float cameraHeight = 0.1f;
    glm::vec3 cameraRotateOffset{10.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> CameraPoint;
    float rotationSpeed = 1.0f;
    bool bLeftRotate = false;
    bool hasInit = false;
    glm::quat lastQuaternion{1.0f, 0.0f, 0.0f, 0.0f};

    // Tuning of the simple scheme and of the speed decay ("tank.turret.simplerotation.param").
    float simpleAccAdaptorS0 = 0.5f;
    float simpleMinSpeedS0 = 10.0f;
    float simpleAccAdaptorS1 = 0.3f;
    float simpleMinHorizontalS1 = 0.3f;
    float simpleMinSpeedS1 = 5.0f;
    float simpleAccAdaptorS2 = 0.5f;
    float simpleMinHorizontalS2 = 0.7f;
    float simpleMinSpeedS2 = 30.0f;
    float simpleAccAdaptorS3 = 0.5f;
    float dampRotationSpeedAdapator = 0.5f;

    bool canControl = true;
    engine::RaycastHit tmpHit;
    bool curScope = false;
    // A shake request, recorded for a consumer; the follow step applies none.
    int shakeCount = 0;
    bool isShake_ = false;
    float shakeScaler_ = 0.01f;
    float accSpeed = 0.0f;
    engine::Ref<engine::GameObject> previewTarget;
    bool previewByUpdate = false;
    engine::RoutineHandle previewHandle;
    float accSensitivity = 0.2f;
    float curRotationSpeed = 0.0f;  // never negative; the direction is bLeftRotate
    float accTime = 0.0f;

    CameraSmoothFollow();
    ~CameraSmoothFollow() override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Starts following the point; `_rotationSpeed` is the tank's turret speed (0: never turns).
    void csfInit(engine::GameObject* _CameraPoint, float _rotationSpeed);
    // Drag input: `hDelta` in reference-width pixels; false ends the drag.
    void csfUpdate(bool _bRotate, float hDelta);
    // Stick input of the simple scheme, once per physics step of the caller.
    void cfsSimpleUpdate(float horizontal, float vertical, bool onlyRotateTurret);
    void setValidControl(bool isControl);
    // The scope view on or off; the new state, or false when there is no main camera.
    bool csfSwitchScope(bool IsOpenScope);
    // Shows the target's view point instead of following; stepped each frame or each physics step.
    void csfPreView(engine::GameObject* _previewTarget, bool useUpdateFollow);
    void OnDead();
    void OnReborn();
    void Reset();
    void onClean();
    void cmcFireShake();
    void cmcHitShake();
    // Skews the camera's projection by (x, y) in near-plane units; no caller here.
    void OffsetCameraObliqueness(float x, float y);
    glm::vec3 GetEuler() const;
    bool csfIsFress() const { return curRotationSpeed == 0.0f; }
    // The main camera's object, looked up again whenever the cached one is gone.
    engine::Transform* cameraTrans();

    // The follow work of one physics step of `dt` seconds.
    void followStep(float dt);

    static void describe(engine::TypeBuilder<CameraSmoothFollow>& t) {
        t.field("speed", &CameraSmoothFollow::speed)
            .field("cameraDistance", &CameraSmoothFollow::cameraDistance)
            .field("cameraHeight", &CameraSmoothFollow::cameraHeight)
            .field("cameraRotateOffset", &CameraSmoothFollow::cameraRotateOffset)
            .field("rotationSpeed", &CameraSmoothFollow::rotationSpeed)
            .field("accSensitivity", &CameraSmoothFollow::accSensitivity)
            .field("canControl", &CameraSmoothFollow::canControl)
            .method("OnDead", &CameraSmoothFollow::OnDead)
            .method("OnReborn", &CameraSmoothFollow::OnReborn)
            .method("onClean", &CameraSmoothFollow::onClean);
    }

private:
    void readTuning();
    // The turn about the world's up axis by `degrees`, kept while the angle stays.
    const glm::quat& yawTurn(float degrees);
    // The rotation of cameraRotateOffset, kept while the offset stays.
    const glm::quat& viewOffset();
    // The turn about the up axis by the yaw of a look along `toPoint` (from the camera to the point).
    static glm::quat bearingOf(const glm::vec3& toPoint, const engine::Transform& cam);
    float decayedSpeed();
    void placeBehindPoint();
    // Where the camera stands to show a view point: the point itself, or outside the body it belongs to.
    glm::vec3 previewPosition(const engine::Transform& view);
    void showView(const engine::Transform& view);
    engine::Routine previewRoutine();

    engine::Ref<engine::Transform> cameraTrans_;
    float turnDegrees_ = 0.0f;
    glm::quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 offsetDegrees_{0.0f};
    glm::quat offset_{1.0f, 0.0f, 0.0f, 0.0f};
    float normalHeight_ = 0.1f;  // the height the view returns to from the scope
};

// The room service switches the follow camera's scope view off when the own tank dies and at room over.
class FollowCameraScope final : public RoomCameraScope {
public:
    void switchScopeOff() override {
        if (CameraSmoothFollow::instance) CameraSmoothFollow::instance->csfSwitchScope(false);
    }
};

}  // namespace game
