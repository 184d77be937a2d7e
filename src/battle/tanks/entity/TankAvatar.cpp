/*
 * Drives one battle tank from room records and game events. onInit takes a record, places the tank
 * at its newest sample and builds the model; from then on addMovePoints replaces the target sample
 * and tnkPhysicsStep moves the tank toward it. Handlers bound in listen receive damage, buffs and
 * kills, and compare the tank id with the one in roomTank before acting. isDead and isHide are
 * shared state that gates movement, flashes, effects and targeting. A kill leaves the wreck
 * standing until CleanAllModels runs, unless a new onInit cancels that first.
 */
#include "battle/tanks/entity/TankAvatar.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/tanks/buffs/ClientTankBuffs.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/model/TankRender.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/KindCache.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "net/Player.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_user.h"
#include "resources/AudioManager.h"
#include "resources/PaperdollCaster.h"
#include "resources/ParticleManager.h"
#include "resources/SceneAudioCache.h"
#include "resources/TankLoader.h"
#include "services/room_team/RoomCaster.h"

namespace game {

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};

double now() {
    return engine::Clock::main().time();
}

// The angle between two yaw-only rotations, in [0, 180].
float yawAngle(float from, float to) {
    // The short way round counts: from 350 to 10 degrees this gives 20, not 340.
    return std::abs(engine::Transform::yawDifference(from, to));
}

// Only fields present in the message are tested, because addMovePoints fills absent ones from the
// previous sample and never reads their raw value.
bool finite(const TankAvatar::RoomMovePoint& p) {
    const auto ok = [](bool present, float v) { return !present || std::isfinite(v); };
    return ok(p.xSpecified(), p.x()) && ok(p.ySpecified(), p.y()) && ok(p.zSpecified(), p.z()) &&
           ok(p.chassisAngleSpecified(), p.chassisAngle()) && ok(p.turretAngleSpecified(), p.turretAngle()) &&
           ok(p.gunAngleSpecified(), p.gunAngle());
}

}  // namespace

void TankAvatar::Awake() {
    // Does nothing when the tank already listens, so a different buffTrigger choice has to be made
    // by an earlier listen call.
    listen(true);
    chmOnAwake();
    curPaperdollObj = gameObject();
    isDead = false;
    isHide = false;
    auto* point = engine::GameObject::Create("lockRayPoint");
    point->transform()->SetParent(mTrans, true);
    lockPoint = point->transform();
}

void TankAvatar::Start() {
    chmOnStart();
}

void TankAvatar::OnDestroy() {
    // The callbacks are bound to this object, so they are taken off before the rest of the
    // teardown.
    listen(false);
    chmOnDestroy();
}

// Subscribes or unsubscribes all handlers together. The flag at the top makes repeated calls
// harmless, and the callbacks live in members because switching off passes the same objects that
// switching on registered.
void TankAvatar::listen(bool on, bool buffTrigger) {
    if (on == listening_) return;
    listening_ = on;
    // Remembered only when switching on, so switching off undoes exactly what was registered,
    // whatever argument that later call carries.
    if (on) buffTriggerHeard_ = buffTrigger;
    if (on) {
        buffAdd_ = Callback<BuffData, bool>::bind(this, &TankAvatar::tnkAddBuff);
        buffRemove_ = Callback<std::int64_t, std::string>::bind(this, &TankAvatar::tnkRemoveBuff);
        buffTrigger_ = Callback<std::int64_t, std::string>::bind(this, &TankAvatar::tnkTriggerBuff);
        battleOver_ = Callback<std::int64_t>::bind(this, &TankAvatar::msgBattleOver);
        levelUp_ = Callback<std::int64_t, std::int32_t>::bind(this, &TankAvatar::msgTankLevelup);
        // The virtual handlers reach the override of the object's class.
        kill_ = Callback<RMKillMsg>::bind(this, &TankAvatar::msgBattleKill);
        damage_ = Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool>::bind(
            this, &TankAvatar::msgDamage);
    }
    listenGameEvent(on, GameEvents::EVT_ROOM_BUFF_ADD, buffAdd_);
    listenGameEvent(on, GameEvents::EVT_ROOM_BUFF_REMOVE, buffRemove_);
    if (buffTriggerHeard_) listenGameEvent(on, GameEvents::EVT_ROOM_BUFF_TRIGGER, buffTrigger_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_OVER, battleOver_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_TANK_LEVELUP, levelUp_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_KILL, kill_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_DAMAGE_UPDATE, damage_);
}

