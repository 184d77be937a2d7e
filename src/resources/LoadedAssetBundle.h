#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AssetBundle;
}

namespace game {

class AssetBundleManager;

// One loaded bundle of the bundle manager with its reference count and the time its release is due.
class LoadedAssetBundle {
public:
    LoadedAssetBundle(AssetBundleManager& manager, std::string bundleKey,
                      std::shared_ptr<engine::AssetBundle> bundle);

    std::shared_ptr<engine::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 0;
    std::string m_BundleKey;
    double releaseTime = 0;  // engine seconds; 0: no release due

    void resetReleaseTime();
    // Sets (isOverride) or changes the count, never below 0, and passes a change on to the
    // bundle's dependencies. Returns the new count.
    int setRef(int refCount, bool isOverride);
    bool chkAutoRelease() const;
    void Release();
    // The bytes of an asset, cached once taken; nullopt when the bundle lacks it.
    std::optional<std::string> getAsset(const std::string& assetName);

private:
    friend class AssetBundleManager;
    // The change without passing it on (the manager passes it to each dependency once).
    bool applyRef(int refCount, bool isOverride);

    AssetBundleManager& manager_;
    std::map<std::string, std::string> assets_;
};

}  // namespace game
