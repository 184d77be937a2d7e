#include <gtest/gtest.h>

#include <fstream>

#include "base/Services.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "resources/AssetBundleManager.h"
#include "resources/TankLoader.h"
#include "startup/CompositionRoot.h"
#include "support/DevServerProcess.h"
#include "support/FolderLocator.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

using R = game::ABLO_UPDATE_RESULT;

// A bundle whose dependency arrived damaged from the development server fails; once the server has
// the dependency right and it is fetched again, the next request for the bundle succeeds in the same run.
TEST(BundleRetryRunTest, ABundleFailsOnADamagedDependencyAndLoadsOnceTheServersFileIsFixed) {
    engine::Debug::setConsoleEnabled(false);
    engine::Clock::main().useManualTime(1767225600000);
    TempDir served, state, local;
    engine::AssetBundle::Write(served.path() / "a.pkg", {"a", "", {"common"}, {{"x", "from a"}}});
    served.write("common.pkg", "not an archive");
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--assets", served.str()});
    ASSERT_TRUE(server.started()) << server.output();

    engine::Engine world;
    game::composeServices(world.facility<game::Services>());
    auto* loader = world.createObject("TankLoader")->AddComponent<game::TankLoader>();
    const auto frame = [&] {
        engine::Clock::main().advance(0.02);
        world.step();
    };
    frame();  // the loader starts; the bundles of this run lie in the local folder instead
    auto& manager = world.facility<game::AssetBundleManager>();
    game::FolderLocator locator{local.path()};
    manager.registerLoader = &locator;
    manager.setManifest(std::make_shared<engine::AssetBundleManifest>(
        std::vector<engine::AssetBundleManifest::Entry>{{"common", {}, ""}, {"a", {"common"}, ""}}));
    // Fetches a bundle file from the server into the local folder, as the update does.
    const auto fetch = [&](const std::string& name) {
        bool done = false;
        loader->StartCoroutine(loader->loaderDownload(
            "http://127.0.0.1:" + std::to_string(server.http) + "/assets/" + name + ".pkg", 0, 0,
            [&](const std::shared_ptr<engine::WebRequest>& request, bool ok) {
                if (ok) std::ofstream(local.path() / (name + ".pkg"), std::ios::binary) << request->text();
                done = true;
            },
            false, false));
        ASSERT_TRUE(pumpUntil([&] { return done; }, loopbackDeadline(), frame)) << server.output();
    };
    const auto request = [&] {
        auto op = manager.LoadAssetAsync("a", "x", false);
        for (int i = 0; i < 10 && !op->IsDone(); ++i) frame();
        return op;
    };

    fetch("a");
    fetch("common");
    auto failed = request();
    EXPECT_TRUE(failed->IsDone());
    EXPECT_EQ(failed->GetUpdateResult(), R::AUR_FAILEDDOWNLOAD);

    engine::AssetBundle::Write(served.path() / "common.pkg", {"common", "", {}, {{"y", "shared"}}});
    fetch("common");
    auto again = request();
    EXPECT_EQ(again->GetUpdateResult(), R::AUR_DONE);
    EXPECT_EQ(again->GetAsset(), "from a");
    ASSERT_NE(manager.loaded("common"), nullptr);
    EXPECT_EQ(manager.loaded("common")->getAsset("y"), "shared");
}

}  // namespace