// ---- state and teams

void TankAvatar::onInit(const std::shared_ptr<protocol::RoomTank>& rmTank) {
    if (!rmTank) return;
    // A tank that comes back before its wreck was cleared still has the cleanup pending; left
    // running, it would unload the models built below.
    CancelInvoke("CleanAllModels");
    if (tankDestroyParticle != 0) {
        ParticleManager::ptmPop(tankDestroyParticle);
        tankDestroyParticle = 0;
    }
    // Old buffs and their effects go before the id changes, so nothing of the previous record
    // carries over to the new one.
    tnkBuffClean(false);
    isDead = rmTank->curHealthpoint() == 0;
    curTankState = isDead ? TS_DEAD : TS_REBORN;
    entityId_ = rmTank->id();
    // When the room or the user is not found, teamId_ keeps the value it had.
    if (const RoomCaster* room = RoomCaster::instance)
        if (const auto user = room->users.get(entityId_)) teamId_ = user->teamid();
    Logger::Log("onInit +++++++++" + std::to_string(entityId_) + "buff cout = " +
                    std::to_string(rmTank->buffs().size()) + " view = " + std::to_string(rmTank->view()),
                "white");
    Logger::Log("rmTank.curHealthpoint = " + std::to_string(rmTank->curHealthpoint()), "white");
    const std::string chassis = rmTank->chassisEquipno();
    const std::string turret = rmTank->turretEquipno();
    const std::string paint = rmTank->paintEquipno();
    roomTank = rmTank;
    if (!rmTank->movePoint().empty() && rmTank->movePoint().front())
        rmTank->movePoint().front()->set_gunAngle(0);
    // The samples must be taken in before the reset, which places the tank at curMovePoint_. The
    // model update comes last, once the record, team and position are set.
    addMovePoints(rmTank->movePoint(), true);
    tkpResetPosition();
    tnkUpdateTankPD(chassis, turret, paint, true, true, false, true);
}

std::int64_t TankAvatar::tnkGetUserId() const {
    // Gives 0 while no record is held, and the event handlers compare against this value.
    return roomTank ? roomTank->id() : 0;
}

namespace {

// The avatar as a tank, or null: tanks of a handful of kinds are asked about again and again.
const TankAvatar* tankOf(const Avatar* avatar) {
    // Dereferences its argument, so callers test for null first, as isEnemy does.
    return engine::kindCast<const TankAvatar, 4>(*avatar);
}

}  // namespace

// Decides hostility by team, and for an npc by the team of whoever controls it. Null is never an
// enemy, which lets isHiddenEnemyOfPlayer pass on a missing player avatar unchecked.
bool TankAvatar::isEnemy(const Avatar* avatar) const {
    if (!avatar) return false;
    if (avatar->chrGetType() == "npc") {
        const RoomCaster* room = RoomCaster::instance;
        const auto building = room ? room->building.get(avatar->entityId()) : nullptr;
        // A building nobody controls is neutral and counts as no enemy for either side.
        if (!building || building->controlby() == 0) return false;
        const auto controller = room->users.get(building->controlby());
        const std::int64_t team = controller ? controller->teamid() : 0;
        if (team == teamId_) return false;
        // Covers an owner missing from the user list, whose team then reads as 0: a tank with id 7
        // on team 1 still does not count a building controlled by 7 as hostile.
        return building->controlby() != entityId_;
    }
    const TankAvatar* tank = tankOf(avatar);
    if (!tank) return false;  // no other kind of avatar fights
    if (tank->teamId_ == teamId_) return false;
    return tank->entityId() != entityId_;
}

bool TankAvatar::canLockByPlayer(Avatar* avatar, bool ignoreOwnState) {
    // ignoreOwnState lifts only the test of this tank's own death; the target must be alive,
    // hostile and not hidden in every case.
    if (!avatar || (isDead && !ignoreOwnState) || avatar->isDead || !isEnemy(avatar)) return false;
    return !avatar->isHideModel();
}

const Avatar* TankAvatar::playerAvatar() {
    const Player* player = Player::current();
    EntityManager* registry = EntityManager::instance();
    if (!player || !registry) return nullptr;
    // The registry may hold entities that are not avatars, so the cast can give null, just as a
    // missing player or registry does.
    return dynamic_cast<const Avatar*>(registry->getEntity(player->getPlayerEntityId()));
}

bool TankAvatar::isHiddenEnemyOfPlayer() const {
    return isHide && isEnemy(playerAvatar());
}

