#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>

#include <glm/vec3.hpp>

#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TankPlayerNet.h"
#include "protocol/room/MoveReportFilter.h"

namespace game {

// The logged-in player's own tank in a battle: the stick drives it (camera-relative, or the simple
// scheme in which the stick turns the camera and the chassis follows the turret), three probes stop it
// at walls, it reports its pose to the room server, and it gives hit, shot and kill feedback (camera
// shakes, vibration, the kill camera on the killer).
class TankPlayer : public TankAvatar {
public:
    static constexpr const char* kObjectName = "TankPlayer";
    // The camera-relative stick's drive input snaps to rest below this.
    static constexpr float kRestSpeed = 0.01f;

    std::unique_ptr<TankPlayerNet> netHandle_;
    engine::Ref<TankAvatar> testTank;
    std::int64_t lastMoveTime = 0;  // local ms clock at the last sent move
    float bodySize = 0;
    engine::Ref<engine::Transform> leftTrackRayCaster, midTrackRayCaster, rightTrackRayCaster;
    bool isNeedVibrate = false;
    int player_move_rotate_speed_adapter = 0;
    float lastSpeed_ = 0;  // smoothed drive input in [-1, 1]; negative reverses
    float mAccTime_ = 0.25f;
    float lastH = 0, lastV = 0;
    bool useBack = false;
    float speedTest = 4;  // how fast per second the drive input may change
    engine::Ref<engine::Transform> cameraTrans;
    std::int64_t lastKillerId = 0;
    engine::RoutineHandle waitViewHandle;
    engine::Ref<engine::GameObject> cameraPoint;

    // Read and written by scripts only.
    float bulletLoadTime = 0.2f;
    std::int32_t bulletTickId = 0;
    float wayPointSendRate = 250;
    bool rotateOne = true;
    float hAccTime = 0, hReachTime = 0, hDir = 0, chassisDir = 0;
    float cRotateLerpTime = 1;
    float speedAdapterRotateAngle = 90;
    std::int64_t diffFireTime = 0, lastFireTime = 0;
    bool debugBullet = false;
    engine::Ref<engine::Transform> debugBulletObj;

    TankPlayer();
    ~TankPlayer() override;

    // Player::plyEnterBattle: the current avatar goes, a TankPlayer takes its place, set up from `tank`.
    static void plyEnterBattle(const std::shared_ptr<protocol::RoomTank>& tank);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string chrGetType() const override { return "tank"; }
    void entInitNetDefine() override;
    // A correction of the room server (reset true) puts the tank on the point; anything else is ignored.
    void avtSyncMovement(const std::any& moveInfo, bool isReset) override;
    void onDead() override;
    void onInit(const std::shared_ptr<protocol::RoomTank>& rmTank) override;
    using TankAvatar::onInit;
    void tnkPhysicsStep() override;
    void tnkPhysicsState(bool canControl) override;
    void setPhysicsState(bool bChassis, bool bTurret);
    void msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage, std::int32_t curHp,
                   bool critical) override;
    void tnkEquipPaperdollUpdate() override;
    void tkResetPositionFinished() override;
    void onHide(bool hide) override;
    void fsFireReadyCallback() override;
    void onUpdateTank(const std::shared_ptr<protocol::RoomTank>& rmTank) override;
    void msgBattleKill(RMKillMsg kill) override;
    void vibrateUpdate(bool on) { isNeedVibrate = on; }

    // One driving step each; false without a room record, a turret controller or a transform.
    bool move3();
    bool move2();
    bool move22();
    // Whether the step (in the tank's own axes) is free of obstacles ahead of (or behind) all three
    // probes; false while a probe is missing.
    bool tnkCanMove(bool isBackMove, const glm::vec3& step);
    // Whether a line from each probe along the world step and `reach` on along the probe's forward
    // (its back when `backwards`) meets nothing but the player's tank; false while a probe is missing.
    static bool probesClear(std::initializer_list<const engine::Transform*> probes,
                            const glm::vec3& worldStep, float reach, bool backwards);
    void tnkPlyFireStart();
    void fsBulletReloadCallback();
    void fsFireFinishedCallback() {}
    engine::Routine WaitChangeView(engine::Transform* target, bool useUpdate);
    engine::Routine reloadSound(std::string clipName);

    // The drive scale of the turn slow-down: 1 - (the error's remainder of 90 degrees / 90) ^ p.
    static float turnSlowDown(float angleError, int exponent);

    static void describe(engine::TypeBuilder<TankPlayer>& t);

private:
    // The stick seen from a camera of that yaw: its values and length, and the turn (sign and unsigned
    // error in degrees) from the tank's heading (its rear when the stick points behind, which sets
    // `useBack`) to the stick's direction on the ground. Records the stick in lastH and lastV.
    struct Steer {
        float h = 0, v = 0, m = 0, s = 1, error = 0;
    };
    Steer steerFromCamera(float cameraYaw);
    // The gate that decides when this tank reports its move; see the physics step.
    void syncMovement();
    void moveBy(const glm::vec3& localStep);
    void stopIfAtRest(float h, float v);
    engine::Transform* mainCameraTransform();
    void vibrateListen(bool on);

    protocol::MoveReportFilter moveGate_{0, false};
    Callback<bool> vibrate_;
    bool vibrateListening_ = false;
};

}  // namespace game
