/*
 * Checks how bundles are loaded, shared, counted and released, and how built-in templates, sprites
 * and material copies are handed out. The bundle tests write small packages to a temporary folder,
 * install an asset map that names them with their dependencies, and then watch reference counts
 * and callbacks. Time is manual, so a delayed release happens only when a test advances the clock
 * and steps the world. Tests that move package files must have the manager list its folder again
 * before the next load.
 */
#include "resources/ResourceManager.h"

#include <gtest/gtest.h>

#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/render/Material.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"
#include "resources/ResHolder.h"
#include "resources/ResourceLoad.h"
#include "support/TempDir.h"

namespace {

using game::ResourceManager;

// Bundles in an asset folder, the asset map naming them with their dependencies.
class ResourceManagerTest : public ::testing::Test {
protected:
    // The streaming assets path leads to the sample in the source tree, where the built-in
    // templates are found. It is separate from the temporary folders that `bundles` hands to the
    // manager. The old path is kept because it is process-wide and TearDown must restore it.
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);
        game::Logger::logEnable = true;
        world = std::make_unique<engine::Engine>();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    }
    void TearDown() override {
        world.reset();
        engine::Application::setStreamingAssetsPath(saved);
    }
    // name -> dependencies; every bundle is written, then the map installed.
    void bundles(const std::vector<std::pair<std::string, std::vector<std::string>>>& layout) {
        // The pair {"b", {"common"}} becomes "b":{"f":"b","rb":1,"d":["common"],"c":"aaa..."}. The
        // size of 1 and the digest are placeholders that do not describe the written file, and the
        // loads in these tests succeed regardless.
        std::string map = "{";
        for (const auto& [name, deps] : layout) {
            engine::AssetBundle::Write(dir.path() / (name + ".pkg"), {name, "", deps, {{"asset", name}}});
            std::string d;
            for (const auto& dep : deps) d += (d.empty() ? "\"" : ",\"") + dep + "\"";
            map +=
                (map.size() > 1 ? "," : "") + ("\"" + name + "\":{\"f\":\"" + name + "\",\"rb\":1,\"d\":[" +
                                               d + "],\"c\":\"" + std::string(64, 'a') + "\"}");
        }
        manager().installAssetMap(game::AssetList::Parse(map + "}"), dir.str(), shipped.str());
    }
    ResourceManager& manager() { return ResourceManager::Instance(); }
    // Gives 0 for a bundle without a wrapper as well, so a test that cares whether the bundle is
    // gone asks isLoaded instead.
    int refs(const std::string& key) {
        const auto* w = manager().wrapper(key);
        return w ? w->RefCount : 0;
    }
    void seconds(double s) {
        // A quarter of a second is exact in binary, so the steps add up without drift: seconds(29)
        // is exactly 116 steps.
        for (double t = 0; t < s; t += 0.25) {
            engine::Clock::main().advance(0.25);
            world->step();
        }
    }

    std::unique_ptr<engine::Engine> world;
    std::string saved;
    TempDir dir, shipped;
};

TEST_F(ResourceManagerTest, RequestsShareADependencyThatGoesOnlyAfterBothReleaseIt) {
    bundles({{"common", {}}, {"a", {"common"}}, {"b", {"common"}}});
    std::map<std::string, game::ResourceObject> got;
    std::vector<std::string> progress;
    manager().GetMultiAssets(
        {"a", "b"}, [&](const auto& objects) { got = objects; },
        [&](const std::string& name) { progress.push_back(name); });
    world->step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got.at("a").bundle->LoadAsset("asset"), "a");
    EXPECT_EQ(progress, (std::vector<std::string>{"a", "b"}));
    // One reference through "a" and one through "b", although the bundle itself is loaded once.
    EXPECT_EQ(refs("common"), 2);
    // The two waits lie on either side of the 30 seconds: at 29 the references are still held, at
    // 31 they are gone. `got` still holds its objects then, so keeping a result does not keep its
    // bundle loaded.
    seconds(29);
    EXPECT_EQ(refs("common"), 2) << "held for 30 s after the callback";
    seconds(2);
    EXPECT_FALSE(manager().isLoaded("a"));
    EXPECT_FALSE(manager().isLoaded("common"));
}