glm::vec3 TankAvatar::direction() const {
    const auto* turret = turretControl.get();
    // Without a turret the result is the zero vector, which has no direction and must not be
    // normalized.
    return turret ? turret->transform()->forward() : glm::vec3(0);
}

engine::Transform* TankAvatar::getTurretTransform() const {
    const auto* model = paperdollHandle ? paperdollHandle->spdGetModel(1) : nullptr;
    return model ? model->transform() : nullptr;
}

int TankAvatar::getHarmIndex(const glm::vec3& bulletPosition, const glm::vec3& bulletForward) {
    return bombPointToBodyBlock.check(getTransform(), bulletPosition, bulletForward);
}

void TankAvatar::onUpdateTank(const std::shared_ptr<protocol::RoomTank>& rmTank) {
    // Replaced even by null, after which tnkGetUserId returns 0 until another record arrives.
    roomTank = rmTank;
    const Player* player = Player::current();
    const std::int64_t me = player ? player->getPlayerEntityId() : 0;
    // The player's own turret keeps its present speed; only the other tanks take it from the
    // record.
    if (rmTank && turretControl && entityId_ != me) turretControl->rotateSpeed = rmTank->turretrotation();
    if (rmTank && fireHandle) {
        fireHandle->m_fireData.reloadTime = rmTank->reloadclip();
        fireHandle->m_fireData.bulletIntervalTime = rmTank->fireinterval();
    }
}

void TankAvatar::tnkSetFireControl(bool canFire) {
    if (fireHandle) fireHandle->canFireControl = canFire;
}

void TankAvatar::iFireTarget(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                             bool isPlayerFire) {
    // Only the first bullet is compared with the mounted weapon. Shots for another weapon, such as
    // one just swapped out, are dropped whole, animation included.
    if (!fireHandle || bullets.empty() || !bullets.front() ||
        bullets.front()->equipno() != fireHandle->m_fireData.equipno)
        return;
    playFireAnimation();
    fireHandle->fire(bullets, isPlayerFire);
}

void TankAvatar::fsFireReadyCallback() {
    // Firing reveals a hidden tank. This comes first so that the renderers are back before the
    // animation starts.
    if (isHide) onHide(false);
    playFireAnimation();
}

void TankAvatar::playFireAnimation() {
    // A recoil is skipped while the hit flash runs.
    if (isHitFlashing || !chassisControl || !turretControl) return;
    if (turretControl->isLightWeapon)
        chassisControl->PlayFireLightWeaponAnimation();
    else
        chassisControl->PlayFireHeavyWeaponAnimation();
}

bool TankAvatar::isEquipSuperWeaponManualFire() const {
    if (!roomTank || roomTank->turretEquipno().empty() || !fireHandle) return false;
    int number = 0;
    try {
        // Throws on text that does not start with a number and on one too large for an int; both
        // count as no super weapon.
        number = std::stoi(roomTank->turretEquipno());
    } catch (const std::exception&) {
        return false;
    }
    return HelperItems::hlpIsTempEquip(number) && !fireHandle->allowAutoFire;
}

bool TankAvatar::isMoved(bool clear) {
    const bool was = moved;
    // Reading with clear consumes the flag, so the next call reports only movement marked since
    // then.
    if (clear) moved = false;
    return was;
}

void TankAvatar::tnkPhysicsState(bool canControl) {
    canControl_ = canControl;
    if (turretControl) turretControl->setValidControl(canControl);
}

// ---- movement of a tank another client drives

float TankAvatar::moveFrequency() {
    // Returns the seconds one movement sample stands for. Speeds are divided by it, so zero,
    // negative and non-finite settings give way to the default; the warning is given once and only
    // when a loader supplied the bad value.
    const TankLoader* loader = TankLoader::instance();
    const float f = loader ? loader->tankMoveFrequency : 0.0f;
    if (f > 0 && std::isfinite(f)) return f;
    if (!frequencyWarned_ && loader) {
        frequencyWarned_ = true;
        engine::Debug::LogWarning("tank move frequency " + std::to_string(f) + " s cannot time the moves; " +
                                  std::to_string(kDefaultMoveFrequency) + " s is used");
    }
    return kDefaultMoveFrequency;
}

