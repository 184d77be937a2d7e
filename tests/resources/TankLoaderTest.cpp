#include <gtest/gtest.h>

#include <fstream>

#include "base/Services.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "resources/AssetBundleManager.h"
#include "resources/TankLoader.h"
#include "startup/CompositionRoot.h"
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::LoadState;

// The version server and asset host of the tests, over the built sample bundles.
class UpdateServer : public LocalHttpServer {
public:
    std::string resversion = "2";
    std::optional<std::string> reply;  // in place of the usual reply
    UpdateServer() {
        server.Get("/version/check.php", [this](const httplib::Request&, httplib::Response& res) {
            if (reply) return res.set_content(*reply, "application/json");
            res.set_content(R"({"code":0,"resversion":")" + resversion + R"(","assetsurl":")" +
                                url("/assets/") + R"(","loginserver":"127.0.0.1:1","langs":["en","de"]})",
                            "application/json");
        });
        server.set_mount_point("/assets", SAMPLE_BUNDLE_DIR);
        start();
    }
};

class TankLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::setConsoleEnabled(false); }

    // One start of the client: a fresh engine and loader over the same folders.
    std::pair<std::vector<std::string>, LoadState> run() {
        engine::Engine world;
        game::composeServices(world.facility<game::Services>());
        auto* loader = world.createObject("TankLoader")->AddComponent<game::TankLoader>();
        loader->settings.hostUrl = server.url("");
        loader->settings.assetFolder = data.path() / "assets";
        loader->settings.shippedFolder = data.path() / "shipped";
        std::optional<bool> prepared;
        loader->StartCoroutine(loader->loaderPrepare([&](bool ok, const std::string&) { prepared = ok; }));
        EXPECT_TRUE(
            pumpUntil([&] { return prepared.has_value(); }, loopbackDeadline(), [&] { world.step(); }));
        std::optional<LoadState> state;
        if (prepared.value_or(false))
            loader->StartCoroutine(loader->loaderInit(
                [&](float progress, LoadState s) {
                    if (s != LoadState::LS_PROCESS) state = s;
                },
                nullptr));
        EXPECT_TRUE(pumpUntil([&] { return state.has_value() || !prepared.value_or(false); },
                              loopbackDeadline(), [&] { world.step(); }));
        languages = loader->enabledLanguages();
        if (state == LoadState::LS_OK)
            EXPECT_NE(world.facility<game::AssetBundleManager>().manifest(), nullptr);
        return {loader->stages, state.value_or(LoadState::LS_FAILURE)};
    }

    UpdateServer server;
    TempDir data;
    std::optional<std::vector<std::string>> languages;
};

TEST_F(TankLoaderTest, StagesInOrderThroughTheUpdateThenNoUpdateOnTheNextRun) {
    auto [stages, state] = run();
    EXPECT_EQ(state, LoadState::LS_OK);
    EXPECT_EQ(
        stages,
        (std::vector<std::string>{
            "1_WAIT_CHECK_URL", "2_1_WAIT_CHECK_URL_SUCCESS", "3_LOAD_LOCAL_ASSETS", "4_LOAD_RAW_ASSETS",
            "5_LOAD_RAW_RES_VERSION", "6_LOAD_LOCAL_RES_VERSION", "7_LOAD_LOCAL_RES_MAP", "8_LOAD_PREPARE_OK",
            "9_LOAD_INIT", "10_LOAD_CHECK_UPDATE", "10_1_1_LOAD_UPDATE_ASSETURL", "10_1_2_LOAD_UPDATE_START",
            "10_1_3_LOAD_UPDATE_FINISHED", "10_1_4_LOAD_UPDATE_VERSION_FINISHED", "11_LOAD_INIT_ASSETS"}));
    EXPECT_TRUE(fs::exists(data.path() / "assets" / "garage.pkg"));
    EXPECT_EQ(languages, (std::vector<std::string>{"en", "de"}));

    auto [again, againState] = run();
    EXPECT_EQ(againState, LoadState::LS_OK);
    EXPECT_EQ(std::count(again.begin(), again.end(), "10_1_1_LOAD_UPDATE_ASSETURL"), 0)
        << "the version is current";
}

TEST_F(TankLoaderTest, VersionCheckThatIsNotAConfigurationFailsThePrepare) {
    for (const char* reply : {"<html>", "[]", R"({"code":0})"}) {
        server.reply = reply;
        auto [stages, state] = run();
        EXPECT_EQ(stages, (std::vector<std::string>{"1_WAIT_CHECK_URL", "2_2WAIT_CHECK_URL_FAILURE"}))
            << reply;
        EXPECT_FALSE(languages) << reply;
    }
}

}  // namespace
