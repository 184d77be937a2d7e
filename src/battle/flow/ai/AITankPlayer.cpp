// The computer tank's life cycle: activation, the physics step, damage, death, respawn, model assembly
// and the state machine it owns.
#include "battle/flow/ai/AITankPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Services.h"
#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/FSMCaster.h"
#include "battle/flow/FrameHost.h"
#include "battle/flow/ai/AITankShared.h"
#include "battle/flow/ai/PoseReading.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataRoom.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "helpers/HelperGeneral.h"
#include "net/OfflinePackage.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "resources/PaperdollCaster.h"
#include "services/room_team/RoomCaster.h"

namespace game {

namespace {

constexpr int kTurretPart = 1;
constexpr int kChassisPart = 2;

// The ids FSMRegisterCondition fills in; FSMGetConditionValue warns about an id outside this
// table.
const char* const kConditions[] = {"FSM_CONDITION_HP",          "FSM_CONDITION_DEAD",
                                   "FSM_CONDITION_DISTANCE",    "FSM_CONDITION_BEHIT",
                                   "FSM_CONDITION_TARGET_DEAD", "FSM_CONDITION_TARGET_LEAVE"};

// The pick-up events reach the computer tanks only in the tutorial battle.
bool enteringTutorialRoom() {
    // Uses the id of the local room being entered. Missing room data or an unknown room type
    // counts as no tutorial.
    const auto rooms = DataAccessor::instance().roomGetData();
    const auto type = rooms ? rooms->dtrGetRoomBattleType(OfflinePackage::enterLocalRoomId) : std::nullopt;
    return type && *type == "TUTORIAL_FB";
}

bool flagOf(const std::string& param) {
    // Only a text that converts to 1 switches something on; "0" and "2" both mean off.
    return HelperConversions::hlpObjectToInt(param) == 1;
}

}  // namespace

namespace ai_tank {

double realNow() {
    return engine::Clock::main().realtimeSinceStartup();
}

double gameNow() {
    // Deadlines such as vigilanceLeaveTime, checkPickTime and holdSupperWenponTime are points on
    // this clock, so compare them with gameNow and not with realNow.
    return engine::Clock::main().time();
}

FrameHost::AITuning tuning() {
    FrameHost* host = Services::current().find<FrameHost>();
    // Without a registered FrameHost the default tuning applies, so callers need no check of their
    // own.
    return host ? host->aiTuning() : FrameHost::AITuning{};
}

bool qualityLow() {
    return FrameHost::graphicsQualityLow();
}

bool aiEnableSwitch() {
    const auto config = DataAccessor::instance().configGetData();
    // Without the configuration the answer is false, and the computer tanks then get no permission
    // to move, attack or lock.
    return config && config->dtcGetAIEnable();
}

std::int32_t localPlayerLevel() {
    const Player* player = Player::current();
    return player && player->user ? player->user->lv() : 0;
}

std::string objectPath(const engine::Component& component) {
    std::string path;
    // Walks up from the component's own object and puts each parent in front, so a "turret" below
    // "tank" gives "tank/turret".
    for (const engine::Transform* at = component.transform(); at; at = at->parent())
        path = path.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + path;
    return path;
}

// Reads the tank's pose only when one of the three transforms was replaced or its change count
// moved. Otherwise it returns the stored pose and saves the angle calculations.
const protocol::TankPose& PoseReading::read(const engine::Transform& tank, TurretController& turret) {
    const std::array<const engine::Transform*, 3> from = {&tank, turret.mTrans, turret.barrelTrans.get()};
    // Starts false before the first reading, so that one is always calculated.
    bool same = read_;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::uint64_t count = from[i] ? from[i]->changeCount() : 0;
        // The comparison has to come before the new source is stored, and the loop runs to its end
        // even after a difference, so that all three sources are up to date for the next call.
        same = same && sources_[i].at == from[i] && sources_[i].count == count;
        sources_[i] = {from[i], count};
    }
    if (same) return pose_;
    // A newly read pose has not been compared with the last report yet, so reportMove has to ask
    // the gate again.
    matchesReport = false;
    const glm::vec3 at = tank.position();
    pose_ = {at.x,
             at.y,
             at.z,
             tank.eulerYaw(),
             HelperGeneral::hlpRemedyAngle(turret.getTurretAngle(false, true)),
             HelperGeneral::hlpRemedyAngle(turret.getBarrelAngle(false))};
    read_ = true;
    return pose_;
}

// Sends a move report when the pose has changed and the gate says one is due. For a standing tank
// the first call finds no change and sets matchesReport; later calls end right after comparing the
// transforms' change counts.
void reportMove(TankAvatar& tank, protocol::MoveReportFilter& gate, TankPlayerNet* net,
                PoseReading& reading) {
    const engine::Transform* trans = tank.getTransform();
    TurretController* turret = tank.turretControl.get();
    if (!trans || !turret) return;
    // Marked moved already and no report due yet: whatever the pose, nothing would change. The clock is
    // read only where the gate needs it.
    const bool markedMoved = tank.moved;
    std::int64_t now = markedMoved ? HelperConversions::hlpGetMilliseconds() : 0;
    if (markedMoved && gate.waiting(now)) return;
    const protocol::TankPose& pose = reading.read(*trans, *turret);
    if (reading.matchesReport) return;  // the same pose as when the gate last found no change
    if (!gate.changed(pose)) {
        reading.matchesReport = true;
        return;
    }
    tank.moved = true;  // kept until a report goes out
    // The clock was not read above if the tank was not yet marked as moved, so it is read now,
    // before the gate needs it.
    if (!markedMoved) now = HelperConversions::hlpGetMilliseconds();
    if (!gate.due(pose, now)) return;
    if (net) net->sevRoomMoveRequest(tank);
    // The gate records the pose after sending, and it does so without a net handle too, so the
    // next change is measured from this pose.
    gate.reported(pose, now);
    reading.matchesReport = true;
}

}  // namespace ai_tank