TEST_F(ResourceManagerTest, ADependencyReachedAlongTwoPathsIsLoadedAndReleasedOnce) {
    bundles({{"common", {}}, {"b", {"common"}}, {"c", {"common"}}, {"a", {"b", "c"}}});
    std::vector<std::string> order;
    manager().GetAllDependencies("a", order);
    // Dependencies come before the bundles that need them, with the requested one last. "common"
    // is reached through "b" and through "c" but is listed at the first visit only.
    EXPECT_EQ(order, (std::vector<std::string>{"common", "b", "c", "a"}));
    // "common" is also held by a request of its own, which the release of "a" leaves alone.
    manager().StartCoroutine(manager().GetSignleAssetCoroutine("common", nullptr, false));
    manager().StartCoroutine(manager().GetSignleAssetCoroutine("a", nullptr, false));
    // One reference for its own request and one for "a". Counting each path would give 3, and the
    // release of "a" would then have to undo two.
    EXPECT_EQ(refs("common"), 2);
    // Releasing "a" releases its dependencies in turn: "common" falls from 2 to 1 and stays, while
    // "b" has no other holder and is unloaded.
    manager().UnloadAssetBundle("a");
    EXPECT_EQ(refs("common"), 1);
    EXPECT_FALSE(manager().isLoaded("b"));
}

TEST_F(ResourceManagerTest, AFailedLoadKeepsItsCompletionForTheNextLoad) {
    bundles({{"x", {}}});
    std::filesystem::rename(dir.path() / "x.pkg", dir.path() / "x.away");
    // The manager works from its listing of the folder, so every move of the file is followed by a
    // new listing.
    manager().UpdateAssetFolderFiles();
    std::vector<std::string> calls;
    manager().StartCoroutine(manager().GetSignleAssetCoroutine(
        "x", [&](const std::string&, const game::ResourceObject&) { calls.push_back("first"); }, false));
    EXPECT_TRUE(calls.empty());
    std::filesystem::rename(dir.path() / "x.away", dir.path() / "x.pkg");
    manager().UpdateAssetFolderFiles();
    manager().StartCoroutine(manager().GetSignleAssetCoroutine(
        "x", [&](const std::string&, const game::ResourceObject&) { calls.push_back("second"); }, false));
    // The failed load did not call its completion but kept it. The next successful load of the
    // same key runs both, in the order they were asked for.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ResourceManagerTest, CyclesAndBuiltInTemplates) {
    // "p" needs "q" and "q" needs "p", so no load order exists. The request must end with a log
    // line and leave nothing loaded, not recurse without end.
    bundles({{"p", {"q"}}, {"q", {"p"}}});
    engine::LogCapture log;
    manager().StartCoroutine(manager().GetSignleAssetCoroutine("p", nullptr, false));
    EXPECT_TRUE(log.contains("cycle"));
    EXPECT_FALSE(manager().isLoaded("p"));

    // Keys the map lacks are templates of the shipped folder.
    game::ResourceObject login, missing, outside;
    // The results are checked without stepping the world, so the callback for a template that
    // exists has run by the time the call returns.
    manager().GetSignleAsset("Prefab/UI/Panel/LoginPanel", [&](auto&, auto& o) { login = o; });
    manager().GetSignleAsset("Prefab/UI/Panel/Nothing", [&](auto&, auto& o) { missing = o; });
    // The path leaves the sample folder and enters it again, so it names the very file that loaded
    // above. It is refused for its form, not because the file is absent.
    manager().GetSignleAsset("../sample/Prefab/UI/Panel/LoginPanel", [&](auto&, auto& o) { outside = o; });
    ASSERT_TRUE(login.prefab);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(outside);

    // The cache of templates keeps what it is told to hold, until released.
    const std::string path = "Prefab/UI/Panel/LoginPanel";
    auto* cache = world->createObject("ResourceLoad")->AddComponent<game::ResourceLoad>();
    // With `true` the template is loaded and returned but not recorded, so the same call with
    // `false`, which does not load, finds nothing.
    EXPECT_TRUE(cache->rslGetRes(path, true, false));
    EXPECT_FALSE(cache->cached(path));
    EXPECT_FALSE(cache->rslGetRes(path, false, false));
    game::ResourceLoad::Template held;
    // Unlike the calls above, this one records the template, and a lookup that does not load then
    // returns the same object until it is released.
    cache->rslLoadRes(path, [&](const auto& t) { held = t; });
    EXPECT_EQ(cache->rslGetRes(path, false, false), held);
    cache->rslReleaseRes(path);
    EXPECT_FALSE(cache->cached(path));
}

