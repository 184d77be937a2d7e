/*
 * Connects the lower layers to the tank battle: service calls go on to the entity registry, to
 * single entities or to the garage avatar, and the script classes are bound in one pass. The
 * service holds no state of its own, so the registry and the current avatar are looked up when
 * needed.
 */
#include "battle/tanks/TankServices.h"

#include "battle/flow/FlowScriptClasses.h"
#include "battle/flow/ai/AIScriptClasses.h"
#include "battle/tanks/TankHelperScripts.h"
#include "battle/tanks/buffs/BuffScriptClasses.h"
#include "battle/tanks/chassis/ChassisScriptClasses.h"
#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/EntityScriptClasses.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatarScriptClass.h"
#include "battle/tanks/entity/TankPlayerScriptClass.h"
#include "battle/tanks/model/GarageAvatar.h"
#include "battle/tanks/weapons/WeaponScriptClasses.h"

namespace game {

// Does nothing when no registry exists.
void TankBattleService::releaseEntities() {
    if (auto* registry = EntityManager::instance()) registry->release();
}

void TankBattleService::entityBecameVisible(Entity& entity) {
    entity.chrOnBecameVisible();
}

void TankBattleService::entityBecameInvisible(Entity& entity) {
    entity.chrOnBecameInvisible();
}

// Takes effect only while the current avatar is a GarageAvatar. A coating that was not given is
// passed on as empty text.
void TankBattleService::garageTryAllEquip(const std::string& chassis, const std::string& turret,
                                          const std::optional<std::string>& coating) {
    if (auto* garage = dynamic_cast<GarageAvatar*>(PlayerAvatar::current()))
        garage->TryAllEquip(chassis, turret, coating.value_or(""));
}

// Reads the try-on fields from the garage avatar itself; with another avatar or none, the result
// is a default TryOn.
BattleService::TryOn TankBattleService::garageTryOn() const {
    if (const auto* garage = dynamic_cast<const GarageAvatar*>(PlayerAvatar::current()))
        return {garage->tryChassisEquipno, garage->tryTurretEquipno, garage->tryPaintEquipno};
    return {};
}

void TankScriptClasses::bindClasses(lua_State* L) {
    bindEntityClasses(L);
    bindTankHelperEntries(L);
    bindBuffClasses(L);
    bindChassisClasses(L);
    bindWeaponClasses(L);
    bindTankAvatarClass(L);
    bindTankPlayerClass(L);
    bindFlowClasses(L);
    bindAIClasses(L);
}

}  // namespace game
