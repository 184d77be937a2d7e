#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/flow/ICFSM.h"
#include "battle/flow/ai/PoseReading.h"
#include "battle/tanks/entity/LockData.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TankPlayerNet.h"
#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "protocol/room/MoveReportFilter.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

namespace CFSM {
class FSMCaster;
}

namespace protocol {
class RoomTrigger;
}

// A computer-controlled tank. Every client holds one for each room tank that some client simulates,
// but only the client whose user id is the tank's controller runs its intelligence: it picks targets
// (the weapon's locks, the tanks that hurt it, the nearest enemy), chases or wanders on the navigation
// mesh through an agent, aims and fires, collects pick-ups near it and reports its moves like a
// player's tank. Elsewhere, and while its intelligence is off, it moves from the relayed samples like
// any remote tank. Scripted scenes steer it through a state machine whose owner it is.
class AITankPlayer : public TankAvatar, public CFSM::ICFSM {
public:
    // A pick-up the tank may drive to.
    struct DropInfo {
        std::string triggerId;
        glm::vec3 pos{0.0f};
    };

    static constexpr float stopDistance = 3.0f;           // stop radius of chase and wander destinations
    static constexpr std::int64_t kMoveIntervalMs = 200;  // at most one move request this often
    static constexpr float kFleeSeconds = 6.0f;
    static constexpr float kSuperWeaponHoldSeconds = 10.0f;

    std::unique_ptr<TankPlayerNet> netHandle_;
    std::unique_ptr<CFSM::FSMCaster> fsmCaster_;
    bool mAIEnable = false;
    engine::Ref<engine::NavMeshAgent> mNavAgent;
    bool aiCanMove = false, aiCanAttack = false, aiLockTarget = false;
    bool focusStop = false;  // hard stop: the physics step does nothing
    std::vector<std::int64_t> hateList_;
    engine::Ref<engine::Transform> targetTrans;
    engine::Ref<Avatar> curTargetAvt;
    double lastTargetTime = 0;                         // real-time clock
    std::map<std::int64_t, double> keepTargetSafeMap;  // protected player -> real-time clock limit
    double nextSerachTime = 0;                         // real-time clock
    bool randomSerach = true;
    std::vector<LockData> tmpLockDatas;
    std::vector<engine::Ref<Avatar>> canHitAvtars;
    double nextSeeTime = 0;  // real-time clock
    bool lastSeeTarget = false;
    bool showSeeTrack = false;  // logs the line-of-sight tests and draws their rays
    float hpPercent = 1;
    float vigilanceHpPercent = 0.3f;
    double vigilanceLeaveTime = 0;  // game clock
    bool isSupperWeapon = false;
    double holdSupperWenponTime = 0;  // game clock
    engine::Ref<engine::Transform> lockRoot;
    float bodySize = 0;
    engine::Ref<engine::Transform> leftTrackRayCaster, rightTrackRayCaster;

    // Navigation and pick-ups.
    glm::vec3 mTargetPosition{0.0f};
    float mFindTime = 0;
    bool bStopPathFinding = false;
    std::string focusSupperTriggerId;  // non-empty while a move-to point is active
    glm::vec3 focusSupperTriggerPos{0.0f};
    bool isMoveToSupperTrigger = false;
    std::vector<DropInfo> dropItemMap;
    double checkPickTime = 0;  // game clock
    bool lastIsPickItem = false;

    std::map<std::string, CFSM::FSMGetConditionValueFunc> fsmConditionFuncs_;

    AITankPlayer();
    ~AITankPlayer() override;

    void Awake() override;
    void OnDestroy() override;

    std::string chrGetType() const override;  // "aitank"
    void entInitNetDefine() override;
    void chrUpdatePaperdoll() override;
    void onDead() override;
    void onInit(const std::shared_ptr<protocol::RoomTank>& rmTank) override;
    using TankAvatar::onInit;
    bool canLockByPlayer(Avatar* avatar, bool ignoreOwnState) override;
    // Switches the intelligence on (no effect while it is on), with the navigation agent enabled or not.
    void activeAI(bool agentEnabled) override;
    void disableAI() override;
    void tnkPhysicsStep() override;
    void tnkPhysicsState(bool canControl) override;
    bool isAI() const override { return true; }
    void msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage, std::int32_t curHp,
                   bool critical) override;
    void tnkEquipPaperdollUpdate() override;
    void tkpResetPosition() override;
    void tkResetPositionFinished() override;

    // The state machine's owner.
    void FSMRegisterCondition() override;
    void FSMUnRegisterCondition() override;
    CFSM::FSMValue FSMGetConditionValue(const std::string& conditionId) override;
    void FSMOnEnter(const std::string& fsmStateId) override;
    void FSMOnLeave(const std::string& fsmStateId) override;
    void FSMTrigger(CFSM::FSMTriggerType fsmTriggerType, const std::string& triggerParam) override;
    // The actions, also reached by scene messages of the same names.
    void FSM_TRIGGER_MOVE(std::string param);
    void FSM_TRIGGER_MOVE_TO(std::string param);
    void FSM_TRIGGER_ATTACK(std::string param);
    void FSM_TRIGGER_LOCK(std::string param);

    void msgAIStop(bool stop);
    void msgFocusStop(bool stop);
    bool isTargetSafe(std::int64_t tankId) const;

    // Targets and fire.
    void aiSearchTarget(bool lockedOnly);
    bool canSeeTarget();
    void attemptSetTargetSafe(Avatar* avatar);
    void updateFireTarget();

    // Navigation.
    bool isNavAgentValid() const;
    void aiMoveResume();
    void aiMoveStop();
    bool IsPathFinding() const;
    glm::vec3 GetRandomPosition();
    void UpdateAgentTarget(const glm::vec3& target, float stopRadius);
    void UpdateAgentTarget(const glm::vec3& target);
    bool checkPickItem();
    void msgTriggerAdd(std::shared_ptr<protocol::RoomTrigger> trigger);
    void msgTriggerRemove(std::string triggerId);

    // The last move report's pose and time.
    const protocol::MoveReportFilter& moveGate() const { return moveGate_; }

    static void describe(engine::TypeBuilder<AITankPlayer>& t);

private:
    void listen(bool on);
    void setPermissions(bool on);
    void clearTarget();
    // The give-up percentage of the local player's level.
    std::int32_t giveUpPercent();
    void steer(float dt);
    void animateTracks(float dt);
    void syncMovement();
    engine::Routine resetFinished();

    protocol::MoveReportFilter moveGate_{kMoveIntervalMs, true};
    ai_tank::PoseReading movePose_;
    bool listening_ = false;
    bool tutorialTriggers_ = false;
    std::set<std::string> unknownConditions_;  // each warned about once
    Callback<bool> aiStop_, focusStop_;
    Callback<std::shared_ptr<protocol::RoomTrigger>> triggerAdd_;
    Callback<std::string> triggerRemove_;
    engine::RoutineHandle resetRoutine_;
};

}  // namespace game
