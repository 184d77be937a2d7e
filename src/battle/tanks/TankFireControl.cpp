#include "battle/tanks/TankFireControl.h"

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/weapons/FireControlEx.h"

namespace game {

namespace {

FireControlEx* weaponOf(std::int64_t id) {
    EntityManager* registry = EntityManager::instance();
    auto* tank = registry ? dynamic_cast<TankAvatar*>(registry->getEntity(id)) : nullptr;
    return tank ? tank->fireHandle.get() : nullptr;
}

}  // namespace

void TankFireControl::clientFirePrepare(std::int64_t id) {
    if (FireControlEx* weapon = weaponOf(id)) weapon->clientFirePrepare();
}

void TankFireControl::resetBulletCount(std::int64_t id, const std::string& equipno, std::int32_t bullets,
                                       std::optional<float> turretdrop) {
    FireControlEx* weapon = weaponOf(id);
    // A record of another weapon (a turret change on its way) leaves this one as it is.
    if (!weapon || equipno != weapon->m_fireData.equipno) return;
    if (turretdrop) weapon->m_fireData.turretdrop = *turretdrop;
    weapon->resetBulletCount(equipno, bullets, true);
}

}  // namespace game
