/*
 * Ties a reference on a loaded bundle to the life of an object. The flag holds_ is set only after
 * a reference was really added, and releasing checks it, so an explicit release followed by
 * destruction gives back just one.
 */
#include "resources/AssetBundleImp.h"

#include "engine/GameObject.h"
#include "resources/AssetBundleManager.h"

namespace game {

AssetBundleImp& AssetBundleImp::take(engine::GameObject& templ, const std::string& bundle,
                                     const std::string& asset) {
    auto* holder = templ.GetComponent<AssetBundleImp>();
    if (!holder) holder = templ.AddComponent<AssetBundleImp>();
    holder->onInit(bundle, asset);
    return *holder;
}

bool AssetBundleImp::changeRef(int delta) {
    // Looked up by name at each change, as the bundle may have been unloaded since.
    auto* record = gameObject()->engine().facility<AssetBundleManager>().loaded(bundleName);
    if (!record) return false;
    record->setRef(delta, false);
    return true;
}

void AssetBundleImp::onInit(const std::string& abName, const std::string& rName) {
    bundleName = abName;
    resName = rName;
    if (changeRef(1)) holds_ = true;
}

void AssetBundleImp::onReleaseRef() {
    if (!holds_) return;
    // Cleared before the count changes and whatever changeRef returns, so a second release does
    // nothing.
    holds_ = false;
    changeRef(-1);
}

void AssetBundleImp::Awake() {
    // A copy arrives with the names of what it was made from and counts itself, since its destruction
    // drops one.
    if (!holds_ && !bundleName.empty() && changeRef(1)) holds_ = true;
}

void AssetBundleImp::OnDestroy() {
    onReleaseRef();
}

}  // namespace game
