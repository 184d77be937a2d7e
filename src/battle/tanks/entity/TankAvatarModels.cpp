// Building a tank from its equipment: chassis and turret models, paint, hit box and lock target.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/model/TankModelAssembly.h"
#include "battle/tanks/model/TankRender.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/ClientConfig.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "core/ObjectCache.h"
#include "core/ObjectCachePool.h"
#include "core/RenderUtil.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ViewMarker.h"
#include "helpers/HelperItems.h"
#include "net/Player.h"
#include "protocol/room/room_user.h"
#include "resources/PaperdollCaster.h"
#include "resources/TemplateLibrary.h"
#include "services/room_team/RoomCaster.h"

namespace game {

namespace {

// The slot numbers under which the paperdoll holds the two models; a model must be set and fetched
// with the same one.
constexpr int kTurretPart = 1;
constexpr int kChassisPart = 2;
constexpr glm::vec4 kWhite{1, 1, 1, 1};
// The top-down view's colours of the player's own tank, its teammates and its enemies.
constexpr glm::vec4 kOwnColour{0.20f, 0.75f, 0.30f, 1.0f};
constexpr glm::vec4 kTeammateColour{0.25f, 0.55f, 0.95f, 1.0f};
constexpr glm::vec4 kEnemyColour{0.85f, 0.25f, 0.20f, 1.0f};

// Gives 0 when no player or no user is present, so callers can compare ids without testing for
// null themselves.
std::int64_t localUserId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

// Drops pitch and roll: a rotation of 10 degrees pitch and 90 degrees yaw comes back as yaw 90
// alone, so a turret's heading is carried over without the tilt of the ground it stood on.
glm::quat yawOnly(const glm::quat& rotation) {
    const glm::vec3 euler = engine::Transform::toEuler(rotation);
    return engine::Transform::fromEuler({0, euler.y, 0});
}

}  // namespace

// A table that is not there counts the same as a missing row, so callers have a single failure to
// handle.
std::optional<std::string> TankAvatar::equipAsset(const std::string& equipno) const {
    const auto table = DataAccessor::instance().eqpGetData();
    const auto row = table ? table->eqpGetEquip(equipno) : nullptr;
    if (row) return row->assets;
    engine::Debug::LogError("tank " + std::to_string(entityId_) + ": equip " + equipno +
                            " has no row in the equipment table");
    return std::nullopt;
}

void TankAvatar::unloadModels(bool force) {
    if (paperdollHandle) paperdollHandle->padUnloadAllModels(nullptr, force, false);
}

// Settles which parts change, then starts at most one rebuild. True means only that the rebuild
// was started: the models come later, through cbModelLoadFinished. False covers a dead tank, a
// turret change put off, a number without a row and a call that changes nothing.
bool TankAvatar::tnkUpdateTankPD(const std::string& chassisEquipno, const std::string& turretEquipno,
                                 const std::string& paintEquipno, bool chassisFocus, bool turretFocus,
                                 bool isResetCache, bool isReborn) {
    if (isDead || !paperdollHandle) {
        unloadModels(true);
        return false;
    }
    if (!turretEquipno.empty()) {
        // isResetCache skips the wait; without it resetCachePd could have its turret put straight
        // back into the cache.
        if (!isResetCache && tnkCanCachePd(turretEquipno)) {
            cacheTurretEquipno = turretEquipno;
            return false;
        }
        // A turret change that goes ahead replaces one still waiting, which would otherwise be put
        // on over it later.
        cacheTurretEquipno.clear();
    }
    // A tank whose chassis or turret has no row cannot be built: it shows no models.
    const auto chassis = chassisEquipno.empty() ? std::optional<std::string>() : equipAsset(chassisEquipno);
    const auto turret = turretEquipno.empty() ? std::optional<std::string>() : equipAsset(turretEquipno);
    // An empty number also yields no asset, so the number is tested along with it to tell "leave
    // this part" from "no such row". Both rows are looked up before either slot is touched.
    if ((!chassisEquipno.empty() && !chassis) || (!turretEquipno.empty() && !turret)) {
        unloadModels(true);
        return false;
    }
    bool rebuild = false;
    if (chassis) {
        // Null while the slot has no model path. A chassis with the same path is left alone and
        // does not by itself cause a rebuild.
        const std::string* current = paperdollHandle->spdGetModelPath(kChassisPart);
        if (!current || *current != *chassis) {
            // Tells tnkEquipPaperdollUpdate to put the buff effects on again once the new chassis
            // is mounted.
            isResetBuff = true;
            paperdollHandle->padSetModel(kChassisPart, *chassis, false, nullptr, chassisFocus);
            rebuild = true;
        }
    }
    if (turret) {
        // Unlike the chassis, the turret is not compared with the current one: two equip numbers
        // may share a model, and the rebuild is what leads to initWeapon and its new numbers.
        paperdollHandle->padSetModel(kTurretPart, *turret, false, nullptr, turretFocus);
        rebuild = true;
    }
    if (!paintEquipno.empty()) {
        // A paint without a row keeps the paint the tank wears.
        if (const auto paint = equipAsset(paintEquipno); paint && *paint != coatingAsset) {
            // Makes the next tnkEquipPaperdollUpdate fetch the texture; until that succeeds
            // tnkGetPaintTex reports an empty name.
            reloadPaint_ = true;
            coatingAsset = *paint;
            rebuild = true;
        }
    }
    if (!rebuild) return false;
    if (!isReborn && turretControl) {
        const glm::vec3 forward = turretControl->turretGetFireForward();
        // A zero forward cannot be normalised, so it leaves the remembered rotation as it was.
        if (glm::length(forward) > 0)
            lastTurretRotation_ = yawOnly(glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0, 1, 0)));
    }
    chrUpdatePaperdoll();
    return true;
}