using namespace ai_tank;

AITankPlayer::AITankPlayer() = default;
AITankPlayer::~AITankPlayer() = default;

void AITankPlayer::Awake() {
    TankAvatar::Awake();
    // Buff triggers play on the tanks the players see fire, not on the computer's.
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ROOM_BUFF_TRIGGER),
                              Callback<std::int64_t, std::string>::bind(static_cast<TankAvatar*>(this),
                                                                        &TankAvatar::tnkTriggerBuff));
    // Must be set before listen, which reads it to decide on the two pick-up events. The stored
    // value also makes OnDestroy remove exactly what was added, even if the room id has changed
    // since.
    tutorialTriggers_ = enteringTutorialRoom();
    listen(true);
}

void AITankPlayer::OnDestroy() {
    // Listeners and the respawn routine go first, so neither can call into a tank that is being
    // taken down.
    listen(false);
    StopCoroutine(resetRoutine_);
    fsmCaster_.reset();  // unregisters the conditions while the tank still exists
    TankAvatar::OnDestroy();
}

void AITankPlayer::listen(bool on) {
    // Repeated calls with the same value do nothing, so no listener is added twice.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        // The callbacks are kept in members because removing a listener needs the same callback
        // that was added.
        aiStop_ = Callback<bool>::bind(this, &AITankPlayer::msgAIStop);
        focusStop_ = Callback<bool>::bind(this, &AITankPlayer::msgFocusStop);
        triggerAdd_ =
            Callback<std::shared_ptr<protocol::RoomTrigger>>::bind(this, &AITankPlayer::msgTriggerAdd);
        triggerRemove_ = Callback<std::string>::bind(this, &AITankPlayer::msgTriggerRemove);
    }
    listenGameEvent(on, GameEvents::EVT_AI_STOP, aiStop_);
    listenGameEvent(on, GameEvents::EVT_AI_FOCUS_STOP, focusStop_);
    if (tutorialTriggers_) {
        listenGameEvent(on, GameEvents::EVT_BATTLE_TRIGGER_ADD, triggerAdd_);
        listenGameEvent(on, GameEvents::EVT_BATTLE_TRIGGER_REMOVE, triggerRemove_);
    }
}

std::string AITankPlayer::chrGetType() const {
    return ClientConfig::ENTITY_TYPE_TANK_AI;
}

void AITankPlayer::entInitNetDefine() {
    netHandle_ = std::make_unique<TankPlayerNet>(entityId_);
}

void AITankPlayer::onInit(const std::shared_ptr<protocol::RoomTank>& rmTank) {
    randomSerach = true;
    canControl_ = true;
    TankAvatar::onInit(rmTank);
    // The tank starts each init without a target and at full health, so nothing carries over from
    // its earlier use.
    clearTarget();
    hpPercent = 1;
}

