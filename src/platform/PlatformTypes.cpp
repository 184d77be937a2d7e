/*
 * Registers the platform components with the engine's type registry, each under a text name equal
 * to its class name without the namespace.
 */
#include "platform/PlatformTypes.h"

#include "engine/TypeRegistry.h"
#include "platform/BrevantoManager.h"
#include "platform/NotifyManager.h"
#include "platform/QVSDKAndroidGameObject.h"

namespace game {

void registerPlatformTypes(engine::TypeRegistry& types) {
    types.add<BrevantoManager>("BrevantoManager");
    types.add<NotifyManager>("NotifyManager");
    types.add<QVChannelSDK::QVSDKAndroidGameObject>("QVSDKAndroidGameObject");
}

}  // namespace game
