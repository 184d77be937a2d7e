/*
 * Ties six component classes of tank models to the strings under which prefabs name them. The
 * string is independent of the C++ class name, so renaming a class must leave its string alone or
 * prefabs that use it stop matching.
 */
#include "battle/tanks/chassis/ChassisTypes.h"

#include "battle/tanks/chassis/CarController.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/chassis/MachineChassisController.h"
#include "battle/tanks/chassis/ParticleHolder.h"
#include "battle/tanks/chassis/TankTracksController.h"
#include "battle/tanks/entity/TurretController.h"
#include "engine/TypeRegistry.h"

namespace game {

void registerChassisTypes(engine::TypeRegistry& types) {
    types.add<ParticleHolder>("ParticleHolder");
    types.add<ChassisController>("ChassisController");
    types.add<CarController>("CarController");
    types.add<MachineChassisController>("MachineChassisController");
    types.add<TurretController>("TurretController");
    types.add<TankTracksController>("TankTracksController");
}

}  // namespace game
