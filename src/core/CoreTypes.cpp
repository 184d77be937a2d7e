/*
 * Binds the core component classes to text names in the engine's type registry, one entry for each
 * class.
 */
#include "core/CoreTypes.h"

#include "core/DelayDestroy.h"
#include "core/DelayDestroyManual.h"
#include "core/DelayDisable.h"
#include "core/FPS.h"
#include "core/LogerOutTest.h"
#include "core/MessengerHelper.h"
#include "core/ObjectCache.h"
#include "core/ObjectCachePool.h"
#include "core/RenderUtil.h"
#include "core/SceneManager.h"
#include "core/TimerManager.h"
#include "core/TurManger.h"
#include "engine/TypeRegistry.h"

namespace game {

// The names are separate literals that match the class names today. Renaming a class does not
// change its registered name, so code that finds a type by text depends on the literal staying as
// it is.
void registerCoreTypes(engine::TypeRegistry& types) {
    types.add<DelayDestroy>("DelayDestroy");
    types.add<DelayDestroyManual>("DelayDestroyManual");
    types.add<DelayDisable>("DelayDisable");
    types.add<FPS>("FPS");
    types.add<LogerOutTest>("LogerOutTest");
    types.add<MessengerHelper>("MessengerHelper");
    types.add<ObjectCache>("ObjectCache");
    types.add<ObjectCachePool>("ObjectCachePool");
    types.add<RenderUtil>("RenderUtil");
    types.add<SceneManager>("SceneManager");
    types.add<TimerManager>("TimerManager");
    types.add<TurManger>("TurManger");
}

}  // namespace game