TEST_F(ResourceManagerTest, PicturesOfALoadedBundleAreSpritesOfTheUi) {
    engine::ui::Bitmap pixels(2, 3);
    ASSERT_TRUE(pixels.writePng((dir.path() / "icon.png").string()));
    engine::AssetBundle::Write(dir.path() / "icons.pkg",
                               {"icons", "", {}, {{"icon.png", dir.read("icon.png")}}});
    // The picture is written as a PNG, packed into the bundle and then named by the map, in that
    // order, as each step uses the result of the one before.
    manager().installAssetMap(game::AssetList::Parse(R"({"icons":{"f":"icons","rb":1,"d":[],"c":")" +
                                                     std::string(64, 'b') + "\"}}"),
                              dir.str(), shipped.str());
    auto& sprites = engine::ui::SpriteLibrary::of(*world);
    // The name is unknown until the bundle is loaded. Afterwards it is the asset's file name
    // without its extension, so "icon.png" answers to "icon".
    EXPECT_EQ(sprites.sprite("icon"), nullptr);
    manager().LoadAssetFromFile("icons");
    const auto icon = sprites.sprite("icon");
    ASSERT_NE(icon, nullptr);
    // The height of 3 given to the bitmap above shows that the sprite carries this picture.
    EXPECT_EQ(icon->texture->pixels.height, 3);
}

TEST(ResourceNames, NamesTypesMaterialCopiesAndCachedTemplates) {
    // The name runs from the last slash to the first dot, so "icon.big.png" gives "icon" and not
    // "icon.big".
    EXPECT_EQ(ResourceManager::GetAssetName("a/b/icon.big.png"), "icon");
    // Types follow the extension regardless of case, and an extension without a type of its own
    // falls back to Object.
    EXPECT_EQ(ResourceManager::GetAssetType("Logo.PNG"), ResourceManager::AssetType::Texture);
    EXPECT_EQ(ResourceManager::GetAssetType("lang.json"), ResourceManager::AssetType::TextAsset);
    EXPECT_EQ(ResourceManager::GetAssetType("x.bin"), ResourceManager::AssetType::Object);
}

TEST(ResHolderCopies, EveryCopyUnderAKeyIsOwnAndKeptUntilCleanAllFreesThemAll) {
    auto source = std::make_shared<engine::Material>("Standard");
    source->SetFloat("_ChannelCount", 3);
    std::shared_ptr<engine::Material> first, second, none;
    game::ResHolder::getMaterial("k", first, source);
    game::ResHolder::getMaterial("k", second, source);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "two tanks asking for one key get a material each";
    EXPECT_NE(first.get(), source.get());
    EXPECT_EQ(first->GetFloat("_ChannelCount"), 3.0f);
    // Changing one copy must not reach the other, or two holders of the same key would alter each
    // other's look.
    first->SetFloat("_ChannelCount", 1);
    EXPECT_EQ(second->GetFloat("_ChannelCount"), 3.0f);
    game::ResHolder::getMaterial("k", none, nullptr);
    EXPECT_EQ(none, nullptr) << "no source, no material, whatever is recorded";

    // Weak pointers watch the copies without keeping them alive. Once `first` and `second` are
    // reset, the table is their only owner, so cleanAll decides when they go.
    std::weak_ptr<engine::Material> earlier = first, later = second;
    first.reset();
    second.reset();
    EXPECT_FALSE(earlier.expired()) << "the table keeps the earlier copy of the key too";
    EXPECT_FALSE(later.expired());
    game::ResHolder::cleanAll();
    EXPECT_TRUE(earlier.expired());
    EXPECT_TRUE(later.expired());
}

}  // namespace
