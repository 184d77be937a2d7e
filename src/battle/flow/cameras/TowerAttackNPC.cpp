/*
 * Runs a tower NPC from its delayed appearance to its firing. Timers begun in Start lead through
 * ShowModel to StartSysnc, which marks the tower as shown and releases a waiting prepare callback.
 * On the client whose user id matches controlId, npcControlInit enables the attack, and
 * FixedUpdate then checks the target, searches again when it is lost, and fires. aiSearchTarget
 * sets the target avatar and its transform and hands the transform to the turret. getDirection and
 * UpdateMove carry the turret heading out and in.
 */
#include "battle/flow/cameras/TowerAttackNPC.h"

#include <limits>

#include <glm/geometric.hpp>

#include "battle/flow/npc/NPCBuilding.h"
#include "battle/flow/npc/NpcLookups.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/GameAvatarControl.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game {
namespace {

double realTime() {
    return engine::Engine::currentClock().realtimeSinceStartup();
}

// Used inverted in canSeeAvatar, so the sight ray passes through layer 2 and can hit the other
// layers.
constexpr int kBulletLayerMask = 1 << 2;

}  // namespace

// Start and ShowModel pass some of these method names to Invoke as strings, so a rename has to
// change both places.
void TowerAttackNPC::describe(engine::TypeBuilder<TowerAttackNPC>& t) {
    t.inherit<NPCControlBase>()
        .field("turretControl", &TowerAttackNPC::turretControl)
        .field("waitTime", &TowerAttackNPC::waitTime)
        .field("waitTimeShowModel", &TowerAttackNPC::waitTimeShowModel)
        .field("showModelAudio", &TowerAttackNPC::showModelAudio)
        .field("tipObj", &TowerAttackNPC::tipObj)
        .field("rootObj", &TowerAttackNPC::rootObj)
        .method("ShowModel", &TowerAttackNPC::ShowModel)
        .method("StartSysnc", &TowerAttackNPC::StartSysnc)
        .method("TowerAttack", &TowerAttackNPC::TowerAttack)
        .method("playShowModelAudio", &TowerAttackNPC::playShowModelAudio);
}

void TowerAttackNPC::Awake() {
    NPCControlBase::Awake();
    _canSyncPositionAndRotation = false;
}

void TowerAttackNPC::Start() {
    if (showModelAudio) Invoke("playShowModelAudio", waitTime);
    // With the default times of 1 and 1, the model appears after one second and StartSysnc runs
    // after two.
    Invoke("ShowModel", waitTime);
}

void TowerAttackNPC::playShowModelAudio() {
    if (showModelAudio) showModelAudio->Play();
}

void TowerAttackNPC::ShowModel() {
    if (tipObj) tipObj->SetActive(false);
    if (rootObj) rootObj->SetActive(true);
    Invoke("StartSysnc", waitTimeShowModel);
}

void TowerAttackNPC::StartSysnc() {
    _canSyncPositionAndRotation = true;
    isShowFinished = true;
    // The host's animators have no culling modes: the weapon's animator runs as it is.
    if (prepareCallback) {
        // The callback is moved to a local and the member emptied before the call, so the member
        // no longer holds it while it runs.
        auto done = std::move(prepareCallback);
        prepareCallback = nullptr;
        done();
    }
}

// Before the tower is shown the step is parked and StartSysnc completes it; afterwards the base
// class handles it. One callback is held at a time, and a later call replaces it.
void TowerAttackNPC::npcPrepareStep(std::function<void()> done) {
    if (_canSyncPositionAndRotation) {
        NPCControlBase::npcPrepareStep(std::move(done));
        return;
    }
    prepareCallback = std::move(done);
}

void TowerAttackNPC::npcControlInit(NPCBuilding* npcBuilding,
                                    const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                                    TurretController*) {
    // The tower passes its own turretControl to the base and ignores the controller given by the
    // caller.
    NPCControlBase::npcControlInit(npcBuilding, rmBuilding, turretControl.get());
    // Other clients stop here with activeAttack untouched, so FixedUpdate does not fire for them
    // unless TowerAttack is called.
    if (controlId == 0 || controlId != localUserId()) return;
    if (TurretController* turret = turretControl.get()) {
        turret->turretInit(transform()->rotation());
        turret->turretSetOperateType(TurretController::OT_TOWER);
    }
    if (FireControlEx* weapon = fireControl.get()) {
        weapon->lockOffset = 0;
        engine::Transform* first =
            !lockPoints.empty() && lockPoints.front() ? lockPoints.front()->transform() : nullptr;
        weapon->lockActive(first ? first : mTrans, true);
    }
    activeAttack = true;
}

void TowerAttackNPC::FixedUpdate() {
    FireControlEx* weapon = fireControl.get();
    // Being shown and being allowed to attack are set by separate paths, in either order, so both
    // are tested on each step.
    if (!turretControl || !weapon || !isShowFinished || !activeAttack) return;
    if (autoSerachTarget) {
        Avatar* target = curTargetAvt.get();
        // The sight test comes last, so its ray is cast only for a target that passed the cheaper
        // checks.
        if (!targetTrans || !target || target->isDead || target->isHideModel() || !canSeeAvatar(target, true))
            aiSearchTarget();
        if (weapon->getLocks().empty()) return;
    }
    weapon->fire();
}

