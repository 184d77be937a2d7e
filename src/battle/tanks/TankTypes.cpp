/*
 * Enters the tank battle's entity, buff, bullet and weapon classes in the engine's type registry,
 * each under a text name. The list holds class names alone; a class such as BuffGroup names its
 * own fields and methods in its static describe function. A new component of this module needs its
 * header included above and a line in the list below.
 */
#include "battle/tanks/TankTypes.h"

#include "battle/tanks/buffs/BuffGroup.h"
#include "battle/tanks/buffs/ReadyLongBuffPart.h"
#include "battle/tanks/buffs/UserBuffButtonMethod.h"
#include "battle/tanks/bullets/BulletAOE.h"
#include "battle/tanks/bullets/BulletAvatar.h"
#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/bullets/BulletFly.h"
#include "battle/tanks/bullets/BulletGuns.h"
#include "battle/tanks/bullets/BulletParticleGem.h"
#include "battle/tanks/bullets/BulletProjectile.h"
#include "battle/tanks/bullets/BulletXLine.h"
#include "battle/tanks/bullets/F3DLightningEx.h"
#include "battle/tanks/entity/AnchoringGround.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/LockData.h"
#include "battle/tanks/entity/SceneTrigger.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "battle/tanks/model/GarageAvatar.h"
#include "battle/tanks/weapons/FireControl.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle/tanks/weapons/FirePoint.h"
#include "battle/tanks/weapons/FireSimulation.h"
#include "engine/TypeRegistry.h"

namespace game {

// Each text equals the C++ class name, but the compiler does not compare the two. When a class is
// renamed, its text stays as it was unless edited too, and data that uses the name depends on that
// text.
void registerTankTypes(engine::TypeRegistry& types) {
    types.add<Entity>("Entity");
    types.add<Avatar>("Avatar");
    types.add<EntityManager>("EntityManager");
    // LockPoint, like Entity above and several bullet and weapon classes below, has no include
    // under its own name. It arrives through another header, so an include whose name is absent
    // from this list may still be needed.
    types.add<LockPoint>("LockPoint");
    types.add<AnchoringGround>("AnchoringGround");
    types.add<GarageAvatar>("GarageAvatar");
    types.add<TankAvatar>("TankAvatar");
    types.add<SceneTrigger>("SceneTrigger");
    types.add<BuffGroup>("BuffGroup");
    types.add<UserBuffButtonMethod>("UserBuffButtonMethod");
    types.add<ReadyLongBuffPart>("ReadyLongBuffPart");
    types.add<BulletBase>("BulletBase");
    types.add<BulletCannon>("BulletCannon");
    types.add<BulletProjectile>("BulletProjectile");
    types.add<BulletGuns>("BulletGuns");
    types.add<BulletAOE>("BulletAOE");
    types.add<BulletSkillBall>("BulletSkillBall");
    types.add<BulletXLine>("BulletXLine");
    types.add<F3DLightningEx>("F3DLightningEx");
    types.add<BulletFly>("BulletFly");
    types.add<BulletAvatar>("BulletAvatar");
    types.add<BulletPlayer>("BulletPlayer");
    types.add<BulletPlayerNet>("BulletPlayerNet");
    types.add<BulletParticleGem>("BulletParticleGem");
    types.add<RunTimeParticleEntry>("RunTimeParticleEntry");
    types.add<FireControl>("FireControl");
    types.add<FireControlProjectile>("FireControlProjectile");
    types.add<FireControlEx>("FireControlEx");
    types.add<FireSimulation>("FireSimulation");
    types.add<FireTag>("FireTag");
    types.add<FirePoint>("FirePoint");
    types.add<TankPlayer>("TankPlayer");
}

}  // namespace game
