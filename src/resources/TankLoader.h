#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/WebRequest.h"
#include "resources/AssetLocator.h"
#include "resources/BaseLoader.h"
#include "resources/DownloadWWWProcess.h"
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

// Environment of the build's channel, compared by name with the channel's `publicType`.
enum class CLIENT_ENV_TYPE { production = 0, beta = 1, dev = 2 };
const char* clientEnvName(CLIENT_ENV_TYPE env);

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
    // The request is null when there was no address to fetch.
    using DownloadCallback =
        std::function<void(const std::shared_ptr<engine::WebRequest>& request, bool success)>;
    static constexpr int kStartNetAttemptMaxCount = 10;
    static constexpr double kStartNetRetrySeconds = 1.0;

    // The live loader, registered when it is created; its version-check reply is read across the client.
    static TankLoader* instance() { return instance_.get(); }
    // The server region the player chose at login; empty for the default one.
    static inline std::string serverArea;
    void Awake() override;
    // Registers where bundles lie; the bundle manager itself starts at the loader's own stage.
    void Start() override;
    void OnDestroy() override;

    Settings settings;
    std::vector<std::string> stages;
    std::optional<PlatformConfigInfo> ptConfig;
    // How the last run ended: the version check's failure, or the second half's final state; nullopt
    // while it runs.
    std::optional<LoadState> outcome;
    std::string platformConfigStr;
    std::int64_t rawResVersion = 0, localResVersion = 0, remoteResVersion = 0;
    float tankMoveFrequency = 0.2f;  // seconds, until the game data gives its own
    float getTankMoveFrequency() const { return tankMoveFrequency; }

    // A GET of `url`, calling back exactly once; with `showProcess` it counts in `downloadProcess()`, a
    // failure with `isAllowStatictics` is logged and reported to analytics. The request is released
    // when the routine ends, however it ends.
    engine::Routine loaderDownload(std::string url, float blockSize, float dataSize,
                                   DownloadCallback callback, bool showProcess, bool isAllowStatictics);
    // The same with a form POST.
    engine::Routine loaderDownloadPost(std::string url, engine::WebRequest::Form wwwForm, float blockSize,
                                       float dataSize, DownloadCallback callback, bool showProcess,
                                       bool isAllowStatictics);
    const std::vector<DownloadWWWProcess>& downloadProcess() const { return downloadProcess_; }

    // Rescans the asset folder for the files it holds and its committed asset list.
    void _loadInitAssetFolder() { locator().scan(); }
    // The persistent data folder's "tmp", made when missing.
    static std::filesystem::path getCacheFolder();
    // Where a file ("version", without ".pkg") is read from: the asset folder's copy as a file URL
    // unless `isOnlyRaw`; else empty with `isOnlyAssets`; else the shipped copy's path.
    std::string _loaderGetFilePath(const std::string& fileName, bool isOnlyRaw, bool isOnlyAssets);
    // A scrambled configuration file into the client constants: its "default" table, then the table of
    // the running version over it.
    static void _loaderParseConfigFile(const std::vector<std::uint8_t>& bytes);

    // Stages 1 to 8: calls back once, false with a reason when the version check fails.
    engine::Routine loaderPrepare(PrepareCallback callback);
    // Stages 9 to 14: LS_PROCESS reports while files arrive, then one call with 1.0 and the state.
    engine::Routine loaderInit(InitCallback callback,
                               std::function<void(const std::string&)> loginPhaseCallback);
    // The line under the bar while files download: the language's download format with both sizes.
    static std::string downloadText(std::int64_t done, std::int64_t total);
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
    engine::Routine download(std::shared_ptr<engine::WebRequest> request, float blockSize, float dataSize,
                             DownloadCallback callback, bool showProcess, bool isAllowStatictics);
    AssetLocator& locator();
    std::unique_ptr<AssetLocator> locator_;
    static inline engine::Ref<TankLoader> instance_;
    std::optional<std::string> enterGameFailure_;  // why the game data or the texts did not load
    std::vector<DownloadWWWProcess> downloadProcess_;
};

}  // namespace game