int TankAvatar::MovePointsComparison(const std::shared_ptr<MovePointData>& a,
                                     const std::shared_ptr<MovePointData>& b) {
    // Null sorts before any sample, and two nulls are equal, which keeps the ordering consistent
    // for the sort.
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    // The difference is cut to 32 bits, so the order holds for samples less than 2^31 ms apart,
    // about 24 days.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a->lastMoveTime - b->lastMoveTime));
}

// Turns room samples into movement targets and keeps only the newest. A message may leave out
// unchanged fields, so each sample is completed from the one before it, starting from the current
// target. With clear set, the travel speed of the earlier movement is forgotten too.
void TankAvatar::addMovePoints(const std::vector<std::shared_ptr<RoomMovePoint>>& points, bool clear) {
    if (points.empty()) return;
    if (clear) {
        movePoints.clear();
        travelSpeed_ = 0;
    }
    engine::Transform* trans = getTransform();
    std::shared_ptr<MovePointData> last = curMovePoint_;
    std::vector<std::shared_ptr<MovePointData>> fresh;
    for (const auto& point : points) {
        if (!point) continue;
        // One bad number would spread into the position and all later offsets. Because last stays
        // untouched, the next sample builds on the latest good one.
        if (!finite(*point)) {
            engine::Debug::LogWarning("tank " + std::to_string(entityId_) + ": move sample at " +
                                      std::to_string(point->lastMoveTime()) + " is not finite, dropped");
            continue;
        }
        auto data = std::make_shared<MovePointData>();
        data->lastMoveTime = point->lastMoveTime();
        const auto take = [&](bool present, float value, float MovePointData::*field) {
            (*data).*field = present ? value : (last ? (*last).*field : 0.0f);
        };
        data->pos = {point->xSpecified() ? point->x() : (last ? last->pos.x : 0.0f),
                     point->ySpecified() ? point->y() : (last ? last->pos.y : 0.0f),
                     point->zSpecified() ? point->z() : (last ? last->pos.z : 0.0f)};
        take(point->chassisAngleSpecified(), point->chassisAngle(), &MovePointData::chassisAngle);
        take(point->turretAngleSpecified(), point->turretAngle(), &MovePointData::turretAngle);
        take(point->gunAngleSpecified(), point->gunAngle(), &MovePointData::gunAngle);
        // With a previous position of (10, 0, 5) and a message carrying only x = 12, pos becomes
        // (12, 0, 5) and the offset (2, 0, 0).
        data->offset = last ? data->pos - last->pos : glm::vec3(0);
        // With a live turret the difference is measured from where it points now, in 0 to 180
        // degrees. Without one it is the plain change between samples and may be negative, which
        // is why tnkPhysicsStep takes its absolute value.
        if (trans && turretControl)
            data->turretAngleDiff = yawAngle(turretControl->getTurretAngle(false, true), data->turretAngle);
        else
            data->turretAngleDiff = last ? data->turretAngle - last->turretAngle : 0.0f;
        if (trans)
            data->chassisAngleDiff = yawAngle(trans->eulerYaw(), data->chassisAngle);
        else
            data->chassisAngleDiff = last ? data->chassisAngle - last->chassisAngle : 0.0f;
        data->mTime = engine::Clock::main().realtimeSinceStartup();
        fresh.push_back(data);
        last = data;
    }
    // When each sample was null or dropped, the current target stays and the tank goes on toward
    // it.
    if (fresh.empty()) return;
    // Stable, so of samples with equal times the one that stood later in the message ends up last
    // and becomes the target.
    if (fresh.size() > 1)  // the usual single sample needs no sort (nor its buffer)
        std::stable_sort(fresh.begin(), fresh.end(),
                         [](const auto& a, const auto& b) { return MovePointsComparison(a, b) < 0; });
    movePoints.clear();
    curMovePoint_ = fresh.back();
}