void AITankPlayer::clearTarget() {
    // The target is held in three places, and the turret's copy has to go too, or it would keep
    // aiming at the old one.
    targetTrans = nullptr;
    curTargetAvt = nullptr;
    if (TurretController* turret = turretControl.get()) turret->target = nullptr;
}

void AITankPlayer::setPermissions(bool on) {
    aiCanMove = aiCanAttack = aiLockTarget = on;
}

// ---- activation

void AITankPlayer::activeAI(bool agentEnabled) {
    // Calling this on an active tank changes nothing, not even the agent's enabled state.
    if (mAIEnable) return;
    // An agent that exists is used again; a new one is added only at first use or after disableAI.
    if (!mNavAgent) mNavAgent = gameObject()->AddComponent<engine::NavMeshAgent>();
    engine::NavMeshAgent& agent = *mNavAgent;
    agent.obstacleAvoidanceType = engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
    agent.radius = tuning().navAgentRadius;
    agent.height = 0.5f;
    agent.speed = roomTank ? roomTank->speed() : 0.0f;
    agent.autoBraking = true;
    // With false the AI is on but isNavAgentValid stays false, so tnkPhysicsStep runs the base
    // class's step until something enables the agent, as resetFinished does.
    agent.setEnabled(agentEnabled);
    mAIEnable = true;
    if (TurretController* turret = turretControl.get()) turret->turretSetOperateType(TurretController::OT_AI);
    // Before the model is assembled there is no lockRoot; tnkEquipPaperdollUpdate makes this call
    // once there is.
    if (fireHandle && lockRoot) fireHandle->lockActive(lockRoot.get(), false);
}

void AITankPlayer::disableAI() {
    mAIEnable = false;
    if (TurretController* turret = turretControl.get())
        turret->turretSetOperateType(TurretController::OT_NONE);
    if (engine::NavMeshAgent* agent = mNavAgent.get()) {
        agent->setEnabled(false);  // leaves the crowd now; the component goes at the end of the frame
        engine::Object::Destroy(agent);
    }
    // Cleared at once, so a later activeAI adds a fresh agent and does not pick up the one about
    // to be destroyed.
    mNavAgent = nullptr;
    if (fireHandle) fireHandle->lockDisable();
}

void AITankPlayer::msgAIStop(bool stop) {
    if (!stop) {
        // Lifting the stop gives permissions back only if the configuration allows the AI.
        setPermissions(aiEnableSwitch());
        return;
    }
    setPermissions(false);
    // Has to come before mAIEnable is cleared, because isNavAgentValid is false from then on and
    // the agent would keep driving.
    if (isNavAgentValid()) mNavAgent->Stop();
    mAIEnable = false;
    clearTarget();
}

void AITankPlayer::msgFocusStop(bool stop) {
    // Goes further than msgAIStop: while the flag is set, tnkPhysicsStep returns at once and not
    // even the base class's step runs.
    focusStop = stop;
    msgAIStop(stop);
}

// ---- the physics step

void AITankPlayer::tnkPhysicsStep() {
    // One step in fixed order: check the state machine, find or keep a target, steer, animate the
    // tracks, aim and fire, report the move. With the AI off or the agent disabled, the tank falls
    // back to the base class's step.
    const RoomCaster* room = RoomCaster::instance;
    if (focusStop || !room || !room->isStart()) return;
    if (!mAIEnable || !isNavAgentValid()) {
        TankAvatar::tnkPhysicsStep();
        return;
    }
    const float dt = static_cast<float>(engine::Clock::main().deltaTime());
    // The state conditions are checked on every tenth frame only.
    if (fsmCaster_ && !fsmConditionFuncs_.empty() && engine::Clock::main().frameCount() % 10 == 0)
        fsmCaster_->fsmCheck();
    // mAIEnable is tested again because the state machine has run since the first test.
    if (isDead || !mAIEnable || !turretControl || !chassisControl) return;
    if (canControl_) {
        // A target that is gone or can no longer be locked starts a new search, and the agent is
        // released in case a hit had stopped it.
        if (!targetTrans || !canLockByPlayer(curTargetAvt.get(), false)) {
            aiSearchTarget(false);
            aiMoveResume();
        } else {
            aiSearchTarget(true);
        }
        steer(dt);
    }
    animateTracks(dt);
    if (aiCanAttack) {
        // The aim is updated if the last sight check saw the target, or if a super weapon has been
        // held past its waiting time, even without sight.
        if ((isSupperWeapon && gameNow() >= holdSupperWenponTime) || lastSeeTarget) updateFireTarget();
        attemptSetTargetSafe(curTargetAvt.get());
    }
    // Comes last, so the report carries the pose after this step's turning and aiming.
    syncMovement();
}

