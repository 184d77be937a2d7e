/*
 * Turns a room record into a building on the map and keeps it in step with the room. onInit checks
 * the NPC row, places the object and starts loading its models; when they are ready,
 * cbModelLoadFinished hands the first one to initNpcControl, which finds the control component and
 * sets up the collider. A building without a row key, or whose row names no model, uses its own
 * object instead. From then on the control supplies movement, heading, lockability and the weapon,
 * and most queries have a fallback for when it is absent. Room events that report the death end in
 * onDead, which destroys the object.
 */
#include "battle/flow/npc/NPCBuilding.h"

#include <fmt/format.h>

#include "battle/flow/npc/NPCControlBase.h"
#include "battle/flow/npc/NpcLookups.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/GameEventListeners.h"
#include "core/Logger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataNpc.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/room/room_user.h"
#include "resources/PaperdollCaster.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// Gives 0 when the room or the member is missing, so two users who are both unknown compare as the
// same team.
std::int64_t teamOf(const RoomCaster* room, std::int64_t userId) {
    const auto member = room ? room->rmGetMember(userId) : nullptr;
    return member ? member->teamid() : 0;
}

std::string text(const glm::vec3& v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

}  // namespace

void NPCBuilding::describe(engine::TypeBuilder<NPCBuilding>& t) {
    t.inherit<Avatar>()
        .field("isShowNameCard", &NPCBuilding::isShowNameCard)
        .field("isCollider", &NPCBuilding::isCollider);
}

void NPCBuilding::Awake() {
    npcAwake();
    listen(true);
}

void NPCBuilding::OnDestroy() {
    listen(false);
    chmOnDestroy();
}

void NPCBuilding::listen(bool on) {
    // Guards against double registration. The callbacks stored when switching on are the ones
    // handed back when switching off.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        battleOver_ = Callback<std::int64_t>::bind(this, &NPCBuilding::msgBattleOver);
        health_ = Callback<std::int64_t, std::int32_t, float>::bind(this, &NPCBuilding::msgHealthUpdate);
        kill_ = Callback<RMKillMsg>::bind(this, &NPCBuilding::msgBattleKill);
    }
    listenGameEvent(on, GameEvents::EVT_BATTLE_OVER, battleOver_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_BLOOD_UPDATE, health_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_KILL, kill_);
}

void NPCBuilding::entInitNetDefine() {
    netHandle_ = std::make_unique<BuildingNet>(entityId());
}