// Holds a change back only when the weapon in use is numbered 2500 or above, the new turret is
// below that, and the weapon has bullets left or its ready time is still ahead. With 2600 in use
// and 3 bullets left, a change to 1200 waits, while a change to 2501 goes ahead.
bool TankAvatar::tnkCanCachePd(const std::string& turretEquipno) const {
    if (!fireHandle) return false;  // only a tank with a weapon holds a turret change back
    // std::stoi throws on empty, non-numeric or too large text; such a number becomes 0 and so
    // falls below the 2500 limit.
    const auto number = [](const std::string& equipno) {
        try {
            return std::stoi(equipno);
        } catch (const std::exception&) {
            return 0;
        }
    };
    if (number(fireHandle->m_fireData.equipno) < 2500) return false;
    return number(turretEquipno) < 2500 &&
           (fireHandle->m_fireData.leftBulletCount > 0 ||
            fireHandle->getLastShootReady() > static_cast<float>(engine::Clock::main().time()));
}

// Needs turretControl to be set, so it runs after the models are mounted. fireHandle is replaced
// on each call and becomes null without a turret, which also stops tnkCanCachePd from holding
// changes back. Without a room record the weapon is found but given no numbers.
void TankAvatar::initWeapon() {
    fireHandle = turretControl ? turretControl->GetComponent<FireControlEx>() : nullptr;
    if (!fireHandle || !roomTank) return;
    const protocol::RoomTank& rec = *roomTank;
    const std::string& equipno = rec.turretEquipno();
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(equipno);
    const int lv = rec.turretLv();
    const auto at = [&](std::string_view field, const JsonValuePtr& values) {
        return EquipLevelValue::getFloat(equipno, field, values, lv);
    };
    const auto atInt = [&](std::string_view field, const JsonValuePtr& values) {
        return EquipLevelValue::getInt(equipno, field, values, lv);
    };
    FireControlEx::FireBaseData data;
    // The table supplies the values that depend on the equip level; those below this block come
    // from the room record and are filled in even when there is no row.
    if (row) {
        data.speed = at("flyvelocity", row->flyvelocity);
        data.onceBullet = atInt("oncebullet", row->oncebullet);
        data.clipCount = atInt("clipCount", row->clipCount);
        const int initial = atInt("initbullet", row->initbullet);
        // A temporary weapon takes its remaining bullets from the room record, so a rebuild does
        // not refill it; other weapons start with the table's initial count.
        data.leftBulletCount =
            HelperItems::hlpIsTempEquip(std::atoi(equipno.c_str())) ? rec.bullet() : initial;
        // The maximum never lies below the starting load: a clip of 5 with 8 initial bullets gives
        // 8, a clip of 10 with 3 gives 10.
        data.maxBulletCount = std::max(data.clipCount, initial);
        data.attackradius = at("attackradius", row->attackradius);
        data.attackangle = at("attackangle", row->attackangle);
    }
    data.hit = rec.hit();
    data.reloadTime = rec.reloadclip();
    data.fillTime = rec.fireinterval();
    data.bulletIntervalTime = rec.fireinterval();
    data.bulletMaxDistance = rec.firerange();
    // The cast comes before the division so that fractions survive: 1500 becomes 1.5, not 1.
    data.bulletAutoDestroyTime = static_cast<float>(rec.lockoptime()) / 1000.0f;
    data.ownerEntityId = entityId_;
    data.equipno = equipno;
    data.equiplv = lv;
    data.turretdrop = static_cast<float>(rec.turretdrop());
    Logger::Log("+++++++++ id = " + std::to_string(entityId_) + " turretEquipno = " + equipno +
                    " fire control -> fire speed = " + std::to_string(data.speed) +
                    " reload time = " + std::to_string(data.reloadTime) +
                    " fireinterval = " + std::to_string(data.bulletIntervalTime),
                "white");
    fireHandle->Init(data, true);
    // fsFireReadyCallback is virtual, so a subclass's override is what the weapon reaches through
    // this callback.
    fireHandle->setFireCallback([this] { fsFireReadyCallback(); });
    fireHandle->onReborn();
}