void AITankPlayer::tnkPhysicsState(bool canControl) {
    TankAvatar::tnkPhysicsState(canControl);
    if (isNavAgentValid()) {
        if (canControl)
            mNavAgent->Resume();
        else
            mNavAgent->Stop();
    }
    if (!canControl && chassisControl) chassisControl->PlayIdleAnimation();
}

// ---- damage, death and respawn

void AITankPlayer::msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage,
                             std::int32_t curHp, bool critical) {
    TankAvatar::msgDamage(tankId, sourceId, damage, curHp, critical);
    // The base class handles the message for every tank; from here on only a hit on this tank that
    // did damage matters.
    if (!mAIEnable || damage == 0 || !roomTank || tankId != roomTank->id()) return;
    const float maxHp = roomTank->healthpoint();
    if (maxHp > 0 && std::isfinite(maxHp)) {
        // 300 points left of 1000 give 0.3, the value the state machine's conditions and the
        // flight test in steer read.
        hpPercent = static_cast<float>(curHp) / maxHp;
    } else {
        // A record without a maximum gives no fraction: the last one stays.
        engine::Debug::LogWarning("computer tank " + std::to_string(entityId_) + ": maximum HP " +
                                  std::to_string(maxHp) + " gives no HP fraction; " +
                                  std::to_string(hpPercent) + " is kept");
    }
    const RoomCaster* room = RoomCaster::instance;
    const auto source = room ? room->rmGetTank(sourceId) : nullptr;
    // The tank flees only when it is low on health and the shooter has more points left than it
    // has.
    if (source && source->curHealthpoint() > curHp && hpPercent < vigilanceHpPercent)
        vigilanceLeaveTime = gameNow() + kFleeSeconds;
    // Each attacker is listed once, in the order of their first hits.
    if (std::find(hateList_.begin(), hateList_.end(), sourceId) == hateList_.end())
        hateList_.push_back(sourceId);
    // Each hit brings the next target search 0.3 s nearer, so a tank under fire reacts sooner.
    nextSerachTime -= 0.3;
    if (isNavAgentValid()) mNavAgent->Stop();
    aiSearchTarget(false);
}

void AITankPlayer::onDead() {
    TankAvatar::onDead();
    if (engine::NavMeshAgent* agent = mNavAgent.get()) {
        // Stopped while it is still enabled, since the agent is switched off on the next line.
        if (agent->isActiveAndEnabled()) agent->Stop();
        agent->setEnabled(false);
    }
    lastSeeTarget = false;
    lastIsPickItem = false;
    // The attackers are forgotten only up to a certain player level: with a setting of 10 a level
    // 8 player's enemies forget, and a level 12 player's remember.
    if (tuning().clearHateListLv >= static_cast<float>(localPlayerLevel())) hateList_.clear();
    clearTarget();
    // Ends a move-to order, which would otherwise keep steer in its move-to branch after the
    // respawn.
    focusSupperTriggerId.clear();
    isMoveToSupperTrigger = false;
    isSupperWeapon = false;
    // The deadlines go back to 0, so none from this life delays the next one.
    nextSerachTime = 0;
    nextSeeTime = 0;
    holdSupperWenponTime = 0;
}

void AITankPlayer::tkpResetPosition() {
    // The agent is off while the base class places the tank, so it does not steer during the move;
    // resetFinished enables it again.
    if (mAIEnable && mNavAgent) mNavAgent->setEnabled(false);
    TankAvatar::tkpResetPosition();
}

void AITankPlayer::tkResetPositionFinished() {
    // An earlier wait is dropped first, so at most one respawn routine is pending.
    StopCoroutine(resetRoutine_);
    resetRoutine_ = StartCoroutine(resetFinished());
}