void NPCBuilding::onInit(const std::shared_ptr<protocol::RoomBuilding>& record) {
    if (!record) return;
    rmBuilding = record;
    const std::string buildingno = record->buildingno();
    // row stays null for an empty key, which is allowed; a key that is set but matches no row
    // stops the build before the id and position are applied.
    const auto row = buildingno.empty() ? nullptr : findNpcRow(buildingno);
    if (!buildingno.empty() && !row) {
        Logger::LogError(fmt::format("building {0}: no NPC row '{1}'; not built", record->id(), buildingno),
                         "red");
        return;
    }
    const std::string attach = row ? row->attacktype : std::string();
    // An empty attack type gives no name card but a collider, "trigger" gives neither, and any
    // other value gives both.
    isShowNameCard = !attach.empty() && attach != "trigger";
    isCollider = attach != "trigger";
    entityId_ = record->id();
    // A handle is built with the id known at that moment, so an existing one is replaced to carry
    // the record's id. If there is none yet, entInitNetDefine reads the id when it runs.
    if (netHandle_) netHandle_ = std::make_unique<BuildingNet>(entityId_);
    gameAvatarCtrl_.setOwner(mTrans);
    Logger::Log(fmt::format("NPCBuilding::onInit -> id = {0}, buildingId = {1}, buildingno = {2}",
                            record->id(), record->buildingid(), buildingno),
                "white");
    glm::vec3 dir(0, record->angle(), 0);
    // For a record angle of 30 and a carrying tank turned to 90, the building gets a yaw of 120. A
    // controller that is not registered leaves the plain angle without a warning.
    if (record->controlby() > 0) {
        EntityManager* registry = EntityManager::instance();
        if (Entity* carrier = registry ? registry->getEntity(record->controlby()) : nullptr) {
            // The angle of a building that a tank carries is relative to the tank.
            if (auto* tank = dynamic_cast<TankAvatar*>(carrier); tank && tank->getTransform())
                dir.y += tank->getTransform()->eulerAngles().y;
            else
                Logger::LogWarning(
                    fmt::format("building {0}: its controller {1} is no tank; the plain angle holds",
                                record->id(), record->controlby()),
                    "yellow");
        }
    }
    const glm::vec3 position(record->x(), record->y(), record->z());
    gameAvatarCtrl_.destDirection = dir;
    gameAvatarCtrl_.destPosition = position;
    Logger::Log("NPCBuilding::onInit -> position = " + text(position) + " angle = " + text(dir), "white");
    gameAvatarCtrl_.gacReset();
    // A building that is already dead when its record arrives is destroyed here, before any model
    // is requested.
    if (record->curHealthpoint() == 0) {
        isDead = true;
        onDead();
        return;
    }
    // Past this return the row is certainly not null: a non-empty key without a row has already
    // left above.
    if (buildingno.empty()) {
        initNpcControl(gameObject());
        return;
    }
    std::vector<std::string> paths;
    // Equipment takes precedence over the row's own model. One unknown equipment number abandons
    // the whole building, as nothing is loaded until all the paths are collected.
    if (row->npcEquipnos && !row->npcEquipnos->empty()) {
        const auto equips = DataAccessor::instance().eqpGetData();
        for (const auto& equipno : *row->npcEquipnos) {
            const auto info = equips ? equips->eqpGetEquip(equipno) : nullptr;
            if (!info) {
                Logger::LogError(
                    fmt::format("building {0}: no equipment {1}; not built", record->id(), equipno), "red");
                return;
            }
            paths.push_back(info->assets);
        }
    } else if (row->assets.empty()) {
        initNpcControl(gameObject());
        return;
    } else {
        paths.push_back(row->assets);
    }
    npcLoadAsset(paths);
}

void NPCBuilding::cbModelLoadFinished() {
    // The base class handles the finished load first, then the control is looked up on the first
    // model part. Without a paperdoll handle a null object is passed: the control is cleared, but
    // the collider is still handled.
    NPC::cbModelLoadFinished();
    initNpcControl(paperdollHandle ? paperdollHandle->spdGetModel(kFirstModelPart) : nullptr);
}

void NPCBuilding::initNpcControl(engine::GameObject* object) {
    npcControl = object ? object->GetComponent<NPCControlBase>() : nullptr;
    if (NPCControlBase* control = npcControl.get()) {
        engine::Ref<NPCBuilding> self(this);
        engine::Ref<NPCControlBase> ctrl(control);
        // An override of npcPrepareStep may call back later, so the building and the control are
        // captured as Refs and checked again before use. npcControlInit comes before the control's
        // lock points are handed to the building.
        control->npcPrepareStep([self, ctrl] {
            if (!self || !ctrl) return;
            ctrl->npcControlInit(self.get(), self->rmBuilding, nullptr);
            self->lockPointInit(ctrl->lockPoints);
        });
    }
    // An existing collider is preferred, and a new one is added only when isCollider is set. A
    // collider on kBulletLayer keeps that layer; any other is moved to kBuildingLayer.
    auto* collider = GetComponentInChildren<engine::BoxCollider>(true);
    if (!collider && isCollider) collider = gameObject()->AddComponent<engine::BoxCollider>();
    if (collider && collider->gameObject()->layer() != kBulletLayer)
        collider->gameObject()->setLayer(kBuildingLayer);
}

void NPCBuilding::npcPhysicsStep() {
    if (!rmBuilding) return;
    NPCControlBase* control = npcControl.get();
    // The client whose user controls the building reports its position, and the other clients let
    // the control move it toward the room's destination.
    if (rmBuilding->controlby() == localUserId()) {
        if (!control || isDead) return;
        // The last position follows the transform even when the control forbids sending, so
        // getHpPoint's fallback and other readers stay current.
        setLastPosition(mTrans->position());
        if (control->canSyncPositionAndRotation() && netHandle_) netHandle_->sevRoomMoveRequest(*this);
    } else if (control) {
        control->UpdateMove(gameAvatarCtrl_);
    }
}

