/*
 * Exercises TankLoader and the bundle classes around it against a temporary folder and a loopback
 * HTTP server. The fixture points the process-wide application paths into that folder, composes
 * the services into a new engine world and drives time by hand: frame() moves the clock and steps
 * the world, while finish() runs a coroutine until a condition holds. Paths, platform and client
 * configuration outlive a test, so TearDown puts them back or clears them.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/DebugGui.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/SceneManager.h"
#include "platform/DeviceInterface.h"
#include "resources/AssetBundleLoadSimulation.h"
#include "resources/AssetBundleManager.h"
#include "resources/BaseLoader.h"
#include "resources/LoadBundlesTest.h"
#include "resources/ObjectHolder.h"
#include "resources/ResourceLoad.h"
#include "resources/ResourceTypes.h"
#include "resources/TankLoader.h"
#include "startup/CompositionRoot.h"
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

using game::BaseLoader;
using game::TankLoader;
using R = game::ABLO_UPDATE_RESULT;

class LoaderExtrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        // With manual time the clock moves only when frame() advances it, so frame-based waits do
        // not depend on the speed of the machine.
        engine::Clock::main().useManualTime(1767225600000);
        // The paths are static, so the old values are kept here for TearDown before they are
        // replaced.
        savedShipped = engine::Application::streamingAssetsPath();
        savedData = engine::Application::persistentDataPath();
        engine::Application::setStreamingAssetsPath((dir.path() / "shipped").string());
        engine::Application::setPersistentDataPath((dir.path() / "data").string());
        game::Logger::logEnable = true;
        // The world, its services and the loader are made after the paths are replaced, so
        // whatever they read while being set up already points into the temporary folder.
        world = std::make_unique<engine::Engine>();
        game::composeServices(world->facility<game::Services>());
        loader = world->createObject("TankLoader")->AddComponent<TankLoader>();
        loader->settings.assetFolder = dir.path() / "assets";
        loader->settings.shippedFolder = dir.path() / "shipped";
    }
    void TearDown() override {
        // The world goes first, while the temporary paths still apply, so nothing shut down with
        // it sees the restored ones. This also ends the life of the loader pointer, which the
        // world's object owns.
        world.reset();
        engine::Application::setStreamingAssetsPath(savedShipped);
        engine::Application::setPersistentDataPath(savedData);
        engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer);
        game::ClientConfig::ConfigClean();
    }
    void frame() {
        // The clock moves before the step, so components see the new time in the same frame. At
        // 0.02 s a frame, 50 frames make one simulated second.
        engine::Clock::main().advance(0.02);
        world->step();
    }
    // Runs the routine to its end on the loader, frame by frame.
    void finish(engine::Routine routine, const std::function<bool()>& done) {
        loader->StartCoroutine(std::move(routine));
        // Network replies need real time, so frames are pumped until the condition holds or the
        // deadline passes. A failed ASSERT leaves only this helper; the calling test goes on with
        // its next line.
        ASSERT_TRUE(pumpUntil(done, loopbackDeadline(), [&] { frame(); }));
    }

    // Declared before the world, and so destroyed after it, since members are destroyed in reverse
    // order.
    TempDir dir;
    std::string savedShipped, savedData;
    std::unique_ptr<engine::Engine> world;
    TankLoader* loader = nullptr;
};

TEST_F(LoaderExtrasTest, PlatformFoldersAndTheShippedBaseLocation) {
    using P = engine::RuntimePlatform;
    // A platform without a bundle folder yields an empty optional, not an empty string, and
    // callers have to tell the two apart.
    const std::pair<P, std::optional<std::string>> cases[] = {{P::OSXPlayer, "OSX"},
                                                              {P::WindowsPlayer, "Windows"},
                                                              {P::IPhonePlayer, "iOS"},
                                                              {P::Android, "Android"},
                                                              {P::LinuxPlayer, std::nullopt}};
    for (const auto& [platform, folder] : cases)
        EXPECT_EQ(BaseLoader::GetPlatformFolderForAssetBundles(platform), folder);

    const std::string shipped = engine::Application::streamingAssetsPath();
    EXPECT_EQ(BaseLoader::GetRelativePath(), "file://" + shipped);
    engine::Application::setPlatform(P::Android);
    EXPECT_EQ(BaseLoader::GetRelativePath(), shipped) << "phones read the shipped folder as it is";
}

TEST_F(LoaderExtrasTest, TheLoadersOwnValuesBeforeTheGameDataArrives) {
    EXPECT_FLOAT_EQ(loader->getTankMoveFrequency(), 0.2f);
    EXPECT_STREQ(game::clientEnvName(game::CLIENT_ENV_TYPE::dev), "dev");
    EXPECT_STREQ(game::clientEnvName(game::CLIENT_ENV_TYPE::production), "production");

    const auto cache = TankLoader::getCacheFolder();
    // SetUp only names the "data" folder without making it, so the check that follows covers the
    // creation of the folder as well as its path.
    EXPECT_EQ(cache, dir.path() / "data" / "tmp");
    EXPECT_TRUE(std::filesystem::is_directory(cache));
}

TEST_F(LoaderExtrasTest, FilePathsPreferTheAssetFolderCopyUnlessOnlyTheShippedOneIsAsked) {
    dir.write("assets/version.pkg", "3");
    dir.write("shipped/version.pkg", "1");
    loader->_loadInitAssetFolder();
    const std::string local = "file:///" + (dir.path() / "assets" / "version.pkg").string();
    const std::string shipped = (dir.path() / "shipped" / "version.pkg").string();
    // The second argument restricts the search to the shipped copy and the third to the local one.
    // With both false the local copy wins, and the shipped path is the fallback, as "conf" shows:
    // it is returned even though no such file was written.
    EXPECT_EQ(loader->_loaderGetFilePath("version", false, false), local);
    EXPECT_EQ(loader->_loaderGetFilePath("version", true, false), shipped);
    EXPECT_EQ(loader->_loaderGetFilePath("conf", false, true), "") << "no local copy, and only one is asked";
    EXPECT_EQ(loader->_loaderGetFilePath("conf", false, false),
              (dir.path() / "shipped" / "conf.pkg").string());
}

TEST_F(LoaderExtrasTest, TheRepairRemovesTheDownloadedBundlesAndLeavesTheShippedOnes) {
    dir.write("assets/version.pkg", "3");
    dir.write("assets/lang.pkg", "de");
    dir.write("assets/notes.txt", "kept");  // not a bundle
    dir.write("shipped/version.pkg", "1");
    // The result counts removed files: the two .pkg files in the asset folder. The shipped
    // version.pkg has the same name but is neither counted nor touched.
    EXPECT_EQ(loader->cleanAllAssets(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "assets" / "version.pkg"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "assets" / "lang.pkg"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "assets" / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "shipped" / "version.pkg"));
    EXPECT_EQ(loader->_loaderGetFilePath("version", false, false),
              (dir.path() / "shipped" / "version.pkg").string())
        << "the shipped copy serves from now on";
    EXPECT_EQ(loader->cleanAllAssets(), 0u) << "nothing left to remove";
}

TEST_F(LoaderExtrasTest, ConfigurationFileTakesTheDefaultsThenTheRunningVersionsTable) {
    // The key is set before anything is encrypted, because the parser has to decode the bytes with
    // the same key.
    game::DeviceInterface::DevSetDataKey("loader-extras-key");
    const std::string version = game::DeviceInterface::GetBundleVersion();
    const std::string text = R"({"default":{"loginserver":"10.0.0.1:1","newversion":"a"},")" + version +
                             R"(":{"loginserver":"10.0.0.2:2"}})";
    TankLoader::_loaderParseConfigFile(game::DeviceInterface::DevEncryptBytes({text.begin(), text.end()}));
    EXPECT_EQ(game::ClientConfig::GetLoginServer(), "10.0.0.2:2");
    EXPECT_EQ(game::ClientConfig::GetNewVersion(), "a");

    const std::string plain = R"({"default":{}})";
    EXPECT_ANY_THROW(TankLoader::_loaderParseConfigFile({plain.begin(), plain.end()}))
        << "an unscrambled file is refused";
}

// Serves a fixed text on GET and echoes the posted "id", which shows that form fields arrive. Both
// handlers are registered before the server starts. A path with no handler answers 404, which the
// test uses for a failed download.
class DownloadServer : public LocalHttpServer {
public:
    DownloadServer() {
        server.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("payload", "text/plain");
        });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("id"), "text/plain");
        });
        start();
    }
};

TEST_F(LoaderExtrasTest, DownloadsCallBackOnceAndCountInTheProgressWhenAsked) {
    DownloadServer server;
    std::vector<std::pair<std::string, bool>> calls;
    const auto record = [&](const std::shared_ptr<engine::WebRequest>& request, bool ok) {
        calls.emplace_back(request ? request->text() : "<none>", ok);
    };
    // Progress ends at 1.0 and the 2.0 passed in comes back as the entry's totalSize. The wait
    // ends at the first callback, and the exact sizes in the later waits would expose a second
    // one.
    finish(loader->loaderDownload(server.url("/file"), 0.5f, 2.0f, record, true, true),
           [&] { return calls.size() == 1; });
    EXPECT_EQ(calls.back(), std::make_pair(std::string("payload"), true));
    ASSERT_EQ(loader->downloadProcess().size(), 1u);
    EXPECT_FLOAT_EQ(loader->downloadProcess()[0].progress, 1.0f);
    EXPECT_FLOAT_EQ(loader->downloadProcess()[0].totalSize, 2.0f);
    EXPECT_TRUE(loader->downloadProcess()[0].isDone);

    finish(loader->loaderDownloadPost(server.url("/form"), {{"id", "42"}}, 0, 0, record, false, false),
           [&] { return calls.size() == 2; });
    EXPECT_EQ(calls.back(), std::make_pair(std::string("42"), true));
    EXPECT_EQ(loader->downloadProcess().size(), 1u) << "without showProcess nothing is counted";

    engine::LogCapture log;
    // An HTTP error still calls back, with false, and also writes the address to the log. The
    // capture is opened just before, so it holds only what is logged from here on.
    finish(loader->loaderDownload(server.url("/missing"), 0, 0, record, false, true),
           [&] { return calls.size() == 3; });
    EXPECT_FALSE(calls.back().second);
    EXPECT_TRUE(log.contains("[Loader] download: " + server.url("/missing")));

    // An empty address also ends in exactly one callback, with false and no request object.
    // Callbacks must therefore look at the flag or the pointer before using the request.
    finish(loader->loaderDownload("", 0, 0, record, true, true), [&] { return calls.size() == 4; });
    EXPECT_EQ(calls.back(), std::make_pair(std::string("<none>"), false));
}

TEST_F(LoaderExtrasTest, ABaseLoaderInitialisesTheBundleManagerWhenItStarts) {
    engine::AssetBundle::Write(dir.path() / "manifests.pkg",
                               {"manifests", "", {}, {{"AssetBundleManifest", R"({"bundles":[]})"}}});
    struct Folder : BaseLoader {
        std::filesystem::path folder;
        std::string loaderGetBundleURL(const std::string& name) override {
            return (folder / (name + ".pkg")).string();
        }
    };
    auto* base = world->createObject("Loader")->AddComponent<Folder>();
    // The folder is filled in after AddComponent but before the first frame, so it is set by the
    // time stepping the world makes the loader ask for the manifest's location.
    base->folder = dir.path();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_NE(world->facility<game::AssetBundleManager>().manifest(), nullptr);
    EXPECT_EQ(world->facility<game::AssetBundleManager>().registerLoader, base);
}

TEST_F(LoaderExtrasTest, SimulatedOperationsReadTheAssetFolderAndAreDoneAtOnce) {
    auto& manager = world->facility<game::AssetBundleManager>();
    dir.write("assets/ui/Panel.json", "{}");
    // No frame is stepped in this test: the operation has its result when it is built, so IsDone
    // and the first Update already report completion.
    auto asset = game::AssetBundleLoadAssetOperationSimulation::fromAssetFolder(
        manager, dir.path() / "assets", "ui", "Panel.json");
    EXPECT_TRUE(asset->IsDone());
    EXPECT_EQ(asset->Update(), R::AUR_DONE);
    EXPECT_EQ(asset->GetAsset(), "{}");
    // A bundle name that climbs out of the asset folder gives an operation without an asset.
    EXPECT_FALSE(game::AssetBundleLoadAssetOperationSimulation::fromAssetFolder(
                     manager, dir.path() / "assets", "../..", "etc")
                     ->GetAsset());

    dir.write("assets/levels/Garage.json", R"({"objects":[{"name":"Ground"}]})");
    game::AssetBundleLoadLevelSimulationOperation level(manager, dir.path() / "assets", "levels", "Garage");
    EXPECT_TRUE(level.IsDone());
    EXPECT_TRUE(level.started());
    // A missing level also counts as done, so waiting code does not hang. Only started() tells
    // success from failure.
    game::AssetBundleLoadLevelSimulationOperation missing(manager, dir.path() / "assets", "levels",
                                                          "Nowhere");
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.started());
}

TEST_F(LoaderExtrasTest, TheBundleCheckButtonCopiesTheMainAssetOfAShippedBundle) {
    std::filesystem::create_directories(dir.path() / "shipped");
    engine::AssetBundle::Write(dir.path() / "shipped" / "probe.pkg",
                               {"probe", "", {}, {{"Probe.json", R"({"name":"Probe"})"}}});
    auto* probe = world->createObject("Probe")->AddComponent<game::LoadBundlesTest>();
    probe->streamingAssetsPath = "probe.pkg";
    frame();
    auto& gui = engine::DebugGui::of(*world);
    // The press takes effect while a frame runs, so each press is followed by a step before its
    // outcome is read.
    gui.press("test");
    frame();
    ASSERT_NE(probe->loaded(), nullptr);
    EXPECT_EQ(probe->loaded()->name(), "Probe");

    engine::LogCapture log;
    // A path that leaves the shipped folder is turned down with a log line.
    probe->streamingAssetsPath = "../outside.pkg";
    gui.press("test");
    frame();
    EXPECT_TRUE(log.contains("LoadBundlesTest refused"));
}

TEST_F(LoaderExtrasTest, APackedBundleIsFetchedAndUnpackedAndAFailedFetchCallsNothing) {
    engine::AssetBundle::Write(dir.path() / "inner.pkg", {"inner", "", {}, {{"x", "inside"}}});
    // The outer bundle's single asset holds the bytes of the inner file, so the inner one has to
    // be written first. The loader hands over the unpacked inner bundle, which is why asset "x"
    // can be read from the result directly.
    engine::AssetBundle::Write(dir.path() / "outer.pkg",
                               {"outer", "", {}, {{"main", dir.read("inner.pkg")}}});
    LocalHttpServer server;
    server.server.set_mount_point("/b", dir.str());
    server.start();
    auto* resources = world->createObject("ResourceLoad")->AddComponent<game::ResourceLoad>();
    std::vector<std::shared_ptr<engine::AssetBundle>> got;
    const auto keep = [&](const std::shared_ptr<engine::AssetBundle>& b) { got.push_back(b); };
    resources->StartCoroutine(resources->_rslLoadFile(server.url("/b/outer.pkg"), keep));
    ASSERT_TRUE(pumpUntil([&] { return !got.empty(); }, loopbackDeadline(), [&] { frame(); }));
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->LoadAsset("x"), "inside");

    resources->StartCoroutine(resources->_rslLoadFile(server.url("/b/none.pkg"), keep));
    // An absent callback cannot be waited for, so a fixed 20 frames are given. The count staying
    // at 1 shows that a failed fetch reports nothing, not even a null bundle.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(LoaderExtrasTest, AHolderKeepsTheObjectsItsTemplateAssigns) {
    // Types are registered before the template is used, because its component is given only by the
    // name "ObjectHolder". The resMaps entries are paths starting at the root's name, so
    // "Holder/B" becomes the child B.
    game::registerResourceTypes(engine::TypeRegistry::global());
    auto* made = engine::Object::Instantiate(engine::Prefab::parse(
        R"({"name":"Holder","components":[{"type":"ObjectHolder","fields":{"resMaps":["Holder/A","Holder/B"]}}],
            "children":[{"name":"A"},{"name":"B"}]})",
        "Holder"));
    auto* holder = made->GetComponent<game::ObjectHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->resMaps.size(), 2u);
    EXPECT_EQ(holder->resMaps[1]->name(), "B");
    // The list keeps its entry after the object is destroyed. The reference in it turns false, so
    // users of resMaps have to test an entry before using it.
    engine::Object::Destroy(holder->resMaps[0].get());
    frame();
    EXPECT_FALSE(holder->resMaps[0]) << "a destroyed object reads as gone";
}

}  // namespace