engine::Routine AITankPlayer::resetFinished() {
    co_await engine::WaitForSeconds{0.5};
    // Tested after the half second, so an AI switched on or off during the wait is respected. The
    // base class's finish runs only for a tank without AI.
    if (mAIEnable) {
        if (mNavAgent) mNavAgent->setEnabled(true);
        // Makes steer choose a way in its next pass; the path from before the respawn is no use at
        // the new place.
        bStopPathFinding = true;
    } else {
        TankAvatar::tkResetPositionFinished();
    }
}

// ---- the model

void AITankPlayer::chrUpdatePaperdoll() {
    if (!isDead) {
        const RoomCaster* room = RoomCaster::instance;
        const auto own = room ? room->rmGetTank(entityId_) : nullptr;
        // Without a room or a tank record the number is 0, which counts as a normal turret.
        const std::int32_t turret = own ? HelperConversions::hlpObjectToInt(own->turretEquipno()) : 0;
        // Turret numbers above 2500 are super weapons, so 2601 is one. The hold time then starts
        // now, and once it is over tnkPhysicsStep updates the aim without needing sight.
        isSupperWeapon = turret > 2500;
        holdSupperWenponTime = isSupperWeapon ? gameNow() + kSuperWeaponHoldSeconds : 0.0;
    }
    TankAvatar::chrUpdatePaperdoll();
}

void AITankPlayer::tnkEquipPaperdollUpdate() {
    TankAvatar::tnkEquipPaperdollUpdate();
    engine::GameObject* chassis = paperdollHandle ? paperdollHandle->spdGetModel(kChassisPart) : nullptr;
    engine::GameObject* turret = paperdollHandle ? paperdollHandle->spdGetModel(kTurretPart) : nullptr;
    // Nothing below can be set up until both models and both controllers exist, so an earlier call
    // ends here.
    if (!chassis || !turret || !turretControl || !chassisControl) return;
    turretControl->turretSetOperateType(mAIEnable ? TurretController::OT_AI : TurretController::OT_NONE);
    if (const auto* box = chassis->GetComponentInChildren<engine::BoxCollider>(true)) {
        const glm::vec3 size = box->size();
        bodySize = 0.065f * size.z;
        const auto marker = [&](engine::Ref<engine::Transform>& slot, const char* name, float x) {
            // A marker that already exists is kept, so repeated model updates do not pile up
            // objects.
            if (slot) return;
            auto* object = engine::GameObject::Create(name);
            object->transform()->SetParent(chassis->transform(), false);
            object->transform()->setLocalPosition({x, 0.125f * size.y, 0});
            slot = object->transform();
        };
        // The markers sit at the box's left and right edges, an eighth of its height above the
        // chassis origin: a box 2 wide puts them at -1 and 1.
        marker(leftTrackRayCaster, "leftTrackRay", -0.5f * size.x);
        marker(rightTrackRayCaster, "rightTrackRay", 0.5f * size.x);
    }
    // Points at the turret model just fitted, and has to be set before lockActive below uses it.
    lockRoot = turret->transform();
    tnkPhysicsState(true);
    if (mAIEnable && fireHandle) fireHandle->lockActive(lockRoot.get(), false);
    // The state machine is made with the first complete model only, so a later change of equipment
    // keeps its current state.
    if (!fsmCaster_) {
        fsmCaster_ = std::make_unique<CFSM::FSMCaster>(this);
        if (const auto* nodes = AvatarSpawn::sGetFSMNode(entityId_))
            fsmCaster_->fsmInit(*nodes);
        else
            setPermissions(aiEnableSwitch());
    }
    if (const RoomCaster* room = RoomCaster::instance;
        room && focusSupperTriggerId.empty() && room->triggers.size() > 0)
        msgTriggerAdd(room->triggers.entries().front().second);
    curTankState = TS_BATTLE;
}

// ---- the state machine's owner

void AITankPlayer::FSMRegisterCondition() {
    for (const char* id : kConditions)
        fsmConditionFuncs_.insert_or_assign(id, [this]() -> CFSM::FSMValue { return hpPercent; });
}

void AITankPlayer::FSMUnRegisterCondition() {
    // tnkPhysicsStep tests this table, so an empty one also ends the regular state checks.
    fsmConditionFuncs_.clear();
}

