/*
 * Flies a bomber from its room record to its drop. npcControlInit takes target, speed and driver
 * from the record and the data tables, then StartupFly fixes the target point once and marks it
 * with a circle. From then on FixedUpdate calls RunLoop, which moves the plane and spends leftHit
 * when it is close enough. The circle's template is shared by the engine's bombers, while each
 * bomber owns its own copy. onClean removes that copy and the event listener, after a hit or on
 * destruction.
 */
#include "battle/flow/npc/AirplaneAttackNPC.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/flow/npc/NPCBuilding.h"
#include "battle/flow/npc/NpcLookups.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "core/GameEventListeners.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataNpc.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "protocol/room/ShotId.h"
#include "resources/TemplateLibrary.h"

namespace game {
namespace {

// The first value of an equipment's speed list.
float firstSpeed(const std::string& equipno) {
    const auto equips = DataAccessor::instance().eqpGetData();
    const auto row = equips ? equips->eqpGetEquip(equipno) : nullptr;
    // Without equipment data or a matching row the speed is 0, and RunLoop then moves the plane by
    // nothing.
    return row ? EquipLevelValue::getFloat(equipno, "speed", row->speed, 1) : 0;
}

}  // namespace

void AirplaneAttackNPC::describe(engine::TypeBuilder<AirplaneAttackNPC>& t) {
    t.inherit<NPCControlBase>()
        .field("isGuidance", &AirplaneAttackNPC::isGuidance)
        .field("airplaneTrans", &AirplaneAttackNPC::airplaneTrans)
        .field("hitDistance", &AirplaneAttackNPC::hitDistance)
        .field("mAudioSource", &AirplaneAttackNPC::mAudioSource)
        .field("volumedamping", &AirplaneAttackNPC::volumedamping)
        .field("ghostTrans", &AirplaneAttackNPC::ghostTrans);
}

// The base always gets a null turret, whatever the caller passes. Without a room record the setup
// ends after the base call: no lock, no listener, and startFly is left as it was.
void AirplaneAttackNPC::npcControlInit(NPCBuilding* npcBuilding,
                                       const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                                       TurretController*) {
    NPCControlBase::npcControlInit(npcBuilding, rmBuilding, nullptr);
    if (!rmBuilding) return;
    targetId = rmBuilding->hitTargetTankGuid();
    if (const auto row = findNpcRow(buildingno); row && row->npcEquipnos && !row->npcEquipnos->empty())
        speed = firstSpeed(row->npcEquipnos->front());
    if (FireControlEx* weapon = fireControl.get()) {
        weapon->lockActive(lockPoint.get(), false);
        if (weapon->lockHandle) {
            weapon->lockHandle->isAutoLock = false;
            weapon->lockHandle->lkcSetLock(targetId, isGuidance);
        }
    }
    // The flag keeps a second init from subscribing twice. The callback is stored in a member
    // because onClean must hand the same one back to unsubscribe.
    if (!listening_) {
        listening_ = true;
        bulletHit_ = Callback<std::string>::bind(this, &AirplaneAttackNPC::msgBulletHit);
        listenGameEvent(true, GameEvents::EVT_BATTLE_BULLET_HIT, bulletHit_);
    }
    // Id 0 stands for nobody here; without the first test a client with no user id would match an
    // undriven bomber. Clients that fail the test still show the flight but never fire.
    activeAttack = controlId != 0 && controlId == localUserId();
    if (npcBuilding) npcBuilding->setControlEnable(false);
    // Must be stored before StartupFly, which takes the flight height from it. With a spawn height
    // of 30 and a tank at (10, 0, 20), the plane heads for (10, 30, 20) while the circle lies at
    // (10, 0, 20).
    spwanPosition = transform()->position();
    StartupFly();
}

void AirplaneAttackNPC::StartupFly() {
    if (!airplaneTrans) airplaneTrans = transform();
    EntityManager* registry = EntityManager::instance();
    if (auto* target = registry ? dynamic_cast<Avatar*>(registry->getEntity(targetId)) : nullptr) {
        const glm::vec3 at = target->lastPosition();
        targetPosition = {at.x, spwanPosition.y, at.z};
        ShowBombWarning(at);
    }
    startFly = true;
}

void AirplaneAttackNPC::FixedUpdate() {
    const auto step = static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
    // The volume falls linearly and stops at 0: with a damping of 0.4, full volume 1 is silent
    // after 2.5 seconds.
    if (engine::AudioSource* engineSound = mAudioSource.get(); engineSound && engineSound->volume != 0)
        engineSound->volume = std::max(0.0f, engineSound->volume - step * volumedamping);
    if (fireControl && startFly) RunLoop(step);
}

// The distance is measured before the move, so the drop test lags one step. With speed 20, a step
// of 0.02 and a hitDistance of 1, a plane 1.2 away moves to 0.8 without firing and fires on the
// next step. FixedUpdate has already checked fireControl, which is used here without a test.
void AirplaneAttackNPC::RunLoop(float step) {
    engine::Transform* flying = airplaneTrans.get();
    if (!flying) return;
    const glm::vec3 d = targetPosition - flying->position();
    const float dist = glm::length(d);
    // Standing on the target point there is no heading to fly or turn to.
    if (dist > 0) {
        flying->setPosition(flying->position() + d / dist * speed * step);
        // The move may land exactly on the target point, which leaves no direction to look in.
        if (flying->position() != targetPosition) flying->LookAt(targetPosition);
    }
    // leftHit is spent on every client, but only the driving one fires. This keeps a bomber
    // lingering near the point from dropping again.
    if (dist < hitDistance && leftHit >= 1) {
        --leftHit;
        if (activeAttack) fireControl->fire();
    }
}

void AirplaneAttackNPC::ShowBombWarning(const glm::vec3& position) {
    if (bombGameObject || !fireControl) return;
    // The local radius is twice attackradius and becomes the circle's scale: an attackradius of
    // 1.5 gives 3.
    const float radius = 2 * fireControl->m_fireData.attackradius;
    Shared& cache = shared();
    if (cache.bombPrefab) {
        placeWarning(position, radius);
        return;
    }
    // The load may answer after the bomber is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<AirplaneAttackNPC> self(this);
    TemplateLibrary::current().load(kWarningCircle, kWarningCircle,
                                    [self, position, radius](engine::GameObject* t) {
                                        if (!t || !self || !self->fireControl) return;
                                        Shared& cache = shared();
                                        cache.bombPrefab = t;
                                        if (radius != 3)
                                            if (auto* sound = t->GetComponent<engine::AudioSource>())
                                                sound->maxDistance = radius + 3;
                                        self->placeWarning(position, radius);
                                    });
}

void AirplaneAttackNPC::placeWarning(const glm::vec3& position, float radius) {
    engine::GameObject* prefab = shared().bombPrefab.get();
    // Tested again because another call may have placed the circle while the template was loading.
    if (!prefab || bombGameObject) return;
    engine::GameObject* circle = engine::Object::Instantiate(*prefab);
    circle->SetActive(true);
    circle->transform()->setLocalScale({radius, radius, 1});
    circle->transform()->setPosition(position);
    bombGameObject = circle;
}

void AirplaneAttackNPC::DestroyBombWarning() {
    if (bombGameObject) engine::Object::Destroy(bombGameObject.get());
    bombGameObject = nullptr;
}

// The event reports bullets of any shooter. The shooter part of the id is parsed as a number, and
// only a match with the owning building's entity id clears the circle; ids that cannot be split or
// parsed are ignored.
void AirplaneAttackNPC::msgBulletHit(std::string bulletId) {
    const auto shot = protocol::ShotId::split(bulletId);
    if (!shot || !ownerNpcBuilding) return;
    const auto shooter = HelperConversions::parseLong(shot->shooter);
    if (shooter && *shooter == ownerNpcBuilding->entityId()) onClean();
}

// May run more than once, for instance after a hit and again from OnDestroy: the cleared reference
// and the flag turn the second call into a no-op.
void AirplaneAttackNPC::onClean() {
    DestroyBombWarning();
    if (listening_) {
        listening_ = false;
        listenGameEvent(false, GameEvents::EVT_BATTLE_BULLET_HIT, bulletHit_);
    }
}

void AirplaneAttackNPC::OnDestroy() {
    if (ghostTrans) engine::Object::Destroy(ghostTrans->gameObject());
    onClean();
}

}  // namespace game
