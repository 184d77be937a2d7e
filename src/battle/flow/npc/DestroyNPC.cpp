/*
 * Plays a prop's destruction once and removes the prop when its effect time is over. A touch and
 * the prop's death both go through OnTriggerDestroy, whose flag lets only the first one play; a
 * touch also reports to the room. Effect end and death can come in either order, so _DeadDestroy
 * and OnDead each check what the other has recorded.
 */
#include "battle/flow/npc/DestroyNPC.h"

#include "battle/flow/npc/NpcLookups.h"
#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "helpers/HelperGeneral.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_user.h"
#include "resources/AudioManager.h"
#include "resources/ParticleManager.h"
#include "services/room_team/RoomCaster.h"

namespace game {

// _DeadDestroy is registered by name because OnTriggerDestroy passes that same string to Invoke.
// Rename both together.
void DestroyNPC::describe(engine::TypeBuilder<DestroyNPC>& t) {
    t.inherit<NPCControlBase>()
        .field("destroyParciles", &DestroyNPC::destroyParciles)
        .field("destroyAnimator", &DestroyNPC::destroyAnimator)
        .field("destroyGameObject", &DestroyNPC::destroyGameObject)
        .field("curGameObject", &DestroyNPC::curGameObject)
        .field("animationKey", &DestroyNPC::animationKey)
        .field("destroyEffectTime", &DestroyNPC::destroyEffectTime)
        .field("destroyHold", &DestroyNPC::destroyHold)
        .method("_DeadDestroy", &DestroyNPC::_DeadDestroy);
}

void DestroyNPC::npcControlInit(NPCBuilding* npcBuilding,
                                const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                                TurretController*) {
    if (rmBuilding) buildingId = rmBuilding->id();
    NPCControlBase::npcControlInit(npcBuilding, rmBuilding, nullptr);
}

bool DestroyNPC::isPlayerEnter(std::int64_t ownerId) {
    const std::int64_t me = localUserId();
    // Checked first because undriven buildings carry controlby 0, which would otherwise equal a
    // missing user id.
    if (me == 0) return false;
    if (ownerId == me) return true;
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return false;
    // A room member's answer is final; the building table is consulted only when no member has
    // this id.
    if (const auto member = room->rmGetMember(ownerId)) return member->controlby() == me;
    const auto building = room->building.get(ownerId);
    return building && building->controlby() == me;
}

void DestroyNPC::OnTriggerEnter(engine::Collider& other) {
    if (isTriggerDestroy) return;
    engine::GameObject* entering = other.gameObject();
    std::int64_t ownerId = 0;
    // A chassis must sit on the touching object itself, while a bullet is also looked for among
    // its parents. Anything else is ignored.
    if (const auto* chassis = entering->GetComponent<ChassisController>())
        ownerId = chassis->ownderId;
    else if (const auto* bullet = entering->GetComponentInParent<BulletBase>())
        ownerId = bullet->GetShooterId();
    else
        return;
    if (!isPlayerEnter(ownerId)) return;
    OnTriggerDestroy();
    if (RoomCaster* room = RoomCaster::instance) room->sevRoomBuildingFireRequest({}, buildingId, "");
}

void DestroyNPC::OnTriggerDestroy() {
    if (isTriggerDestroy) return;
    isTriggerDestroy = true;
    for (const auto& entry : destroyParciles) {
        if (!entry) continue;
        const glm::vec3 at = entry->target ? entry->target->position() : transform()->position();
        if (!entry->particleBundleName.empty())
            ParticleManager::ptmAttach(entry->particleBundleName, at, glm::vec3(0.0f), 0, nullptr, false);
        if (AudioManager* audio = AudioManager::instance(); audio && !entry->audioKey.empty())
            audio->PlayAudioScene("sound_battle", entry->audioKey, name(), at, nullptr, destroyEffectTime);
    }
    // The animator takes precedence over swapping objects. With neither there is nothing to wait
    // for, so the destruction counts as finished at once and no timer starts.
    if (destroyAnimator) {
        destroyAnimator->Play(animationKey);
        HelperGeneral::setBoxCollider(gameObject(), false, true);
    } else if (destroyGameObject) {
        if (curGameObject) curGameObject->SetActive(false);
        destroyGameObject->SetActive(true);
    } else {
        isAnimationFinished = true;
        return;
    }
    Invoke("_DeadDestroy", destroyEffectTime);
}

// Returns true while the effect still runs or destroyHold is set. With an effect time of 2
// seconds, a touch at 0 and death at 0.5, it returns true and _DeadDestroy destroys the object at
// 2. If death comes at 3, the timer has already passed without destroying, and it returns false.
bool DestroyNPC::OnDead() {
    OnTriggerDestroy();
    isDestroy = true;
    return !isAnimationFinished || destroyHold;
}

void DestroyNPC::_DeadDestroy() {
    isAnimationFinished = true;
    if (isDestroy && !destroyHold) engine::Object::Destroy(gameObject());
}

}  // namespace game