glm::vec3 NPCBuilding::getHpPoint() const {
    const NPCControlBase* control = npcControl.get();
    if (control && control->hp_point) return control->hp_point->position();
    return lastPosition() + glm::vec3(0, 0.5f, 0);
}

LockData NPCBuilding::getLockBody() const {
    // Without lock points the result still carries the entity id, but no target transform.
    if (!lockPoints.empty()) return getLockData("building");
    return LockData(entityId(), nullptr, "");
}

glm::vec3 NPCBuilding::direction() const {
    NPCControlBase* control = npcControl.get();
    return control ? control->getDirection() : glm::vec3(0.0f);
}

bool NPCBuilding::canBeLock() const {
    NPCControlBase* control = npcControl.get();
    // A building is not lockable until its control has been found.
    return control && control->canBeLock();
}

bool NPCBuilding::canLockByPlayer(Avatar* locker, bool) {
    if (!locker || !rmBuilding) return false;
    const RoomCaster* room = RoomCaster::instance;
    std::int64_t lockerUser = locker->entityId();
    // An NPC has no team of its own here, so the user controlling it stands in. A locker
    // controlled by a user of team 1 can lock a building controlled by a user of team 2, but not
    // one of team 1.
    if (locker->chrGetType() == "npc") {
        const auto record = room ? room->building.get(locker->entityId()) : nullptr;
        lockerUser = record ? record->controlby() : 0;
    }
    if (isDead || locker->isDead) return false;
    return teamOf(room, lockerUser) != teamOf(room, rmBuilding->controlby()) && !locker->isHideModel();
}

void NPCBuilding::msgBattleOver(std::int64_t) {
    // Only buildings with a negative id are removed when the battle ends.
    if (rmBuilding && rmBuilding->id() < 0) onDead();
}

void NPCBuilding::msgBattleKill(RMKillMsg killMsg) {
    if (rmBuilding && killMsg.killedId == rmBuilding->id()) onDead();
}

void NPCBuilding::msgHealthUpdate(std::int64_t id, std::int32_t curHealth, float) {
    // Maximum health is ignored; only a health of exactly 0 counts as death.
    if (rmBuilding && id == rmBuilding->id() && curHealth == 0) onDead();
}

void NPCBuilding::onDead() {
    Avatar::onDead();
    engine::Debug::Log(fmt::format("----> building dead:{0}", id()));
    engine::Object::Destroy(gameObject());
}

void NPCBuilding::iFireTarget(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                              const std::string& spellId, bool isPlayerFire) {
    // A spell id takes precedence: the bullets passed with it are not used, and the weapon does
    // not fire.
    if (!spellId.empty()) {
        StartCoroutine(spellTask(spellId));
        return;
    }
    NPCControlBase* control = npcControl.get();
    FireControlEx* weapon = control ? control->getFireControl() : nullptr;
    if (!bullets.empty() && weapon) weapon->fire(bullets, isPlayerFire);
}

// The id is held by value because the coroutine outlives the call that started it.
engine::Routine NPCBuilding::spellTask(std::string spellId) {
    const auto spell = readSpell(spellId);
    if (!spell) co_return;
    auto take = std::make_shared<SpellTake>();
    co_await spellCast(spellId, *spell, take);
    ObjectCachePool* pool = ObjectCachePool::instance();
    if (engine::GameObject* prefab = take->templ.get(); prefab && pool) {
        for (const auto& point : spell->hardPoints) {
            // A hard point without a target transform falls back to the building's own, so the
            // effect still appears.
            engine::Transform* at = getLockData(point).target.get();
            pool->ocpNew(prefab->name(), prefab, at ? at : mTrans, glm::vec3(0.0f));
        }
    }
    spellRelease(*spell, *take);
    co_await engine::WaitForSeconds{2.0};
    co_await engine::NextFrame{};
}

}  // namespace game