// Puts on the turret that tnkUpdateTankPD held back. The argument is not used; the cached number
// decides, and with none cached nothing happens.
void TankAvatar::resetCachePd(const std::string&) {
    if (cacheTurretEquipno.empty() || isDead) return;
    // Moved into a local because tnkUpdateTankPD takes its numbers by reference and clears
    // cacheTurretEquipno on the way; passing the member itself would empty the argument in
    // mid-call.
    const std::string turret = std::move(cacheTurretEquipno);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    cacheTurretEquipno.clear();
    tnkUpdateTankPD("", turret, "", false, true, true, false);
}

// Lets go of the old controllers and asks the paperdoll for the models. Between here and
// cbModelLoadFinished both controllers are null, and code that uses them has to test for that.
void TankAvatar::chrUpdatePaperdoll() {
    if (isDead) {
        unloadModels(true);
        return;
    }
    // A hidden tank is shown again before its parts are exchanged, so the new models do not start
    // under the old hidden state.
    if (isHide) onHide(false);
    isHitFlashing = false;
    setChassisColor(kWhite);
    // Has to be read before turretControl is dropped; the heading is handed to the new turret in
    // tnkEquipPaperdollUpdate.
    if (turretControl) lastTurretRotation_ = yawOnly(turretControl->transform()->rotation());
    turretControl = nullptr;
    chassisControl = nullptr;
    if (MiniMap* map = MiniMap::instance(); map && roomTank)
        map->msgMiniPdUpdate(roomTank->id(), roomTank->turretEquipno());
    if (!paperdollHandle) return;
    // The load may finish after the tank is gone, so the callback holds a Ref it can test instead
    // of a bare this.
    engine::Ref<TankAvatar> self(this);
    paperdollHandle->padRefresh(
        [self] {
            if (self) self->cbModelLoadFinished();
        },
        false);
}

// Accepts the loaded models only as a complete pair; on any failure it unloads everything, so no
// chassis stands without its turret. A tank that died during the load ends here too, without an
// error being logged.
void TankAvatar::cbModelLoadFinished() {
    engine::GameObject* chassis = paperdollHandle ? paperdollHandle->spdGetModel(kChassisPart) : nullptr;
    engine::GameObject* turret = paperdollHandle ? paperdollHandle->spdGetModel(kTurretPart) : nullptr;
    if (isDead || !chassis || !turret) {
        if (!isDead)
            engine::Debug::LogError("tank " + std::to_string(entityId_) + ": " +
                                    (chassis ? "turret" : "chassis") + " model missing");
        unloadModels(true);
        return;
    }
    // The box collider is looked for before mounting, because the hit box and the lock target are
    // later measured from it.
    const auto parts = chassis->GetComponentInChildren<engine::BoxCollider>(true)
                           ? TankModelAssembly::mount(chassis, turret, mTrans)
                           : std::nullopt;
    if (!parts) {
        engine::Debug::LogError("tank " + std::to_string(entityId_) +
                                ": a model lacks its controller or box collider");
        unloadModels(true);
        return;
    }
    chassisRigidbody = chassis->GetComponent<engine::Rigidbody>();
    turretControl = parts->turret;
    chassisControl = parts->chassis;
    turret->transform()->setLocalEulerAngles(glm::vec3(0));
    tnkEquipPaperdollUpdate();
}

