/*
 * Forwards to the current engine's bundle manager, dropping only unreferenced bundles.
 */
#include "resources/AssetBundleService.h"

#include "resources/AssetBundleManager.h"

namespace game {

void AssetBundleService::unloadAllBundles() {
    AssetBundleManager::current().UnloadAllAssetBundle(false);
}

}  // namespace game
