#include "startup/ComponentTypes.h"

#include "core/CoreTypes.h"
#include "engine/Camera.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "platform/PlatformTypes.h"
#include "startup/GameManager.h"
#include "startup/InitGame.h"

namespace game {

void registerStartupTypes(engine::TypeRegistry& types) {
    types.add<InitGame>("InitGame");
    types.add<GameManager>("GameManager");
    types.add<engine::Camera>("Camera");
    engine::physics::registerTypes(types);
    engine::render::registerTypes(types);
    engine::navigation::registerTypes(types);
}

void registerComponentTypes(engine::TypeRegistry& types) {
    registerCoreTypes(types);
    registerPlatformTypes(types);
    registerStartupTypes(types);
}

}  // namespace game
