/*
 * Drives the client's start sequence against a local HTTP server that plays both the version
 * server and the asset host. Each call of run builds a fresh engine with fake scripts, loader host
 * and network library, first runs loaderPrepare, then loaderInit if that succeeded, and returns
 * the stages passed and the final state. The server, the data folder and the fakes belong to the
 * fixture and outlive a run, so a second run in the same test sees the files downloaded by the
 * first. The last test covers the progress text alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <boost/json.hpp>

#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "core/ClientConfig.h"
#include "core/Logger.h"
#include "data/Localization.h"
#include "data/LoginAsset.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Digest.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/GameNet.h"
#include "resources/AssetBundleManager.h"
#include "resources/TankLoader.h"
#include "startup/CompositionRoot.h"
#include "support/FakeNetLibrary.h"
#include "support/FakeServices.h"
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

namespace {

namespace fs = std::filesystem;
using game::LoadState;

// The version server and asset host of the tests, over the built sample bundles.
class UpdateServer : public LocalHttpServer {
public:
    std::string resversion = "2";
    int focuscleanres = 0;
    // While this is set, the handler sends it as it is, which lets a test serve text that is no
    // configuration at all.
    std::optional<std::string> reply;  // in place of the usual reply
    UpdateServer() {
        server.Get("/version/check.php", [this](const httplib::Request&, httplib::Response& res) {
            if (reply) return res.set_content(*reply, "application/json");
            res.set_content(R"({"code":0,"resversion":")" + resversion + R"(","assetsurl":")" +
                                url("/assets/") + R"(","loginserver":"127.0.0.1:1","focuscleanres":)" +
                                std::to_string(focuscleanres) + R"(,"langs":["en","de"]})",
                            "application/json");
        });
        server.set_mount_point("/assets", folder.str());
        // The sample bundles are copied before the server starts, so no request can find the
        // folder half filled.
        fs::copy(SAMPLE_BUNDLE_DIR, folder.path(), fs::copy_options::recursive);
        start();
    }
    ~UpdateServer() { stop(); }  // before the members the handlers read go

    // Replaces one bundle and its entry in the asset list, as a new release of the bundles would.
    void republish(const engine::AssetBundle::Contents& bundle) {
        const fs::path file = folder.path() / (bundle.name + ".pkg");
        engine::AssetBundle::Write(file, bundle);
        auto list = boost::json::parse(folder.read("assets.json.pkg")).as_object();
        auto& entry = list.at(bundle.name).as_object();
        // Size and digest are taken from the file just written, so the list describes exactly what
        // will be served.
        entry["rb"] = static_cast<std::int64_t>(fs::file_size(file));
        entry["c"] = *engine::Sha256HexOfFile(file);
        // The unnamed stream is closed at the end of this statement, so the new list is complete
        // on disk before the next run asks for it.
        std::ofstream(folder.path() / "assets.json.pkg") << boost::json::serialize(list);
    }

    TempDir folder;
};

class TankLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        // Engine time moves only when run advances it by 0.1 s a frame. Waits inside the loader
        // therefore depend on the number of frames, not on the speed of the machine.
        engine::Clock::main().useManualTime(1767225600000);
        // The configuration is static and outlasts the engine, so it is cleaned both before and
        // after each test.
        game::ClientConfig::ConfigClean();
        game::Logger::logEnable = true;
    }
    void TearDown() override { game::ClientConfig::ConfigClean(); }

    // One start of the client: a fresh engine and loader over the same folders. Each frame is 0.1 s.
    std::pair<std::vector<std::string>, LoadState> run() {
        engine::Engine world;
        game::composeServices(world.facility<game::Services>());
        // These come after composeServices, so that the fakes are the ones the loader finds.
        world.facility<game::Services>().provide<game::ScriptMachine>(scripts);
        world.facility<game::Services>().provide<game::LoaderHost>(host);
        auto* net = world.createObject("GameNet")->AddComponent<game::GameNet>();
        net->setLibrary(library);
        auto* loader = world.createObject("TankLoader")->AddComponent<game::TankLoader>();
        loader->settings.hostUrl = server.url("");
        loader->settings.assetFolder = data.path() / "assets";
        loader->settings.shippedFolder = data.path() / "shipped";
        std::optional<bool> prepared;
        // Only starts the coroutine; the HTTP reply arrives while the frames below are pumped, and
        // `prepared` stays empty until the callback is heard.
        loader->StartCoroutine(loader->loaderPrepare([&](bool ok, const std::string&) { prepared = ok; }));
        const auto frame = [&] {
            engine::Clock::main().advance(0.1);
            world.step();
            // Runs after the step, so a test's hook sees what the frame has just done and can
            // change what the next one meets.
            if (onFrame) onFrame();
        };
        EXPECT_TRUE(pumpUntil([&] { return prepared.has_value(); }, loopbackDeadline(), frame));
        std::optional<LoadState> state;
        if (prepared.value_or(false))
            loader->StartCoroutine(loader->loaderInit(
                [&](float progress, LoadState s) {
                    // LS_PROCESS merely reports progress. Any other state is final and ends the
                    // wait below.
                    if (s != LoadState::LS_PROCESS) state = s;
                },
                nullptr));
        // When the prepare failed, loaderInit was not started and no state will come, so the wait
        // must end at once.
        EXPECT_TRUE(pumpUntil([&] { return state.has_value() || !prepared.value_or(false); },
                              loopbackDeadline(), frame));
        // Copied out here because the loader is destroyed with the engine at the end of this
        // function.
        languages = loader->enabledLanguages();
        moveFrequency = loader->tankMoveFrequency;
        if (state == LoadState::LS_OK) {
            EXPECT_NE(world.facility<game::AssetBundleManager>().manifest(), nullptr);
        }
        // A run that did not get past the prepare has no state of its own and counts as a failure.
        return {loader->stages, state.value_or(LoadState::LS_FAILURE)};
    }

    UpdateServer server;
    TempDir data;
    std::optional<std::vector<std::string>> languages;
    float moveFrequency = 0;
    std::shared_ptr<fakes::Scripts> scripts = std::make_shared<fakes::Scripts>();
    std::shared_ptr<fakes::LoaderHost> host = std::make_shared<fakes::LoaderHost>();
    // Its call counts add up over several runs of one test, as do the records of the other fakes.
    // A test that wants the calls of its second run alone clears them in between.
    game::FakeNetLibrary library;
    std::function<void()> onFrame;
};

// The stages from entering the game onwards. A run whose network start fails still passes all
// three.
const std::vector<std::string> kEnterGameStages = {"12_LOAD_ENTERGAMELOAD", "13_LOAD_STARTNET",
                                                   "14_LOAD_READY"};

TEST_F(TankLoaderTest, StagesInOrderThroughTheUpdateThenNoUpdateOnTheNextRun) {
    // The data folder is empty and the server offers version 2, so this run goes through the whole
    // update, stages 10_1_1 to 10_1_4.
    auto [stages, state] = run();
    EXPECT_EQ(state, LoadState::LS_OK);
    EXPECT_EQ(
        stages,
        (std::vector<std::string>{
            "1_WAIT_CHECK_URL", "2_1_WAIT_CHECK_URL_SUCCESS", "3_LOAD_LOCAL_ASSETS", "4_LOAD_RAW_ASSETS",
            "5_LOAD_RAW_RES_VERSION", "6_LOAD_LOCAL_RES_VERSION", "7_LOAD_LOCAL_RES_MAP", "8_LOAD_PREPARE_OK",
            "9_LOAD_INIT", "10_LOAD_CHECK_UPDATE", "10_1_1_LOAD_UPDATE_ASSETURL", "10_1_2_LOAD_UPDATE_START",
            "10_1_3_LOAD_UPDATE_FINISHED", "10_1_4_LOAD_UPDATE_VERSION_FINISHED", "11_LOAD_INIT_ASSETS",
            "12_LOAD_ENTERGAMELOAD", "13_LOAD_STARTNET", "14_LOAD_READY"}));
    EXPECT_TRUE(fs::exists(data.path() / "assets" / "garage.pkg"));
    EXPECT_EQ(languages, (std::vector<std::string>{"en", "de"}));
    // The enter-game loading: scripts from the list's script bundles, the network started once, the
    // login server of the reply, the game data's settings, the texts of the device's language.
    EXPECT_EQ(scripts->startedBundles, (std::vector<std::string>{"lua", "lua_novicetask", "lua_controller"}));
    EXPECT_EQ(library.count("startNet"), 1u);
    EXPECT_EQ(game::ClientConfig::GetLoginServer(), "127.0.0.1:1");
    EXPECT_FLOAT_EQ(moveFrequency, 0.1f);
    EXPECT_EQ(host->defaultOperate, 0);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"UIInit"}));
    EXPECT_EQ(game::Localization::languageName(), "en");
    ASSERT_NE(game::Localization::Find("function_100_3"), nullptr);

    // The same folder now holds version 2, equal to the server's, so the update stages must be
    // skipped.
    auto [again, againState] = run();
    EXPECT_EQ(againState, LoadState::LS_OK);
    EXPECT_EQ(std::count(again.begin(), again.end(), "10_1_1_LOAD_UPDATE_ASSETURL"), 0)
        << "the version is current";
}

TEST_F(TankLoaderTest, TheNetworkStartIsTriedOnceASecondUpToElevenTimes) {
    // A start result of 0 stands for a failed start and is tried again; 7 ends the retries.
    library.startResult = 0;
    onFrame = [&] {
        // The hook sees the third call just after it failed, so three failures are logged and the
        // fourth call is the first to return 7.
        if (library.count("startNet") == 3) library.startResult = 7;  // the fourth call succeeds
    };
    engine::LogCapture log;
    auto [stages, state] = run();
    EXPECT_EQ(state, LoadState::LS_OK);
    EXPECT_EQ(library.count("startNet"), 4u);
    EXPECT_EQ(log.count("try to start net"), 3u);

    // Never started: 11 calls, then the run ends without game data as a network failure.
    library.calls.clear();
    library.startResult = 0;
    onFrame = nullptr;
    host->calls.clear();
    auto [again, againState] = run();
    EXPECT_EQ(againState, LoadState::LS_NET_EXCEPTION);
    EXPECT_EQ(library.count("startNet"), 11u);
    EXPECT_TRUE(log.contains("miss net break"));
    EXPECT_TRUE(host->calls.empty()) << "no UI root without a network";
    // The run gets through the last three stages before it reports the failure, so the stage list
    // alone does not tell success from failure; the state does.
    EXPECT_EQ(std::vector<std::string>(again.end() - 3, again.end()), kEnterGameStages);
}

TEST_F(TankLoaderTest, GameDataOrTextsThatDoNotLoadEndTheRunWithAFailure) {
    struct Case {
        const char *data, *lang, *error;
    };
    // In the first case data.json is valid JSON, but "config" is a number where an object is
    // needed. In the last, lang.json breaks off in the middle of an array.
    for (const Case c : {Case{"{\"config\": 3}", "{\"en\": {}}", "[Tank Loader] load data failure"},
                         Case{"{}", "", "[Tank Loader] load lang failure"},
                         Case{"{}", "[1", "[Tank Loader] load lang failure"}}) {
        server.republish(
            {"datafiles", "", {}, {{"data.json", c.data}, {"lang.json", c.lang}, {"lang2.json", "{}"}}});
        engine::LogCapture log;
        auto [stages, state] = run();
        EXPECT_EQ(state, LoadState::LS_FAILURE) << c.error;
        EXPECT_TRUE(log.contains(c.error)) << c.error;
        EXPECT_TRUE(host->calls.empty()) << c.error;
        // Publishing changes the bundle but not the version. With the old downloads in place, the
        // next run would take itself for current and load the previous case's files.
        fs::remove_all(data.path() / "assets");  // the next case downloads afresh
    }
}

TEST_F(TankLoaderTest, TheChannelFileStaysAndNewerShippedFilesCanClearTheDownloads) {
    const std::string channelFile =
        game::ChannelHelper::instance().ptName() + "_" + game::ChannelHelper::instance().chKey() + ".pkg";
    // The file is put among the downloads although the server's asset list does not carry it,
    // which is what the removal of stale files looks for.
    data.write("assets/" + channelFile, "channel");
    EXPECT_EQ(run().second, LoadState::LS_OK);
    EXPECT_EQ(data.read("assets/" + channelFile), "channel") << "the update's stale removal keeps it";

    // Shipped files of a newer resource version than the downloads: with "focuscleanres" the downloads
    // go and the shipped version counts (no shipped bundles here: without a manifest the run ends before
    // the network starts, which the caller hears as a network failure).
    data.write("shipped/version.pkg", "7");
    server.focuscleanres = 1;
    auto [stages, state] = run();
    EXPECT_FALSE(fs::exists(data.path() / "assets" / "garage.pkg"));
    // The channel file survives an ordinary update, but not this full clearing.
    EXPECT_FALSE(fs::exists(data.path() / "assets" / channelFile));
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "10_1_1_LOAD_UPDATE_ASSETURL"), 0)
        << "7 is newer than 2";
    EXPECT_EQ(state, LoadState::LS_NET_EXCEPTION);
    EXPECT_EQ(library.count("startNet"), 1u) << "started by the first run only";
}

TEST_F(TankLoaderTest, VersionCheckThatIsNotAConfigurationFailsThePrepare) {
    // Three ways to be unusable: not JSON, JSON of the wrong kind, and an object without the
    // needed entries. Each must stop after the failed check, before any local files are looked at.
    for (const char* reply : {"<html>", "[]", R"({"code":0})"}) {
        server.reply = reply;
        auto [stages, state] = run();
        EXPECT_EQ(stages, (std::vector<std::string>{"1_WAIT_CHECK_URL", "2_2WAIT_CHECK_URL_FAILURE"}))
            << reply;
        EXPECT_FALSE(languages) << reply;
    }
}

}  // namespace

// While files arrive, the line under the bar reads the sample language's download format with both
// sizes in megabytes.
TEST(TankLoaderDownloadTextTest, TheDownloadLineShowsTheSizesSoFarAndInAll) {
    TestServices world;
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    // Drops texts kept from an earlier test, so that they are read again from the folder set
    // above. The reset at the end does the same for the tests that follow.
    game::LoginAsset::reset();
    // Sizes are divided by 1048576 and shown with up to two decimals: 200000 gives 0.19, three
    // whole megabytes give 3 without decimals, and 1572864 gives 1.5.
    EXPECT_EQ(game::TankLoader::downloadText(200000, 3 * 1048576), "Downloading game files: 0.19M of 3M");
    EXPECT_EQ(game::TankLoader::downloadText(0, 1572864), "Downloading game files: 0M of 1.5M");
    game::LoginAsset::reset();
}
