#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "battle/flow/ai/PoseReading.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TankPlayerNet.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "protocol/room/MoveReportFilter.h"

namespace engine {
class NavMeshAgent;
class NavMeshObstacle;
class Transform;
}  // namespace engine

namespace game {

class LuaTable;

// A computer-controlled tank whose decisions are a script's: the script object that "AITank.Create"
// makes for it chooses targets and destinations, fires and reacts; the tank keeps what needs the engine
// every physics step: the navigation agent's speed and turning, body smoothing, the tracks, the line of
// sight and the move reports. Scripts reach the tank only through its bound members.
class LuaTankAvatar : public TankAvatar {
public:
    static constexpr std::int64_t kMoveIntervalMs = 200;  // at most one move report this often
    static constexpr float kNearSight = 3.0f;             // nearer targets skip the angle test

    std::shared_ptr<LuaTable> luaTank;
    std::unique_ptr<TankPlayerNet> netHandle_;
    bool focusStop = false;  // freezes the physics step
    bool mAIEnable = false;
    engine::Ref<engine::NavMeshAgent> mNavAgent;
    engine::Ref<engine::Transform> proxy;  // where the body is eased toward
    engine::Ref<engine::NavMeshObstacle> obstacle;
    float speedAdapterScale = 0.6f;
    glm::vec3 lastMovePosition{0.0f};
    double nextSeeTime = 0;  // real-time clock
    bool lastSeeTarget = false;
    bool showSeeTrack = false;  // logs the line-of-sight tests and draws their rays
    float bodySize = 0;
    engine::Ref<engine::Transform> leftTrackRayCaster, rightTrackRayCaster, lockRoot;

    LuaTankAvatar();
    ~LuaTankAvatar() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The script's answer; empty without a script object.
    std::string chrGetType() const override;
    void entInitNetDefine() override;
    void chrUpdatePaperdoll() override;
    void onDead() override;
    void onInit(const std::shared_ptr<protocol::RoomTank>& rmTank) override;
    using TankAvatar::onInit;
    void activeAI(bool agentEnabled) override;
    void disableAI() override;
    void tnkPhysicsStep() override;
    void tnkPhysicsState(bool canControl) override;
    void msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage, std::int32_t curHp,
                   bool critical) override;
    void tnkEquipPaperdollUpdate() override;
    void tkpResetPosition() override;
    void tkResetPositionFinished() override;
    void onHide(bool hide) override;

    // For the script: whether the target is in sight of the turret (throttled, last result kept).
    bool canSeeTarget(Avatar* target, engine::Transform* targetTrans);
    // The tank avatar's own physics state, without this tank's agent handling.
    void tnkBasePhysicsState(bool canControl) { TankAvatar::tnkPhysicsState(canControl); }

    float speedAdapterRotateAngle() const { return speedAdapterRotateAngle_; }
    // The turn angle at which the agent stands; a value that is not a positive finite number is refused
    // (logged, false) and the old one kept.
    bool setSpeedAdapterRotateAngle(float degrees);
    // The agent's speed for a turn of that many degrees between the tank's nose and its path.
    float agentSpeed(float turnAngle) const;
    bool isNavAgentValid() const;

    static void describe(engine::TypeBuilder<LuaTankAvatar>& t);

private:
    void smoothBody(engine::Transform& trans, float dt);
    void animateTracks(float dt);
    void steerAgent(engine::Transform& trans, float dt);
    void reportMove();
    engine::Routine resetFinished();

    float speedAdapterRotateAngle_ = 20;
    protocol::MoveReportFilter moveGate_{kMoveIntervalMs, true};
    ai_tank::PoseReading movePose_;
    engine::RoutineHandle resetRoutine_;
};

}  // namespace game