bool TowerAttackNPC::canSeeAvatar(Avatar* avatar, bool checkIntervalTime) {
    const double now = realTime();
    // Between ray tests a target counts as visible. After a test at 10.0 s, a call at 10.4 s
    // returns true without a ray, and one at 11.0 s casts again.
    if (checkIntervalTime && now < nextCheckSeeTime) return true;
    nextCheckSeeTime = now + kSeeCheckSeconds;
    if (!avatar) return false;
    const FireControlEx* weapon = fireControl.get();
    // The ray reaches one unit past the bullet range, so a range of 50 gives a ray of 51; without
    // a weapon it is 1000.
    const float length = weapon ? weapon->m_fireData.bulletMaxDistance + 1 : 1000.0f;
    const NPCBuilding* owner = ownerNpcBuilding.get();
    const glm::vec3 start = (owner ? owner->lastPosition() : transform()->position()) + offsetRayStart;
    const glm::vec3 toTarget = avatar->lastPosition() - start;
    // A zero vector cannot be normalized, so a target exactly at the ray start counts as not seen.
    if (glm::length(toTarget) == 0) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(start, glm::normalize(toTarget), hit, length, ~kBulletLayerMask))
        return false;
    if (!hit.collider) return false;
    const auto* tank = hit.collider->gameObject()->GetComponentInParent<TankAvatar>();
    // The first collider hit must belong to this very avatar; a wall or another tank in between
    // makes the result false.
    return tank && tank->entityId() == avatar->entityId();
}

void TowerAttackNPC::aiSearchTarget() {
    targetTrans = nullptr;
    curTargetAvt = nullptr;
    FireControlEx* weapon = fireControl.get();
    TurretController* turret = turretControl.get();
    if (!turret || !weapon) return;
    tmpLockDatas = weapon->getLocks();
    const float range = weapon->m_fireData.bulletMaxDistance;
    EntityManager* registry = EntityManager::instance();
    if (!tmpLockDatas.empty() && registry) {
        const LockData& lock = tmpLockDatas.front();
        auto* locked = dynamic_cast<Avatar*>(registry->getEntity(lock.entityId));
        curTargetAvt = locked;
        // A target the weapon has already locked wins over the nearest-candidate search below, and
        // it is taken without a new ray.
        if (locked && !locked->isDead && !locked->isHideModel()) targetTrans = lock.target;
    }
    if (!targetTrans && registry) {
        auto* owner = dynamic_cast<Avatar*>(registry->getEntity(weapon->m_fireData.ownerEntityId));
        Avatar* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        const glm::vec3 here = transform()->position();
        for (const std::int64_t id : registry->getAllEntities()) {
            auto* candidate = dynamic_cast<Avatar*>(registry->getEntity(id));
            if (!candidate || !owner || candidate == owner || !candidate->getTransform()) continue;
            // The lock rule is checked before sight, which saves a ray for candidates that cannot
            // be locked. Passing false forces a real ray for each one tested.
            if (!owner->canLockByPlayer(candidate, false) || !canSeeAvatar(candidate, false)) continue;
            if (candidate->chrGetType() == "npc") {
                const auto* building = dynamic_cast<const NPCBuilding*>(candidate);
                if (!building || !building->canBeLock()) continue;
            }
            const float distance = glm::length(candidate->getTransform()->position() - here);
            // With a range of 50 and candidates at 60, 40 and 30, the first is rejected, 40 is
            // taken and 30 replaces it. A distance equal to the range is accepted, and on a tie
            // the earlier candidate stays.
            if (distance < bestDistance && distance <= range) {
                bestDistance = distance;
                best = candidate;
            }
        }
        if (best) {
            curTargetAvt = best;
            targetTrans = best->getLockBody().target;
        }
    }
    // Drops an avatar left over from a dead or hidden lock, so that no avatar remains without a
    // transform. The turret then receives null as its target.
    if (!targetTrans) curTargetAvt = nullptr;
    turret->target = targetTrans;
}

// Applies the relayed heading, the y component that getDirection fills on the sending side, at the
// turret's own rotate speed.
void TowerAttackNPC::UpdateMove(GameAvatarControl& gameAvtControl) {
    if (TurretController* turret = turretControl.get())
        turret->turretSync(gameAvtControl.destDirection.y, 0, turret->rotateSpeed, false);
}

glm::vec3 TowerAttackNPC::getDirection() {
    TurretController* turret = turretControl.get();
    if (!turret) return glm::vec3(0.0f);
    // Only y is written here; x and z keep their initial zero unless other code sets tmpDir.
    tmpDir.y = turret->getTurretAngle(true, true);
    return tmpDir;
}

}  // namespace game
