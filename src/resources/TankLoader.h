#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "resources/AssetLocator.h"
#include "resources/BaseLoader.h"
#include "resources/PlatformConfigInfo.h"

namespace game {

enum class LoadState {
    LS_OK = 0,
    LS_PROCESS = 1,
    LS_DOWNLOAD_CONFIG_FAILURE = 2,
    LS_DOWNLOAD_ASSET_CONFIG_FAILURE = 3,
    LS_DOWNLOAD_ASSET_CONFIG_RAW_FAILURE = 4,
    LS_DOWNLOAD_ASSET_D_FAILURE = 5,
    LS_DOWNLOAD_ASSET_DISK_FULL_FAILURE = 6,
    LS_DOWNLOAD_ASSET_U_FAILURE = 7,
    LS_FAILURE = 8,
    LS_VERSON_MISMATCH = 9,
    LS_SERVER_STOPPED = 10,
    LS_NET_EXCEPTION = 11,
    LS_SERVER_MAINTAINED = 12,
};

// The start-up loader's first stages: the version check, the local asset folder and the update from
// the asset host, and the bundle manager's start on the updated folder. Each stage is sent as an
// analytics event and kept in `stages` in the order reported.
class TankLoader : public BaseLoader {
public:
    struct Settings {
        std::string hostUrl;  // version-check base, without a trailing "/"
        std::string bundleId, publicType = "production", version, language = "en";
        std::filesystem::path assetFolder, shippedFolder;
        std::vector<std::string> keepFiles = {"conf.json.pkg", "version.pkg"};
    };
    using PrepareCallback = std::function<void(bool ok, const std::string& message)>;
    using InitCallback = std::function<void(float progress, LoadState state)>;

    // The live loader, registered when it is created; its version-check reply is read across the client.
    static TankLoader* instance() { return instance_.get(); }
    void Awake() override;
    void OnDestroy() override;

    Settings settings;
    std::vector<std::string> stages;
    std::optional<PlatformConfigInfo> ptConfig;
    std::string platformConfigStr;
    std::int64_t rawResVersion = 0, localResVersion = 0, remoteResVersion = 0;

    // Stages 1 to 8: calls back once, false with a reason when the version check fails.
    engine::Routine loaderPrepare(PrepareCallback callback);
    // Stages 9 to 11: LS_PROCESS reports while files arrive, then one call with 1.0 and the state.
    engine::Routine loaderInit(InitCallback callback,
                               std::function<void(const std::string&)> loginPhaseCallback);

    std::string loaderGetBundleURL(const std::string& bundleName) override;
    // The languages the version check offered; nullopt before an accepted check.
    std::optional<std::vector<std::string>> enabledLanguages() const;
    std::string getCurResourceVersion() const { return std::to_string(localResVersion); }

private:
    void report(const std::string& stage);
    AssetLocator& locator();
    std::unique_ptr<AssetLocator> locator_;
    static inline engine::Ref<TankLoader> instance_;
};

}  // namespace game