// Moves and turns the tank one step toward curMovePoint_, at the pace that covers the sample's
// offset and angle changes in one sample interval. A dead tank, or one without a sample, stays put
// while its clock still advances.
void TankAvatar::tnkPhysicsStep() {
    engine::Transform* trans = getTransform();
    if (!trans) return;
    if (curMovePoint_ && !isDead) {
        const MovePointData& sample = *curMovePoint_;
        const float frequency = moveFrequency();
        const float dt = static_cast<float>(engine::Clock::main().deltaTime());
        const glm::vec3 position = trans->position();
        const glm::vec3 toward = ingoreY(sample.pos - position);
        const float distance = glm::length(toward);
        // An offset 2 units long over an interval of 0.2 s gives a speed of 10. A sample that
        // repeats the last position has no offset, so the remembered travel speed carries the tank
        // over the distance still left.
        float speed = glm::length(sample.offset) / frequency;
        if (speed > 0)
            travelSpeed_ = speed;
        else if (distance > 0)
            speed = travelSpeed_;
        // At speed 10, with 0.02 s since the last update, the step is 0.2 units.
        const float step = speed * static_cast<float>(now() - lastUpdateTime);
        const glm::vec3 stepVector = distance > 0 ? toward / distance * step : glm::vec3(0);
        // Steps only while the target is near but more than a step away. Otherwise the tank lands
        // on the sample itself, which stops it from overshooting and closes large gaps at once.
        const glm::vec3 next =
            distance < kSnapDistance && distance > step ? position + stepVector : sample.pos;
        // The tracks of an enemy hidden from the player are left alone, though the tank itself
        // still moves.
        if (chassisControl && !isHiddenEnemyOfPlayer()) {
            // Negative when the tank backs up. A zero step also gives -1, but the last argument of
            // the call below is then true.
            const float v = glm::dot(trans->forward(), stepVector) > 0 ? 1.0f : -1.0f;
            const float rotateSpeed = roomTank ? roomTank->chassisrotation() : 0.0f;
            chassisControl->TrackAndWheelUpdate(0, v, speed, rotateSpeed, dt, glm::length(stepVector) == 0);
        }
        const glm::quat rotation = trans->rotation();
        // The yaw that turnTo stored is used while the rotation is still the one it wrote;
        // anything else that turned the tank makes the yaw be worked out afresh.
        const float yaw = rotation == turnedTo_ ? turnedYaw_ : engine::Transform::toEulerYaw(rotation);
        const float turn = engine::Transform::yawDifference(yaw, sample.chassisAngle);
        const float error = std::abs(turn);
        if (error > 0) {
            // The share of the remaining angle to turn in this frame. A change of 30 degrees over
            // 0.2 s is 150 degrees a second; with 15 degrees left and a frame of 0.02 s, t is 0.2,
            // so 3 degrees are turned. From kSnapYaw upward the turn is made at once.
            const float t =
                error < kSnapYaw
                    ? std::clamp(std::abs(sample.chassisAngleDiff) / frequency / error * dt, 0.0f, 1.0f)
                    : 1.0f;
            // A tank on level ground turns about the up axis alone: the slerp of its yaws is worked in
            // degrees.
            if (t >= 1.0f)
                turnTo(*trans, sample.chassisAngle);
            else if (engine::Transform::isYawOnly(rotation))
                turnTo(*trans, yaw + turn * t);
            else
                trans->setRotation(
                    glm::slerp(rotation, engine::Transform::yawRotation(sample.chassisAngle), t));
        }
        trans->setPosition(next);
        if (turretControl)
            turretControl->turretSync(sample.turretAngle, HelperGeneral::hlpRemedyAngle(sample.gunAngle),
                                      std::abs(sample.turretAngleDiff) / frequency, false);
    }
    // Also set when nothing moved, so the first step after a pause or a respawn does not cover the
    // whole idle time.
    lastUpdateTime = now();
}

void TankAvatar::turnTo(engine::Transform& trans, float yaw) {
    turnedYaw_ = engine::Transform::yawDifference(0.0f, yaw);  // kept near 0, where degrees are finest
    trans.setRotation(engine::Transform::yawRotation(turnedYaw_));
    // Read back from the transform instead of keeping the value passed in, so the equality test in
    // tnkPhysicsStep compares with what the transform really holds.
    turnedTo_ = trans.rotation();
}

// Puts the tank on its current sample at once, with no travel. Pitch and roll are kept and only
// the yaw is replaced.
void TankAvatar::tkpResetPosition() {
    engine::Transform* trans = getTransform();
    if (!trans || !curMovePoint_) return;
    const MovePointData& sample = *curMovePoint_;
    trans->setPosition(sample.pos);
    const glm::vec3 euler = trans->eulerAngles();
    trans->setEulerAngles({euler.x, sample.chassisAngle, euler.z});
    // Taken from the chassis yaw and not from the sample's turret yaw, matching the turret angle
    // of 0 passed below.
    lastTurretRotation_ = engine::Transform::yawRotation(sample.chassisAngle);
    if (turretControl) turretControl->turretSync(0, sample.gunAngle, 0, true);
    tkResetPositionFinished();
}

// ---- damage