CFSM::FSMValue AITankPlayer::FSMGetConditionValue(const std::string& conditionId) {
    const auto it = fsmConditionFuncs_.find(conditionId);
    if (it != fsmConditionFuncs_.end()) return it->second();
    // The insert succeeds only for a new id, so each unknown condition is logged once although it
    // may be asked for again and again. The caller gets an empty value.
    if (unknownConditions_.insert(conditionId).second)
        engine::Debug::LogWarning(objectPath(*this) + ": state condition '" + conditionId + "' is unknown");
    return {};
}

void AITankPlayer::FSMOnEnter(const std::string&) {
    // Any state needs the AI on; for a tank already active this does nothing.
    activeAI(false);
    Logger::Log("AI -> FSMOnEnter", "white");
}

void AITankPlayer::FSMOnLeave(const std::string&) {
    Logger::Log("AI -> FSMOnLeave", "white");
}

void AITankPlayer::FSMTrigger(CFSM::FSMTriggerType type, const std::string& param) {
    switch (type) {
        case CFSM::FSMTriggerType::FSM_TRIGGER_MOVE:
            FSM_TRIGGER_MOVE(param);
            break;
        case CFSM::FSMTriggerType::FSM_TRIGGER_MOVE_TO:
            FSM_TRIGGER_MOVE_TO(param);
            break;
        case CFSM::FSMTriggerType::FSM_TRIGGER_ATTACK:
            FSM_TRIGGER_ATTACK(param);
            break;
        case CFSM::FSMTriggerType::FSM_TRIGGER_LOCK:
            FSM_TRIGGER_LOCK(param);
            break;
        // These two kinds are accepted but have no effect on a computer tank.
        case CFSM::FSMTriggerType::FSM_TRIGGER_SPAWN:
        case CFSM::FSMTriggerType::FSM_TRIGGER_MESSAGE:
            break;
    }
}

void AITankPlayer::FSM_TRIGGER_MOVE(std::string param) {
    // A plain move order cancels a move-to order, which gives control back to the normal steering.
    focusSupperTriggerId.clear();
    isMoveToSupperTrigger = false;
    aiCanMove = flagOf(param);
}

void AITankPlayer::FSM_TRIGGER_MOVE_TO(std::string param) {
    std::vector<std::string_view> parts;
    // Cuts the text at its commas: "1,2,3" gives three parts, and the last one is taken when no
    // comma is left. The parts point into param, which lives until the method ends.
    for (std::string_view rest(param);;) {
        const std::size_t comma = rest.find(',');
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    std::optional<float> xyz[3];
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) xyz[i] = HelperConversions::parseFloat(parts[i]);
    // Checked before anything is changed, so a bad point such as "1,2" leaves the current order in
    // force. Parts after the third are ignored.
    if (!xyz[0] || !xyz[1] || !xyz[2]) {
        engine::Debug::LogWarning(objectPath(*this) + ": move-to point '" + param +
                                  "' is not three numbers; the action does nothing");
        return;
    }
    aiCanMove = true;
    // The text serves only as a marker: steer tests whether the id is empty, not what it says.
    focusSupperTriggerId = "moveto";
    // Cleared so that steer requests the new point even if an earlier move-to was already under
    // way.
    isMoveToSupperTrigger = false;
    focusSupperTriggerPos = {*xyz[0], *xyz[1], *xyz[2]};
}

void AITankPlayer::FSM_TRIGGER_ATTACK(std::string param) {
    aiCanAttack = flagOf(param);
}

void AITankPlayer::FSM_TRIGGER_LOCK(std::string param) {
    aiLockTarget = flagOf(param);
    // Lets the next physics step update the aim before any sight check has succeeded, provided
    // attacking is allowed.
    lastSeeTarget = true;
}

void AITankPlayer::describe(engine::TypeBuilder<AITankPlayer>& t) {
    t.inherit<TankAvatar>()
        .field("showSeeTrack", &AITankPlayer::showSeeTrack)
        .method("FSM_TRIGGER_MOVE", &AITankPlayer::FSM_TRIGGER_MOVE)
        .method("FSM_TRIGGER_MOVE_TO", &AITankPlayer::FSM_TRIGGER_MOVE_TO)
        .method("FSM_TRIGGER_ATTACK", &AITankPlayer::FSM_TRIGGER_ATTACK)
        .method("FSM_TRIGGER_LOCK", &AITankPlayer::FSM_TRIGGER_LOCK);
}

}  // namespace game
