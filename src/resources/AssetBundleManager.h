#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "resources/AssetBundleLoadOperation.h"
#include "resources/LoadedAssetBundle.h"

namespace engine {
class AssetBundleManifest;
}

namespace game {

class BundleLocator;

// Reference-counted bundles with their dependencies and variants, per engine. Requests complete and
// operations advance in one pass after the frame's late updates, which also unloads bundles whose
// count has stayed at 0 for 30 s.
class AssetBundleManager : public engine::Facility {
public:
    static constexpr const char* VARIANT_HD = "hd";
    static constexpr const char* VARIANT_SD = "sd";
    static constexpr const char* VARIANT_CHRISTMAS = "christmas";
    static constexpr double kReleaseDelaySeconds = 30;

    explicit AssetBundleManager(engine::Engine& engine);
    ~AssetBundleManager() override;
    static AssetBundleManager& current() { return engine::Engine::current().facility<AssetBundleManager>(); }

    std::string m_CurResVARIANT_Flag;
    std::string m_BaseDownloadingURL;
    std::string m_Variants = VARIANT_HD;
    bool focusHoldAllBundles = false;
    BundleLocator* registerLoader = nullptr;
    // Kept for callers that name a remote bundle base; loading itself goes through `registerLoader`.
    const std::string& BaseDownloadingURL() const { return m_BaseDownloadingURL; }
    void BaseDownloadingURL(std::string url) { m_BaseDownloadingURL = std::move(url); }
    // What the assets of one bundle may unpack to in all; a downloaded bundle beyond it is refused.
    std::uint64_t maxBundleBytes = engine::AssetBundle::kDefaultMaxBytes;

    std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestAssetBundleName);
    void setManifest(std::shared_ptr<engine::AssetBundleManifest> manifest) {
        m_AssetBundleManifest = std::move(manifest);
    }
    const engine::AssetBundleManifest* manifest() const { return m_AssetBundleManifest.get(); }

    std::string LoadAssetBundle(const std::string& name, bool isLoadingAssetBundleManifest, bool isFocusHD);
    std::string RemapVariantName(const std::string& name, bool isFocusHD) const;
    bool LoadAssetBundleInternal(const std::string& name);
    void LoadDependencies(const std::string& name, bool isFocusHD);
    LoadedAssetBundle* GetLoadedAssetBundle(const std::string& name, std::string& error, bool& isLoaded);
    bool IsDownloading(const std::string& name) const { return m_DownloadingAssetBundleRef.count(name) > 0; }
    // The bundle or one of the dependencies recorded for it is still being requested.
    bool IsDownloadingWithDependencies(const std::string& name) const;
    // The error of the bundle's last failed request; nullopt when it has none.
    std::optional<std::string> downloadingError(const std::string& name) const;

    std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetAsync(const std::string& bundleName,
                                                                      const std::string& assetName,
                                                                      bool isFocusHD);
    std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(const std::string& bundleName,
                                                                  const std::string& levelName,
                                                                  bool isAdditive);

    void UnloadAssetBundle(const std::string& name, bool focusUnload);
    bool UnloadAssetBundleInternal(const std::string& name, bool focusUnload);
    void UnloadDependencies(const std::string& name) { m_Dependencies.erase(name); }
    void UnloadAllAssetBundle(bool focus);
    void UnloadAssetBundleRefZero();
    void DependenceAssetsRefChanged(const std::string& name, int refCount);
    void HoldBundle(const std::string& name);
    void RemoveHoldBundle(const std::string& name);
    int getLoadedAssetCount() const { return static_cast<int>(m_LoadedAssetKeys.size()); }
    LoadedAssetBundle* loaded(const std::string& name);

    // The per-frame pass (also callable by tests between frames).
    void update();
    double now() const;

private:
    struct Request {
        std::string name, path;
    };

    engine::Engine& engine_;
    engine::Engine::SystemId system_ = 0;
    // Hands out a recorded failure once: a later ask requests the bundle again, so a file fixed since
    // loads instead of failing for the rest of the process.
    std::optional<std::string> takeError(const std::string& name);

    std::shared_ptr<engine::AssetBundleManifest> m_AssetBundleManifest;
    std::vector<std::string> focueHoldBundleNames_;
    std::map<std::string, std::unique_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    std::vector<std::string> m_LoadedAssetKeys;
    std::map<std::string, int> m_DownloadingAssetBundleRef;
    std::vector<Request> m_DownloadingWWWs;
    std::map<std::string, std::string> m_DownloadingErrors;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    std::map<std::string, std::vector<std::string>> m_Dependencies;
};

}  // namespace game