void TankAvatar::setChassisColor(const glm::vec4& color) {
    // A model without renderers has no tankRender, so the colour change is simply skipped.
    if (chassisControl && chassisControl->tankRender) chassisControl->tankRender->setColor(color);
}

void TankAvatar::msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage,
                           std::int32_t curHp, bool) {
    // Hits without damage, hits on other tanks and hits on a tank that is not visible cause no
    // reaction.
    if (damage == 0 || tankId != tnkGetUserId() || !EntityManager::isVisible(entityId_)) return;
    // A deadly hit starts no flash and ends a running one, since the loop in tnkHitFlash tests
    // this flag.
    if (curHp != 0)
        StartCoroutine(tnkHitFlash());
    else
        isHitFlashing = false;
    if (!chassisControl || !canControl_) return;
    // Stands when the source is gone, is an npc or has no turret; otherwise the shooter's tank
    // type picks the animation.
    int hitType = TT_MID_WEIGHT;
    EntityManager* registry = EntityManager::instance();
    if (Entity* source = registry ? registry->getEntity(sourceId) : nullptr;
        source && source->chrGetType() != "npc")
        if (const auto* tank = dynamic_cast<TankAvatar*>(source); tank && tank->turretControl)
            hitType = tank->turretControl->tankType;
    chassisControl->PlayHitAnimation(hitType);
}

// Pulses the chassis between the hit colour and white until the hold time has passed since the
// latest hit. Only one such routine runs at a time: a further hit moves the start time and
// returns, which lengthens the running flash.
engine::Routine TankAvatar::tnkHitFlash() {
    hitFlashStartTime = now();
    if (isHitFlashing) co_return;  // the running flash now lasts from this hit
    isHitFlashing = true;
    if (!chassisControl) {
        isHitFlashing = false;
        co_return;
    }
    while (chassisControl && isHitFlashing && now() <= hitFlashStartTime + hitFlashHoldTime) {
        setChassisColor(kHitColor);
        if (isDead) break;
        co_await engine::WaitForSeconds{hitFlashIntervalTime};
        // Death can come during a wait, so it is tested after each one, before the chassis is
        // touched again.
        if (isDead) break;
        if (chassisControl && isHitFlashing) setChassisColor(kWhite);
        co_await engine::WaitForSeconds{hitFlashIntervalTime};
        if (isDead) break;
    }
    // The loop may stop right after the hit colour was set, so a living tank is brought back to
    // white here.
    if (!isDead && chassisControl) setChassisColor(kWhite);
    isHitFlashing = false;
}

// ---- buffs

void TankAvatar::tnkAddBuff(BuffData buff, bool) {
    if (buff.tankid != tnkGetUserId()) return;
    tankSetParticleToModel(buff.buffid, buff.extraid, true);
    // The key is copied first, because the next line moves the buff it belongs to into the map.
    const std::string id = buff.buffid;
    buffMaps.insert_or_assign(id, std::move(buff));
}

void TankAvatar::tnkRemoveBuff(std::int64_t tankId, std::string buffId) {
    if (tankId != tnkGetUserId()) return;
    const auto it = buffMaps.find(buffId);
    if (it == buffMaps.end()) {
        // An effect may exist without a map entry, so the detach is still sent, with an empty
        // extra id.
        tankSetParticleToModel(buffId, "", false);
        return;
    }
    // Copied, and the erase below goes by key and not by iterator, so both hold even if the detach
    // changes the map.
    const std::string extra = it->second.extraid;
    tankSetParticleToModel(buffId, extra, false);
    buffMaps.erase(buffId);
}

void TankAvatar::tankSetParticleToModel(const std::string& buffId, const std::string& extraId,
                                        bool isAttach) {
    ClientTankBuffs::SetBuffParticleToTankEntry(this, buffId, extraId, isAttach);
}

void TankAvatar::tankResetBuffParticle() {
    // Drops only the effects; the buff data must survive, as the next call attaches from it.
    tnkBuffClean(true);
    attachBuffParticles();
}

void TankAvatar::attachBuffParticles() {
    const auto buffs = tnkGetBuffDatas();  // an attach may change the map
    for (const auto& buff : buffs) tankSetParticleToModel(buff.buffid, buff.extraid, true);
}

