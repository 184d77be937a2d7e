/*
 * Loads assets through BaseLoader from bundles written to a temporary folder and checks what the
 * callbacks report. The fixture writes the manifest and one data bundle, starts Initialize as a
 * coroutine and steps the engine by hand. Loading is spread over frames, so each test makes its
 * requests first, calls frames() and then looks at the results.
 */
#include <gtest/gtest.h>

#include "FolderLoader.h"
#include "engine/AssetBundle.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "resources/AssetBundleManager.h"
#include "resources/BaseLoader.h"
#include "support/TempDir.h"

namespace {

using game::FolderLoader;

class BaseLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);
        world = std::make_unique<engine::Engine>();
        loader = world->createObject("Loader")->AddComponent<FolderLoader>();
        loader->folder = dir.path();
        // Both bundles are on disk before Initialize starts, as it reads the manifest from this
        // folder.
        engine::AssetBundle::Write(
            dir.path() / "manifests.pkg",
            {"manifests", "", {}, {{"AssetBundleManifest", R"({"bundles":[{"name":"datafiles"}]})"}}});
        engine::AssetBundle::Write(dir.path() / "datafiles.pkg",
                                   {"datafiles", "", {}, {{"lang", "L"}, {"lang2", "L2"}}});
        loader->StartCoroutine(loader->Initialize());
        frames(3);
    }
    // Ends the engine, and the loader with it, while the temporary folder still exists.
    void TearDown() override { world.reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Time moves before the step, so the frame sees 0.02 seconds passed.
            engine::Clock::main().advance(0.02);
            world->step();
        }
    }

    TempDir dir;
    std::unique_ptr<engine::Engine> world;
    FolderLoader* loader = nullptr;
};

TEST_F(BaseLoaderTest, LoadsNamedAssetsAndReportsMissingOnesInTheDictionary) {
    ASSERT_NE(world->facility<game::AssetBundleManager>().manifest(), nullptr);
    // Stays empty until the callback runs, which tells "no answer yet" from an answer with an
    // empty map.
    std::optional<std::pair<bool, std::map<std::string, std::string>>> got;
    loader->Loads(
        {{"datafiles", "lang"}, {"datafiles", "lang2"}, {"datafiles", "absent"}},
        [&](bool ok, const auto& assets) { got.emplace(ok, assets); }, false, false);
    frames(10);
    ASSERT_TRUE(got);
    // A missing asset does not fail the whole request: "absent" is just left out of the map, so
    // callers must look for each name.
    EXPECT_TRUE(got->first);
    EXPECT_EQ(got->second, (std::map<std::string, std::string>{{"lang", "L"}, {"lang2", "L2"}}));
}

TEST_F(BaseLoaderTest, FailedBundleIsTriedThreeTimesThenCallsBackOnceWithTheFailure) {
    std::vector<std::pair<bool, std::string>> calls;
    auto record = [&](bool ok, const std::string& name, const game::BaseLoader::Asset&) {
        calls.emplace_back(ok, name);
    };
    loader->Load("missing", "x", record, true, false);
    loader->Load("datafiles", "", record, false, false);
    // More frames than the retries need, so a second callback for the same request would show up
    // as well.
    frames(20);
    // The empty asset name was asked for second but fails first, because the missing bundle is
    // still going through its attempts.
    EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{false, ""}, {false, "x"}}));
    EXPECT_EQ(loader->asked["missing"], 3);

    // Once the file is there the same bundle loads.
    engine::AssetBundle::Write(dir.path() / "missing.pkg", {"missing", "", {}, {{"x", "X"}}});
    calls.clear();
    // The earlier failure is not remembered: a new request looks for the file again.
    loader->Load("missing", "x", record, false, false);
    frames(5);
    EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{true, "x"}}));
}

}  // namespace
