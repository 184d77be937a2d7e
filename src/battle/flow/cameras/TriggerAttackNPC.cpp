/*
 * Init runs the base set-up, clears the one-shot flag and, on the controlling client, releases the
 * fire control's lock. The trigger callback then filters each collider by controller, layer and
 * owner before it fires, so init has to come first to set up what those checks read.
 */
#include "battle/flow/cameras/TriggerAttackNPC.h"

#include "battle/flow/npc/NpcLookups.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {
void TriggerAttackNPC::npcControlInit(NPCBuilding* npcBuilding,
                                      const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                                      TurretController*) {
    // A further init arms the building again after it has fired.
    isTrigger = false;
    NPCControlBase::npcControlInit(npcBuilding, rmBuilding, nullptr);
    if (controlId == localUserId() && fireControl) fireControl->lockActive(lockPoint.get(), false);
}

void TriggerAttackNPC::onTriggerEnter(engine::Collider& other) {
    const auto* tank = dynamic_cast<const TankAvatar*>(PlayerAvatar::current());
    const std::int64_t me = localUserId();
    if (!tank || me == 0) return;
    if (controlId == 0 || controlId != me || isTrigger) return;
    engine::GameObject* entering = other.gameObject();
    if (entering->layer() != kTankLayer) return;
    const auto* chassis = entering->GetComponent<ChassisController>();
    if (!chassis || chassis->ownderId == controlId) return;
    EntityManager* registry = EntityManager::instance();
    const auto* enemy =
        registry ? dynamic_cast<const Avatar*>(registry->getEntity(chassis->ownderId)) : nullptr;
    if (!enemy || !tank->isEnemy(enemy) || !fireControl) return;
    // Set only once all the checks have passed, so a teammate or a collider on another layer that
    // enters first does not use up the shot.
    isTrigger = true;
    fireControl->fire();
}

}  // namespace game