void TankAvatar::tnkTriggerBuff(std::int64_t tankId, std::string buffId) {
    if (tankId != tnkGetUserId()) return;
    const auto buffs = DataAccessor::instance().bufGetData();
    // A buff going off on a hidden enemy shows no effect, as that would give its place away to the
    // player.
    if (!buffs || !buffs->buffExist(buffId) || isHiddenEnemyOfPlayer()) return;
    const std::string& point = buffs->buffGetAttachPoint(buffId);
    engine::Transform* target = nullptr;
    if (chassisControl && point == "turret_base")
        target = chassisControl->GetTurretBasePoint();
    else if (chassisControl && point == "chassis_base")
        target = getTransform();
    // Only the two attach points above are served; a buff with any other point shows nothing here.
    if (!target) return;
    // The duration is stored in milliseconds and passed on in seconds: 1500 becomes 1.5.
    ParticleManager::ptmAttach(buffs->buffGetAsset(buffId), glm::vec3(0), glm::vec3(0),
                               static_cast<float>(buffs->buffGetDuration(buffId)) / 1000.0f, target, true);
}

void TankAvatar::tnkResetBuffs(bool force) {
    // Without force, buffs already held are kept and the record is not read again.
    if (!force && !buffMaps.empty()) return;
    tnkBuffClean(false);
    if (!roomTank) return;
    for (const auto& buff : roomTank->buffs()) {
        if (!buff) continue;
        BuffData data(entityId_, buff->buffid().value_or(""), buff->endtime(), 0, "", "", buff->sourceType(),
                      buff->sourceNo());
        buffMaps.insert_or_assign(data.buffid, data);
        // This tank hears the event too while it listens, and tnkAddBuff then attaches the effect;
        // the map entry alone shows nothing.
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_BUFF_ADD), data, false, false);
    }
}

void TankAvatar::tnkBuffClean(bool particlesOnly) {
    if (!particlesOnly) buffMaps.clear();
    for (const auto& [id, handles] : buffParticles)
        for (const std::uint32_t handle : handles) ParticleManager::ptmPop(handle);
    // Cleared together with the pops, so no handle is popped a second time by a later clean.
    buffParticles.clear();
}

std::vector<BuffData> TankAvatar::tnkGetBuffDatas() const {
    std::vector<BuffData> out;
    for (const auto& [id, buff] : buffMaps) out.push_back(buff);
    return out;
}

std::vector<std::string> TankAvatar::tnkGetBuffs() const {
    std::vector<std::string> out;
    for (const auto& [id, buff] : buffMaps) out.push_back(buff.buffid);
    return out;
}

// ---- hiding and death

namespace {

// One step of hiding or showing: a failure is logged and leaves the other steps to run.
template <class Step>
void hidingStep(const char* what, Step step) {
    // Only standard exceptions are caught; anything else still leaves through the caller.
    try {
        step();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("tank hiding, ") + what + ": " + e.what());
    }
}

// The look friends see on a hidden tank; none when the asset folder lacks it, which is logged once per
// folder: enemies are hidden all the same, and friends keep seeing the tank as it is.
std::shared_ptr<engine::Material> hideMaterial() {
    static std::set<std::string> missingIn;
    try {
        return engine::Material::load(ClientConfig::RES_KEY_TANK_HIDE_MAT);
    } catch (const std::exception& e) {
        if (missingIn.insert(engine::Application::streamingAssetsPath()).second)
            engine::Debug::LogError(std::string("tank hiding without its material: ") + e.what());
        return nullptr;
    }
}

}  // namespace

void TankAvatar::onHide(bool hide) {
    if (hide == isHide) return;
    isHide = hide;
    // A dead tank, or one without a chassis, changes only its flag and sends the notice. hideParts
    // and showParts rely on this test, as they use chassisControl unchecked.
    if (!isDead && chassisControl) {
        const bool enemy = isEnemy(playerAvatar());
        if (hide)
            hideParts(enemy);
        else
            showParts(enemy);
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_AVATAR_HIDE_NOTICE), entityId_, hide, true);
}