// Fits out the freshly mounted models. It runs after every finished build, so whatever hangs on
// the tank itself is created only if absent, while whatever belongs to the models is set again
// each time.
void TankAvatar::tnkEquipPaperdollUpdate() {
    engine::GameObject* chassis = paperdollHandle ? paperdollHandle->spdGetModel(kChassisPart) : nullptr;
    engine::GameObject* turret = paperdollHandle ? paperdollHandle->spdGetModel(kTurretPart) : nullptr;
    if (!chassisControl || !chassis || !turret || !mTrans) return;
    chassisControl->ownderId = entityId_;
    const bool own = entityId_ == localUserId();
    if (chassisControl->tankRender)
        chassisControl->tankRender->OnRenderInit(
            chassis, own ? ClientConfig::LAYER_PLAYER : ClientConfig::LAYER_AVATAR);
    // A changed paint is fetched first; an unchanged one is applied at once from the remembered
    // texture name, since the new chassis does not have it yet.
    if (reloadPaint_ && !coatingAsset.empty()) {
        engine::Ref<TankAvatar> self(this);
        const std::string asset = coatingAsset;
        TankModelAssembly::fetchPaint(asset, [self, asset](const std::optional<std::string>& texture) {
            if (!self) return;
            // reloadPaint_ stays set after a failed fetch, so the next build asks for the paint
            // again.
            if (!texture) {
                engine::Debug::LogWarning("paint " + asset + " is missing; the tank keeps its paint");
                return;
            }
            // The name is stored before the controllers are tested: if another rebuild is under
            // way, the next pass finds it in paintTex_ and applies it then.
            self->paintTex_ = *texture;
            self->reloadPaint_ = false;
            if (self->chassisControl && self->turretControl && self->chassisControl->tankRender)
                self->chassisControl->tankRender->setPaint(self->paintTex_);
        });
    } else if (!reloadPaint_ && !paintTex_.empty() && chassisControl->tankRender) {
        chassisControl->tankRender->setPaint(paintTex_);
    }
    turret->SetActive(true);
    // A reborn tank's turret starts facing the way the hull does; at any other rebuild it keeps
    // the heading saved from the old turret.
    if (curTankState == TS_REBORN) lastTurretRotation_ = mTrans->rotation();
    turretControl->turretInit(lastTurretRotation_);
    if (engine::GameObject* model = chassisControl->ChassisModel.get()) {
        // An existing relay is reused so that the model does not collect a second one; only the
        // tank it points to is set anew.
        auto* relay = model->GetComponent<RenderUtil>();
        if (!relay) relay = model->AddComponent<RenderUtil>();
        relay->curEntity = this;
    }
    // Parented to the tank and not to the chassis, so it outlives model changes and is made once.
    if (!previewPoint) {
        auto* preview = engine::GameObject::Create("Preview");
        preview->transform()->SetParent(mTrans, false);
        preview->transform()->setLocalPosition({0.45f, 0.541f, 1.028f});
        preview->transform()->setLocalEulerAngles({12, 213, 0});
        previewPoint = preview->transform();
    }
    // The lock target also hangs on the tank, so it normally survives a rebuild and is made anew
    // only when the list is empty or its target is gone.
    const bool relock = lockPoints.empty() || !lockPoints.front().target;
    if (auto* box = chassis->GetComponentInChildren<engine::BoxCollider>(true)) {
        // A box of 8 by 5 by 12 gives half sizes of 0.4, 0.25 and 0.6.
        colliderHalfSize = box->size() * 0.05f;
        bombPointToBodyBlock.init(colliderHalfSize);
        if (relock) {
            lockPoints.clear();
            auto* target = engine::GameObject::Create("LockTarget");
            target->transform()->SetParent(mTrans, false);
            target->transform()->setLocalPosition({0, box->center().y * 0.08f, 0});
            LockData lock;
            lock.entityId = entityId_;
            lock.target = target->transform();
            lockPoints.push_back(lock);
        }
        // Comes after OnRenderInit, which was given the player layer for the own tank; the hit box
        // belongs to the avatar layer on every tank.
        box->gameObject()->setLayer(ClientConfig::LAYER_AVATAR);
    }
    markInTopDownView(*chassis);
    if (roomTank) turretControl->rotateSpeed = roomTank->turretrotation();
    initWeapon();
    chassisControl->PlayEngineSound();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_PORTRAIT_CREATE), tnkGetUserId(), mTrans, false);
    // These steps belong to a rebirth alone; a change of equipment in battle must not reset the
    // buffs.
    if (curTankState == TS_REBORN) {
        tnkResetBuffs(true);
        if (roomTank && roomTank->id() == localUserId()) tnkPhysicsState(true);
        // Added once and merely enabled again at later rebirths. Subclasses that report another
        // type get no obstacle here.
        if (!navMeshObs && chrGetType() == "tank") {
            navMeshObs = gameObject()->AddComponent<engine::NavMeshObstacle>();
            navMeshObs->center = {0, 0.25f, 0};
            navMeshObs->size = {0.4f, 0.5f, 0.8f};
        }
        if (navMeshObs) navMeshObs->setEnabled(true);
    }
    // Comes last, so that the effects go onto the mounted chassis and, at a rebirth, after the
    // buffs have been reset.
    if (isResetBuff) {
        isResetBuff = false;
        attachBuffParticles();
    }
}

