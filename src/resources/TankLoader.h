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

// The enumerator's name ("LS_NET_EXCEPTION"): the key of the text the login screen shows for it.
const char* loadStateName(LoadState state);

// The start-up loader: the version check, the local asset folder and the update from the asset host,
// the bundle manager's start on the updated folder, then the enter-game loading (scripts, network, game
// data, languages). Each stage is sent as an analytics event and kept in `stages` in the order reported.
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
    static constexpr int kStartNetAttemptMaxCount = 10;
    static constexpr double kStartNetRetrySeconds = 1.0;

    // The live loader, registered when it is created; its version-check reply is read across the client.
    static TankLoader* instance() { return instance_.get(); }
    void Awake() override;
    void OnDestroy() override;

    Settings settings;
    std::vector<std::string> stages;
    std::optional<PlatformConfigInfo> ptConfig;
    // How the last run ended: the version check's failure, or the second half's final state; nullopt
    // while it runs.
    std::optional<LoadState> outcome;
    std::string platformConfigStr;
    std::int64_t rawResVersion = 0, localResVersion = 0, remoteResVersion = 0;
    float tankMoveFrequency = 0;  // seconds

    // Stages 1 to 8: calls back once, false with a reason when the version check fails.
    engine::Routine loaderPrepare(PrepareCallback callback);
    // Stages 9 to 14: LS_PROCESS reports while files arrive, then one call with 1.0 and the state.
    engine::Routine loaderInit(InitCallback callback,
                               std::function<void(const std::string&)> loginPhaseCallback);
    // Stage 12: scripts, network (up to 11 starts a second apart), game data, languages, request limits,
    // control mode, move frequency, UI root.
    engine::Routine loaderEnterGameLoad();
    engine::Routine _loaderDataFiles();
    engine::Routine _loaderLang();
    // Deletes every downloaded asset file (the login screen's repair); the shipped files stay. The count.
    std::size_t cleanAllAssets();
    // Reloads the language texts (after the user chose another language), without waiting.
    void loaderLang();
    // The script bundles of the current asset list (of the shipped one while the current one is empty).
    std::vector<std::string> scriptBundles();

    std::string loaderGetBundleURL(const std::string& bundleName) override;
    // The languages the version check offered; nullopt before an accepted check.
    std::optional<std::vector<std::string>> enabledLanguages() const;
    std::string getCurResourceVersion() const { return std::to_string(localResVersion); }

private:
    void report(const std::string& stage);
    AssetLocator& locator();
    std::unique_ptr<AssetLocator> locator_;
    static inline engine::Ref<TankLoader> instance_;
    std::optional<std::string> enterGameFailure_;  // why the game data or the texts did not load
};

}  // namespace game