void TankAvatar::hideParts(bool enemy) {
    // The chassis's material store; none on a model without renderers.
    const std::shared_ptr<TankRender> render = chassisControl->tankRender;
    if (render) {
        hidingStep("renderers", [&] {
            // Enemies lose sight of every renderer; only friends see the hide material.
            const auto material = enemy ? nullptr : hideMaterial();
            if (enemy || material) render->OnRenderHide(chassisControl->gameObject(), material, false, enemy);
        });
    }
    if (fireHandle) {
        hidingStep("fire", [&] {
            // The shells the weapon loads from now on hide with the tank.
            std::weak_ptr<TankRender> weak = render;
            // The weak reference keeps the callback from holding the render store alive after the
            // model is gone; a shell loaded then is left as it is. Whether the tank is an enemy is
            // fixed at the moment of hiding.
            fireHandle->hideCallback = [weak, enemy](engine::GameObject* shell) {
                const auto shellRender = weak.lock();
                if (!shellRender) return;
                hidingStep("shell", [&] { shellRender->OnRenderHide(shell, nullptr, true, enemy); });
            };
            fireHandle->fireStopRequest();
        });
    }
    // Only the player's enemies lose sight of the buff effects; the tank's own side keeps seeing them, as
    // it sees the buffs added while it hides.
    if (enemy) hidingStep("buff effects", [&] { tnkBuffClean(true); });
}

void TankAvatar::showParts(bool enemy) {
    // Removed before the renderers return, so shells loaded from now on are no longer hidden.
    if (fireHandle) fireHandle->hideCallback = nullptr;
    if (TankRender* render = chassisControl->tankRender.get())
        hidingStep("renderers", [&] { render->OnRenderEnable(enemy); });
}

void TankAvatar::onDead() {
    curTankState = TS_DEAD;
    // From here tnkPhysicsStep stops moving the tank, and a running hit flash ends without
    // recolouring it.
    isDead = true;
    cacheTurretEquipno.clear();
    dettachModel();
    if (navMeshObs) navMeshObs->setEnabled(false);
}

void TankAvatar::msgBattleKill(RMKillMsg kill) {
    if (kill.killedId != tnkGetUserId()) return;
    // The death state is set before effects and sound, so what runs after it already sees a dead
    // tank.
    onDead();
    isHitFlashing = false;
    tnkBuffClean(true);
    engine::Transform* trans = getTransform();
    if (!trans) return;
    setLastPosition(trans->position());
    if (AudioManager* audio = AudioManager::instance()) {
        // Copied for the callback, because the clip may arrive after the tank has been placed
        // elsewhere.
        const glm::vec3 at = mLastPosition_;
        // A sound that cannot load, or is no sound, plays nothing.
        audio->loadClipFor("sound_battle", "room_tank_destroy", [at](AudioClipPtr clip) {
            if (!clip) return;
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY),
                                 std::string("room_tank_destroy"), at, clip,
                                 static_cast<engine::Transform*>(nullptr),
                                 Callback<SceneAudioCache*>([](SceneAudioCache* cache) {
                                     if (cache) cache->play(0);
                                 }),
                                 false);
        });
    }
    // The handle is kept so that CleanAllModels, or onInit on an early return to battle, can end
    // the effect.
    tankDestroyParticle =
        ParticleManager::ptmAttach("tank_destroy", mLastPosition_, glm::vec3(0), 0, trans, false);
    if (fireHandle) fireHandle->onDead();
    if (chassisControl) chassisControl->onDead();
    // The delay leaves the wreck visible for the configured time; the model is unloaded only then.
    Invoke("CleanAllModels", Services::current().get<FrameHost>().roomConfig("tank_destroy_time"));
}

void TankAvatar::CleanAllModels() {
    if (tankDestroyParticle != 0) ParticleManager::ptmPop(tankDestroyParticle);
    // Zeroed so that a later onInit does not pop the same handle again.
    tankDestroyParticle = 0;
    if (paperdollHandle) paperdollHandle->padUnloadAllModels(nullptr, false, false);
}

void TankAvatar::testDead() {
    RMKillMsg kill;
    kill.killedId = tnkGetUserId();
    // Calls the handler directly, so only this tank dies and no other listener hears of a kill.
    msgBattleKill(kill);
}

void TankAvatar::msgBattleOver(std::int64_t) {
    // At the end of a battle the models go at once, without the delay a kill has, and buff data
    // goes along with the effects.
    if (paperdollHandle) paperdollHandle->padUnloadAllModels(nullptr, false, false);
    tnkBuffClean(false);
    movePoints.clear();
}

void TankAvatar::describe(engine::TypeBuilder<TankAvatar>& t) {
    // The string for CleanAllModels has to stay equal to the one passed to Invoke and
    // CancelInvoke.
    t.inherit<Avatar>()
        .method("CleanAllModels", &TankAvatar::CleanAllModels)
        .method("tankResetBuffParticle", &TankAvatar::tankResetBuffParticle)
        .method("testDead", &TankAvatar::testDead)
        .method("tkpResetPosition", &TankAvatar::tkpResetPosition);
}

}  // namespace game
