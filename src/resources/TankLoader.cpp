/*
 * Drives the start of the client in two coroutines. loaderPrepare asks the version server for the
 * platform configuration and settles the local and remote resource versions; loaderInit then uses
 * them to decide on an update, installs the asset map, initializes the bundles and enters the game
 * load. Both record their stages through report and leave the final state in outcome. loaderInit
 * relies on the versions and configuration set by loaderPrepare, so the order of the two matters.
 */
#include "resources/TankLoader.h"

#include <fmt/format.h>

#include <boost/json.hpp>
#include <charconv>
#include <fstream>

#include "core/ChannelHelper.h"
#include "core/ClientConfig.h"
#include "data/Localization.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/WebRequest.h"
#include "net/GameNet.h"
#include "platform/StatisticsManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/AssetUpdate.h"
#include "resources/ResourceManager.h"

namespace game {
namespace {

// Megabytes as the download line shows them: at most two decimals, no trailing zeros ("0.19M", "2M").
std::string megabytes(std::int64_t bytes) {
    // The decimal point stops the stripping, so zeros of the whole part survive: 10485760 bytes go
    // from "10.00" to "10." to "10M", and 0 bytes become "0M".
    std::string text = fmt::format("{:.2f}", static_cast<double>(bytes) / 1048576.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + "M";
}

}  // namespace

// The pattern comes from the language texts and is known only at run time, so a bad one shows up
// as an exception here rather than as a compile error.
std::string TankLoader::downloadText(std::int64_t done, std::int64_t total) {
    const std::string pattern = Localization::Get("CHECK_AND_UPDATE_SUFFIX", true);
    try {
        return fmt::format(fmt::runtime(pattern), megabytes(done), megabytes(total));
    } catch (const fmt::format_error&) {
        // A language text that is no format shows as it stands.
        return pattern;
    }
}

namespace {

namespace fs = std::filesystem;
using Events = StatisticsManager::StatisticsEvents;

// Reads the first word of the file as a number. A missing or empty file, a word without leading
// digits or a number too large for 64 bits gives 0, which counts as the oldest version; "12abc"
// gives 12.
std::int64_t readVersion(const fs::path& path) {
    std::ifstream in(path);
    std::string text;
    in >> text;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Running shares the general failure with any value not listed, as it is no final result;
// loaderInit calls this after the update is done.
LoadState stateOf(AssetUpdate::State s) {
    switch (s) {
        case AssetUpdate::State::Ok:
            return LoadState::LS_OK;
        case AssetUpdate::State::ListFailed:
            return LoadState::LS_DOWNLOAD_ASSET_CONFIG_FAILURE;
        case AssetUpdate::State::FileFailed:
            return LoadState::LS_DOWNLOAD_ASSET_U_FAILURE;
        case AssetUpdate::State::ManifestMissing:
            return LoadState::LS_DOWNLOAD_ASSET_D_FAILURE;
        case AssetUpdate::State::DiskFailed:
            return LoadState::LS_DOWNLOAD_ASSET_DISK_FULL_FAILURE;
        case AssetUpdate::State::Running:
            break;
    }
    return LoadState::LS_FAILURE;
}

}  // namespace

void TankLoader::Awake() {
    instance_ = this;
}

void TankLoader::Start() {
    AssetBundleManager::current().registerLoader = this;
}

void TankLoader::OnDestroy() {
    // Another loader may have registered itself in the meantime; its entry must not be cleared by
    // the older one.
    if (instance_.get() == this) instance_ = nullptr;
}

const char* clientEnvName(CLIENT_ENV_TYPE env) {
    switch (env) {
        case CLIENT_ENV_TYPE::production:
            return "production";
        case CLIENT_ENV_TYPE::beta:
            return "beta";
        case CLIENT_ENV_TYPE::dev:
            return "dev";
    }
    return "production";
}

const char* loadStateName(LoadState state) {
    // Indexed by the numeric value of LoadState, so the order must follow the enum: a state added
    // in the middle there needs its name at the same place here.
    static constexpr const char* names[] = {"LS_OK",
                                            "LS_PROCESS",
                                            "LS_DOWNLOAD_CONFIG_FAILURE",
                                            "LS_DOWNLOAD_ASSET_CONFIG_FAILURE",
                                            "LS_DOWNLOAD_ASSET_CONFIG_RAW_FAILURE",
                                            "LS_DOWNLOAD_ASSET_D_FAILURE",
                                            "LS_DOWNLOAD_ASSET_DISK_FULL_FAILURE",
                                            "LS_DOWNLOAD_ASSET_U_FAILURE",
                                            "LS_FAILURE",
                                            "LS_VERSON_MISMATCH",
                                            "LS_SERVER_STOPPED",
                                            "LS_NET_EXCEPTION",
                                            "LS_SERVER_MAINTAINED"};
    // As an unsigned index a negative value becomes huge, so the single upper bound check catches
    // it as well.
    const auto i = static_cast<std::size_t>(state);
    return i < std::size(names) ? names[i] : "LS_FAILURE";
}

// Each stage goes to the in-memory list, the log and the statistics. The stage strings serve as
// event keys, so changing one also changes what the statistics record.
void TankLoader::report(const std::string& stage) {
    stages.push_back(stage);
    engine::Debug::Log("[Loader] " + stage);
    StatisticsManager::OnEvent(Events::EVENT_LOAD_STATE_TRACE, {{"key", stage}});
}

// Built at first use from the folders in settings, so these have to be filled in before anything
// asks for the locator.
AssetLocator& TankLoader::locator() {
    if (!locator_) locator_ = std::make_unique<AssetLocator>(settings.assetFolder, settings.shippedFolder);
    return *locator_;
}

std::string TankLoader::loaderGetBundleURL(const std::string& bundleName) {
    return locator().loaderGetBundleURL(bundleName);
}

// nullopt means that no configuration has been received yet.
std::optional<std::vector<std::string>> TankLoader::enabledLanguages() const {
    if (!ptConfig) return std::nullopt;
    return ptConfig->langs;
}

// Calls the callback once, with true or with the failure text. On failure outcome is set and the
// local steps are skipped; on success outcome stays empty until loaderInit finishes.
engine::Routine TankLoader::loaderPrepare(PrepareCallback callback) {
    // Cleared so that a repeated check does not work with the versions or the outcome of an
    // earlier run.
    localResVersion = remoteResVersion = 0;
    outcome.reset();
    report("1_WAIT_CHECK_URL");
    const std::string checkUrl =
        fmt::format("{0}/version/check.php?bundleid={1}&dt={2}&env={3}&ver={4}&lang={5}", settings.hostUrl,
                    settings.bundleId, "android", settings.publicType, settings.version, settings.language);
    engine::Debug::Log(fmt::format(" check url >>> {0}", checkUrl));
    std::string failure;
    // The address is checked before any request is made, so a refused server is never contacted.
    if (!AssetUpdate::isAllowedBase(settings.hostUrl + "/")) {
        failure = "refused version server (https only, http on loopback): " + settings.hostUrl;
    } else {
        // The lambda below may capture locals by reference because they live in this coroutine's
        // frame, which stays suspended until the download has finished.
        bool received = false;
        co_await loaderDownload(
            checkUrl, 0, 0,
            [&](const std::shared_ptr<engine::WebRequest>& request, bool ok) {
                received = ok;
                if (ok)
                    platformConfigStr = request->text();
                else
                    failure = "version check failed: " + (request ? request->error() : std::string());
            },
            true, true);
        if (received) {
            engine::Debug::Log(fmt::format("pt config----> {0}", platformConfigStr));
            try {
                auto config = PlatformConfigInfo::LoadConfig(platformConfigStr);
                // A reply with 0 here gets the value 500 instead.
                if (config.netalert == 0) config.netalert = 500;
                // The network start dials the login server this reply names.
                if (config.loginserver)
                    ClientConfig::AddConfig("loginserver",
                                            boost::json::serialize(boost::json::string(*config.loginserver)));
                // Reached only when the reply has parsed, so a bad reply leaves an earlier
                // ptConfig untouched.
                ptConfig = std::move(config);
                report("2_1_WAIT_CHECK_URL_SUCCESS");
            } catch (const std::exception& e) {
                failure = e.what();
            }
        }
    }
    if (!failure.empty()) {
        engine::Debug::LogFailure("check url: " + checkUrl + ": " + failure);
        outcome = LoadState::LS_DOWNLOAD_CONFIG_FAILURE;
        if (callback) callback(false, failure);
        report("2_2WAIT_CHECK_URL_FAILURE");
        co_return;
    }

    report("3_LOAD_LOCAL_ASSETS");
    std::error_code ec;
    fs::create_directories(settings.assetFolder, ec);
    // A list left by an interrupted update is dropped unread.
    fs::remove(settings.assetFolder / (std::string(AssetUpdate::kAssetList) + ".tmp"), ec);
    _loadInitAssetFolder();
    report("4_LOAD_RAW_ASSETS");
    report("5_LOAD_RAW_RES_VERSION");
    rawResVersion = readVersion(settings.shippedFolder / "version.pkg");
    report("6_LOAD_LOCAL_RES_VERSION");
    localResVersion = readVersion(settings.assetFolder / "version.pkg");
    // A development client counts as version 0, so any positive remote version leads to an update.
    // Otherwise take shipped 120 and downloaded 100: with focuscleanres set the downloads are
    // deleted and 120 counts; without it the files stay and 120 still counts as the larger. With
    // downloaded 130, nothing is deleted and 130 counts.
    if (settings.publicType == clientEnvName(CLIENT_ENV_TYPE::dev)) {
        localResVersion = 0;
    } else if (ptConfig->focuscleanres != 0 && rawResVersion > localResVersion) {
        // The shipped files are newer than what was downloaded: the downloads go, the shipped ones count.
        engine::Debug::Log("---> raw is new version clean assets folder ");
        engine::Debug::Log("remove asset all files: " + std::to_string(locator().removeAll()));
        localResVersion = rawResVersion;
        engine::Debug::Log("reset localResVersion = " + std::to_string(localResVersion));
    } else {
        localResVersion = std::max(localResVersion, rawResVersion);
    }
    report("7_LOAD_LOCAL_RES_MAP");
    // Without a success code and a version in the reply, remoteResVersion stays 0 and the version
    // comparison in loaderInit asks for no update.
    if (ptConfig->code == static_cast<int>(PTCONFIGCODE::PTCC_SUCCESS) && ptConfig->resversion) {
        const auto& v = *ptConfig->resversion;
        std::from_chars(v.data(), v.data() + v.size(), remoteResVersion);
    }
    engine::Debug::Log(fmt::format("******* find local version {0}, remoteResVersion {1}", localResVersion,
                                   remoteResVersion));
    report("8_LOAD_PREPARE_OK");
    if (callback) callback(true, "");
}

std::size_t TankLoader::cleanAllAssets() {
    locator().scan();
    return locator().removeAll();
}

// Reports progress through callback, ending with 1.0 and the final state, and passes display lines
// to loginPhase; either may be empty. Failures are carried in curState rather than thrown, and
// later steps look at it.
engine::Routine TankLoader::loaderInit(InitCallback callback,
                                       std::function<void(const std::string&)> loginPhase) {
    engine::Debug::Log("loaderInit******");
    downloadProcess_.clear();
    report("9_LOAD_INIT");
    LoadState curState = LoadState::LS_OK;
    // Either of two conditions starts an update: a newer remote version, or stored files that no
    // longer pass their check even though the version is current.
    report("10_LOAD_CHECK_UPDATE");
    // A stored file damaged since its download is fetched again before anything opens it.
    if (localResVersion < remoteResVersion || !AssetUpdate::storedFilesIntact(settings.assetFolder)) {
        report("10_1_1_LOAD_UPDATE_ASSETURL");
        // The channel's own file in the asset folder is not the update's to remove.
        auto keep = settings.keepFiles;
        keep.push_back(ChannelHelper::instance().ptName() + "_" + ChannelHelper::instance().chKey() +
                       AssetUpdate::kSuffix);
        AssetUpdate update(settings.assetFolder, ptConfig && ptConfig->assetsurl ? *ptConfig->assetsurl : "",
                           keep);
        // Makes sure the start stage is reported once: when the list is accepted, when the update
        // ends without one, or after the loop if that never ran.
        bool started = false;
        while (!update.done()) {
            update.step();
            if (!started && (update.listAccepted() || update.done())) {
                started = true;
                report("10_1_2_LOAD_UPDATE_START");
            }
            // The download fills the bar from 0.1 to 0.85: with half the bytes done it shows 0.1 +
            // 0.75 * 0.5 = 0.475. The test for a positive total also prevents a division by zero
            // before the sizes are known.
            if (callback && update.bytesTotal() > 0)
                callback(0.1f + 0.75f * static_cast<float>(update.bytesDone()) /
                                    static_cast<float>(update.bytesTotal()),
                         LoadState::LS_PROCESS);
            // While files arrive the line under the bar says how far the download is.
            if (loginPhase && update.bytesTotal() > 0)
                loginPhase(downloadText(update.bytesDone(), update.bytesTotal()));
            // A step of the update a frame; its transfers advance in the frames' idle time.
            co_await engine::NextFrame{};
        }
        if (!started) report("10_1_2_LOAD_UPDATE_START");
        curState = stateOf(update.state());
        report("10_1_3_LOAD_UPDATE_FINISHED");
        // The version file is written only after a complete update. If going from 100 to 120
        // fails, the file still says 100 and the next start tries again. Development clients skip
        // the write, as they count as version 0 anyway.
        if (curState == LoadState::LS_OK && settings.publicType != clientEnvName(CLIENT_ENV_TYPE::dev)) {
            localResVersion = remoteResVersion;
            engine::writeFileAtomically((settings.assetFolder / "version.pkg").string(),
                                        std::to_string(localResVersion), 0644);
        }
        report("10_1_4_LOAD_UPDATE_VERSION_FINISHED");
        StatisticsManager::OnEvent(Events::EVENT_DOWNLOAD_UPDATE,
                                   {{"result", curState == LoadState::LS_OK ? "success" : "failed"}});
    }
    if (curState == LoadState::LS_OK) {
        if (loginPhase) loginPhase(Localization::Get("APP_RES_LOADING", true));
        report("11_LOAD_INIT_ASSETS");
        // Loaded again because the update may have replaced the files that loaderPrepare read. The
        // list from the asset folder is preferred, and the shipped one steps in when there is
        // none.
        _loadInitAssetFolder();
        const auto& list = locator().assetList() ? locator().assetList() : locator().rawAssetList();
        ResourceManager::Instance().installAssetMap(list, settings.assetFolder.string(),
                                                    settings.shippedFolder.string());
        co_await Initialize();
        // Without the bundle layout nothing later can load: the run ends with the manifest's failure.
        if (!AssetBundleManager::current().manifest()) curState = LoadState::LS_DOWNLOAD_ASSET_D_FAILURE;
    }
    if (curState == LoadState::LS_OK) {
        report("12_LOAD_ENTERGAMELOAD");
        // Cleared first, so that a failure left from an earlier run is not taken for one of this
        // run.
        enterGameFailure_.reset();
        co_await loaderEnterGameLoad();
        if (enterGameFailure_) curState = LoadState::LS_FAILURE;
    }
    // Runs even when an earlier step failed; without a started network the final state is
    // LS_NET_EXCEPTION.
    report("13_LOAD_STARTNET");
    if (const GameNet* net = GameNet::instance(); !net || !net->isStartNet())
        curState = LoadState::LS_NET_EXCEPTION;
    report("14_LOAD_READY");
    engine::Debug::Log("** loader init finished");
    // Set before the callback, so a listener that reads outcome already sees the final state.
    outcome = curState;
    if (callback) callback(1.0f, curState);
}

}  // namespace game