// The id is compared because the event may concern another tank. During a rebuild there is no
// chassis to show the effect on, and it is skipped.
void TankAvatar::msgTankLevelup(std::int64_t tankId, std::int32_t) {
    if (tankId != tnkGetUserId() || isDead || !chassisControl) return;
    chassisControl->ShowLvupParticle(true);
}

void TankAvatar::attachModel(const std::string& assetKey) {
    if (attachModelObj || assetKey.empty()) return;
    engine::Ref<TankAvatar> self(this);
    TemplateLibrary::current().load(assetKey, assetKey, [self, assetKey](engine::GameObject* model) {
        // The load may end much later, so the conditions are tested again: the tank may have died
        // or be between two chassis.
        if (!self || self->isDead || !self->chassisControl) return;
        if (!model) {
            engine::Debug::LogError("Attach Model prefab load failed, assetKey = " + assetKey + " missing");
            return;
        }
        ObjectCachePool* pool = ObjectCachePool::instance();
        // Two calls made before the first load ends both pass the test at the top; the second to
        // finish stops here, which keeps it to one model.
        if (self->attachModelObj || !pool) return;
        // The pool files its objects by their cache component; a plain model template gets one.
        if (!model->GetComponent<ObjectCache>()) model->AddComponent<ObjectCache>();
        engine::GameObject* attached =
            pool->ocpNew(assetKey, model, self->chassisControl->GetTurretBasePoint(), attachModelOffset);
        attached->transform()->setLocalScale(self->entityId_ == localUserId() ? attachScaleSelf
                                                                              : attachScaleOther);
        self->attachModelObj = attached;
    });
}

// The reference is cleared before the object goes back to the pool, so attachModel can be used
// again at once.
void TankAvatar::dettachModel() {
    engine::GameObject* attached = attachModelObj.get();
    attachModelObj = nullptr;
    ObjectCachePool* pool = ObjectCachePool::instance();
    if (attached && pool) pool->Store(engine::Ref<ObjectCache>(attached->GetComponent<ObjectCache>()), false);
}

// The own tank is tested first because it shares the player's team and would otherwise look like a
// teammate. With the player in team 1, another tank of team 1 gets the teammate colour and one of
// team 2 the enemy colour. Without a room or a user entry the player's team counts as 0.
void TankAvatar::markInTopDownView(engine::GameObject& chassis) const {
    auto* marker = chassis.GetComponent<engine::ViewMarker>();
    if (!marker) marker = chassis.AddComponent<engine::ViewMarker>();
    const std::int64_t me = localUserId();
    std::int64_t myTeam = 0;
    if (const RoomCaster* room = RoomCaster::instance)
        if (const auto user = room->users.get(me)) myTeam = user->teamid();
    marker->colour = entityId_ == me ? kOwnColour : teamId_ == myTeam ? kTeammateColour : kEnemyColour;
}

}  // namespace game
