/*
 * Counts the users of a loaded bundle and tells when it is due for release. A change that brings
 * the count to zero sets a deadline, and chkAutoRelease reports true once the manager's clock has
 * reached it; nothing here calls Release by itself.
 */
#include "resources/LoadedAssetBundle.h"

#include <algorithm>

#include "engine/AssetBundle.h"
#include "resources/AssetBundleManager.h"

namespace game {

LoadedAssetBundle::LoadedAssetBundle(AssetBundleManager& manager, std::string bundleKey,
                                     std::shared_ptr<engine::AssetBundle> bundle)
    : m_AssetBundle(std::move(bundle)), m_BundleKey(std::move(bundleKey)), manager_(manager) {}

void LoadedAssetBundle::resetReleaseTime() {
    releaseTime = m_ReferencedCount > 0 ? 0 : manager_.now() + AssetBundleManager::kReleaseDelaySeconds;
}

bool LoadedAssetBundle::applyRef(int refCount, bool isOverride) {
    // With a count of 2, a change of -3 gives 0, not -1.
    const int next = std::max(0, isOverride ? refCount : m_ReferencedCount + refCount);
    // An unchanged count leaves a running deadline alone, so repeated releases at zero do not
    // postpone it.
    if (next == m_ReferencedCount) return false;
    m_ReferencedCount = next;
    resetReleaseTime();
    return true;
}

int LoadedAssetBundle::setRef(int refCount, bool isOverride) {
    if (applyRef(refCount, isOverride)) manager_.DependenceAssetsRefChanged(m_BundleKey, refCount);
    return m_ReferencedCount;
}

bool LoadedAssetBundle::chkAutoRelease() const {
    return releaseTime != 0 && manager_.now() >= releaseTime;
}

void LoadedAssetBundle::Release() {
    // The bundle keyed "manifests" stays loaded, and a second call finds no bundle and does
    // nothing.
    if (m_BundleKey == "manifests" || !m_AssetBundle) return;
    assets_.clear();
    m_AssetBundle->Unload();
    m_AssetBundle.reset();
}

std::optional<std::string> LoadedAssetBundle::getAsset(const std::string& assetName) {
    if (assetName.empty()) return std::nullopt;
    if (auto it = assets_.find(assetName); it != assets_.end()) return it->second;
    if (!m_AssetBundle) return std::nullopt;
    auto bytes = m_AssetBundle->LoadAsset(assetName);
    // Only found assets are cached; a missing one is asked for again next time.
    if (bytes) assets_.emplace(assetName, *bytes);
    return bytes;
}

}  // namespace game
