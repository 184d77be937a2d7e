/*
 * Exercises AssetBundleManager against bundles written to a temporary folder: reference counts
 * through dependencies, delayed release, failed loads, variants and level bundles. Tests install a
 * layout of names and dependencies, request assets or levels and step the engine until the
 * operations end. The clock is manual, so the release delay passes only through the frames a test
 * runs. A separate test uses the sample bundles with an engine of its own, and the last one goes
 * through the composed BundleService.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HostTypes.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

#include <map>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "resources/AssetBundleManager.h"
#include "resources/BundleLocator.h"
#include "startup/ComponentTypes.h"
#include "support/FolderLocator.h"
#include "support/TempDir.h"

namespace {

using R = game::ABLO_UPDATE_RESULT;

using game::FolderLocator;

class AssetBundleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        // From here on time moves only by advance, which makes the 30 second limits exact and the
        // tests quick.
        engine::Clock::main().useManualTime(1767225600000);
        world = std::make_unique<engine::Engine>();
        manager().registerLoader = &locator;
    }
    // The engine goes first, while the locator that its manager points to is still alive.
    void TearDown() override { world.reset(); }

    game::AssetBundleManager& manager() { return world->facility<game::AssetBundleManager>(); }
    void frame(double seconds = 0.02) {
        engine::Clock::main().advance(seconds);
        world->step();
    }
    // Game time runs at most a third of a second a frame, so longer waits take many frames.
    void wait(double seconds) {
        // For example, wait(29.9) runs 119 frames of 0.25 and one of 0.15. The bound of 1e-9 stops
        // a rounding remainder from becoming a further frame.
        for (; seconds > 1e-9; seconds -= 0.25) frame(std::min(seconds, 0.25));
    }
    // Writes bundles and installs their layout: name to direct dependencies.
    void bundles(const std::vector<std::pair<std::string, std::vector<std::string>>>& layout) {
        std::vector<engine::AssetBundleManifest::Entry> entries;
        for (const auto& [name, deps] : layout) {
            // Each bundle holds a single asset "x" whose content is the bundle's own name, so
            // reading "a" proves that the right file was opened.
            engine::AssetBundle::Write(dir.path() / (name + ".pkg"), {name, "", deps, {{"x", name}}});
            entries.push_back({name, deps, ""});
        }
        manager().setManifest(std::make_shared<engine::AssetBundleManifest>(entries));
    }
    std::shared_ptr<game::AssetBundleLoadAssetOperationFull> load(const std::string& name) {
        auto op = manager().LoadAssetAsync(name, "x", false);
        // Gives up after ten frames and returns the operation as it is, so callers check its
        // result themselves.
        for (int i = 0; i < 10 && !op->IsDone(); ++i) frame();
        return op;
    }
    int count(const std::string& name) {
        auto* r = manager().loaded(name);
        // -1 means that the bundle is not loaded; 0 means loaded without references.
        return r ? r->m_ReferencedCount : -1;
    }

    // The order matters: the locator is built from the folder's path, and members are destroyed in
    // reverse, so the folder outlives both the locator and the engine.
    TempDir dir;
    FolderLocator locator{dir.path()};
    std::unique_ptr<engine::Engine> world;
};

TEST_F(AssetBundleManagerTest, SharedDependencyIsReleasedAfterBothHolders30sAfterTheLast) {
    bundles({{"common", {}}, {"a", {"common"}}, {"b", {"common"}}});
    auto a = load("a");
    auto b = load("b");
    ASSERT_EQ(a->GetUpdateResult(), R::AUR_DONE);
    EXPECT_EQ(a->GetAsset(), "a");
    // Loading alone leaves the count at 0. Setting it to 1 passes one reference on to "common",
    // and the two holders together make 2.
    manager().loaded("a")->setRef(1, true);
    manager().loaded("b")->setRef(1, true);
    EXPECT_EQ(count("common"), 2);

    manager().UnloadAssetBundle("a", false);
    // The bundle named in the call goes at once when its last reference is dropped, while a
    // dependency that falls to zero stays for the delay.
    EXPECT_EQ(count("a"), -1);
    EXPECT_EQ(count("common"), 1);
    wait(60);
    EXPECT_EQ(count("common"), 1) << "one holder still has it";

    manager().UnloadAssetBundle("b", false);
    EXPECT_EQ(count("common"), 0);
    // 29.9 seconds after the last holder left the record still exists; 0.2 more cross the limit of
    // 30.
    wait(29.9);
    EXPECT_NE(manager().loaded("common"), nullptr);
    wait(0.2);
    EXPECT_EQ(manager().loaded("common"), nullptr);
}

TEST_F(AssetBundleManagerTest, EachSharedDependencyCountsOnceAcrossPaths) {
    // garage needs common directly and through ui.
    bundles({{"common", {}}, {"ui", {"common"}}, {"garage", {"ui", "common"}}});
    load("ui");
    load("garage");
    manager().loaded("garage")->setRef(1, true);
    EXPECT_EQ(count("ui"), 1);
    // Counting per path would give 2 here, one through "ui" and one direct, and each release would
    // then have to walk the same paths to stay even.
    EXPECT_EQ(count("common"), 1);
    manager().UnloadAssetBundle("garage", false);
    EXPECT_EQ(count("ui"), 0);
    EXPECT_EQ(count("common"), 0);
}

TEST_F(AssetBundleManagerTest, SetRefEdgeCases) {
    bundles({{"common", {}}, {"a", {"common"}}});
    load("a");
    auto& a = *manager().loaded("a");
    // With false the number is a change, with true it is the new count. A change of -1 from 0
    // stops at 0.
    EXPECT_EQ(a.setRef(-1, false), 0);
    EXPECT_EQ(a.releaseTime, 0) << "an unchanged count starts no release";
    a.setRef(1, true);
    a.setRef(1, true);
    // Setting 1 over 1 is no change, so the dependency is not counted a second time.
    EXPECT_EQ(count("common"), 1);
    a.setRef(3, true);
    EXPECT_EQ(count("a"), 3);
    // "common" goes from 1 to 1 + 3 = 4, and not to 3 as the difference between the old and the
    // new count would give.
    EXPECT_EQ(count("common"), 4) << "a set count reaches the dependencies as a change by that value";
}

TEST_F(AssetBundleManagerTest, FailedBundleEndsItsOperationsAndCanBeRequestedAgain) {
    bundles({{"common", {}}, {"a", {"common"}}});
    // Moving the file away makes the load fail while the manifest still lists the bundle, so
    // moving it back later is enough for a new attempt.
    std::filesystem::rename(dir.path() / "a.pkg", dir.path() / "a.away");
    auto asset = load("a");
    EXPECT_TRUE(asset->IsDone());
    EXPECT_NE(asset->GetUpdateResult(), R::AUR_DONE);
    EXPECT_FALSE(asset->GetAsset());
    // A level request ends the same way as an asset request, and a single frame is enough for it
    // to learn of the failure.
    auto level = manager().LoadLevelAsync("a", "Garage", false);
    frame();
    EXPECT_EQ(level->GetUpdateResult(), R::AUR_FAILEDDOWNLOAD)
        << "the manager drops it instead of polling for ever";
    EXPECT_TRUE(level->IsDone());

    std::filesystem::rename(dir.path() / "a.away", dir.path() / "a.pkg");
    auto again = load("a");
    // The earlier failure must not be remembered against the bundle, or this second request would
    // end at once with the old error.
    EXPECT_EQ(again->GetUpdateResult(), R::AUR_DONE);
    EXPECT_EQ(again->GetAsset(), "a");
}

TEST_F(AssetBundleManagerTest, FailedDependencyFailsTheParentUntilItsFileIsFixed) {
    bundles({{"common", {}}, {"a", {"common"}}});
    std::filesystem::rename(dir.path() / "common.pkg", dir.path() / "common.away");
    auto op = load("a");
    EXPECT_TRUE(op->IsDone());
    // The parent's own file is present, yet its operation fails, because an asset counts as loaded
    // only together with its dependencies.
    EXPECT_EQ(op->GetUpdateResult(), R::AUR_FAILEDDOWNLOAD);
    EXPECT_FALSE(manager().downloadingError("common")) << "a reported failure is not kept";

    // The parent stays loaded; asking for it again requests the fixed dependency.
    std::filesystem::rename(dir.path() / "common.away", dir.path() / "common.pkg");
    auto again = load("a");
    EXPECT_EQ(again->GetUpdateResult(), R::AUR_DONE);
    EXPECT_EQ(again->GetAsset(), "a");
    EXPECT_NE(manager().loaded("common"), nullptr);
}

TEST_F(AssetBundleManagerTest, AFailureReportedToOneOperationEndsTheOthersToo) {
    bundles({{"a", {}}});
    std::filesystem::remove(dir.path() / "a.pkg");
    auto first = manager().LoadAssetAsync("a", "x", false);
    auto level = manager().LoadLevelAsync("a", "Garage", false);
    auto second = manager().LoadAssetAsync("a", "x", false);
    for (int i = 0; i < 5; ++i) frame();
    // The three operations have different types, so they are cast to their common base to share
    // one loop. All wait for the same missing file, and the first to take the error must not leave
    // the others waiting.
    for (auto* op : {static_cast<game::AssetBundleLoadOperation*>(first.get()),
                     static_cast<game::AssetBundleLoadOperation*>(level.get()),
                     static_cast<game::AssetBundleLoadOperation*>(second.get())}) {
        EXPECT_TRUE(op->IsDone());
        EXPECT_NE(op->GetUpdateResult(), R::AUR_DONE);
    }
    // With an argument the function stores the value, without one it returns it; the text must
    // come back unchanged.
    manager().BaseDownloadingURL("https://cdn.example/bundles");
    EXPECT_EQ(manager().BaseDownloadingURL(), "https://cdn.example/bundles");
}

// A level change unloads every bundle while a routine may still hold an asset operation: the operation
// stays done and its asset reads as missing, without touching the freed record.
TEST_F(AssetBundleManagerTest, AnOperationOutlivesTheUnloadOfItsBundle) {
    bundles({{"a", {}}});
    auto op = load("a");
    ASSERT_EQ(op->GetAsset(), "a");
    manager().UnloadAllAssetBundle(true);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->GetAsset());
    // One more frame runs the manager after the unload while the operation is still held.
    frame();
}

TEST_F(AssetBundleManagerTest, HeldBundlesSurviveANonForcedUnload) {
    bundles({{"a", {}}});
    load("a");
    manager().HoldBundle("a");
    manager().UnloadAssetBundle("a", false);
    // The hold keeps the record although its count is 0. Lifting the hold on an unreferenced
    // bundle then removes it at once, without the delay.
    EXPECT_EQ(count("a"), 0);
    manager().RemoveHoldBundle("a");
    EXPECT_EQ(manager().loaded("a"), nullptr);
}

TEST_F(AssetBundleManagerTest, VariantChoice) {
    bundles({{"ui.hd", {}},
             {"ui.sd", {}},
             {"x.base", {}},
             {"fx.sd", {}},
             {"fx.sd_christmas", {}},
             {"fx.christmas", {}}});
    auto& m = manager();
    m.m_Variants = "sd";
    // Both ui variants exist and the chosen "sd" decides.
    EXPECT_EQ(m.RemapVariantName("ui", false), "ui.sd");
    // With the flag set, the folder part is left out of the match and the result is ui.hd,
    // whatever m_Variants says.
    EXPECT_EQ(m.RemapVariantName("a/ui", true), "ui.hd");
    // No "sd" variant of this name exists, so the one there is gets used. A name without variants,
    // as in the next check, comes back unchanged.
    EXPECT_EQ(m.RemapVariantName("x", false), "x.base");
    EXPECT_EQ(m.RemapVariantName("plain", false), "plain");
    EXPECT_EQ(m.RemapVariantName("fx", false), "fx.sd");
    m.m_CurResVARIANT_Flag = "christmas";
    // With the second flag set, the variant that matches both parts wins over fx.sd and
    // fx.christmas, which match only one each.
    EXPECT_EQ(m.RemapVariantName("fx", false), "fx.sd_christmas");
}

TEST(AssetBundleManagerSampleTest, ManifestFromTheSampleBundlesThenALevelBundle) {
    engine::Debug::setConsoleEnabled(false);
    engine::Clock::main().useManualTime(1767225600000);
    engine::Engine world;
    FolderLocator sample{SAMPLE_BUNDLE_DIR};
    auto& m = world.facility<game::AssetBundleManager>();
    m.registerLoader = &sample;
    auto init = m.Initialize("manifests");
    for (int i = 0; i < 5 && !init->IsDone(); ++i) world.step();
    ASSERT_EQ(init->GetUpdateResult(), R::AUR_DONE);
    ASSERT_NE(m.manifest(), nullptr);
    // The list is complete but free of repeats, and it leaves out the bundle that was asked about.
    EXPECT_EQ(m.manifest()->GetAllDependencies("garage"), (std::vector<std::string>{"common", "ui.hd"}));

    auto op = m.LoadAssetAsync("garage", "Garage.json", false);
    for (int i = 0; i < 5 && !op->IsDone(); ++i) world.step();
    // Looks for a name inside the document, so the check does not depend on its exact layout.
    EXPECT_NE(op->GetAsset()->find("LoginRoot"), std::string::npos);
    EXPECT_EQ(m.getLoadedAssetCount(), 4);  // manifests, garage, common, ui.hd

    // A level comes from its bundle's document, not from the scene folder; its props are the client's.
    engine::registerHostTypes(engine::TypeRegistry::global());
    game::registerComponentTypes(engine::TypeRegistry::global());
    // With a scene folder that does not exist, the level can load only if its document really
    // comes from the bundle.
    engine::SceneManager::setSceneFolder("/nonexistent");
    auto level = m.LoadLevelAsync("map_desert", "map_desert", false);
    // Waits for the result and not for IsDone: the level is ready first and counts as done only
    // after its activation has been allowed and some frames have run.
    for (int i = 0; i < 5 && level->GetUpdateResult() != R::AUR_DONE; ++i) world.step();
    ASSERT_EQ(level->GetUpdateResult(), R::AUR_DONE) << level->error();
    level->SetSceneActiveation(true);
    for (int i = 0; i < 5 && !level->IsDone(); ++i) world.step();
    EXPECT_TRUE(level->IsDone());
    EXPECT_EQ(engine::SceneManager::loadedSceneName(), "map_desert");
    EXPECT_NE(engine::GameObject::Find("Camera"), nullptr);

    // A bundle without the level fails the operation with its reason.
    auto none = m.LoadLevelAsync("garage", "map_desert", false);
    for (int i = 0; i < 5 && !none->IsDone(); ++i) world.step();
    EXPECT_EQ(none->GetUpdateResult(), R::AUR_FAILEDDOWNLOAD);
    // The bundle itself loads; only the level is missing in it, so the error text has to name the
    // level.
    EXPECT_NE(none->error().find("holds no level map_desert"), std::string::npos) << none->error();
}

}  // namespace

#include "base/Services.h"
#include "core/BundleService.h"
#include "startup/CompositionRoot.h"

namespace {

TEST_F(AssetBundleManagerTest, TheComposedBundleServiceReleasesUnreferencedBundles) {
    // The services have to be composed before the lookup below can find a BundleService.
    game::composeServices(world->facility<game::Services>());
    bundles({{"a", {}}, {"b", {}}});
    load("a");
    load("b");
    manager().loaded("b")->setRef(1, true);
    // Only "b" was given a reference. Despite its name the call spares bundles that are still in
    // use, so "a" goes and "b" stays.
    game::Services::current().get<game::BundleService>().unloadAllBundles();
    EXPECT_EQ(manager().loaded("a"), nullptr);
    EXPECT_NE(manager().loaded("b"), nullptr);
}

}  // namespace
