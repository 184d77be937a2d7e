/*
 * Checks TankUtils twice: called directly from C++, and through the binding that Lua scripts use.
 * The first fixture writes small asset bundles to a temporary folder and loads them, so that
 * flags, assets and skin icons are found without waiting. The second adds a Lua manager running a
 * script written by the test, whose callbacks leave their results in Lua globals for C++ to read
 * back. Equipment, configuration and physics objects live in the world shared by a test's steps,
 * so the order of updates within a test matters.
 */
#include "HelperWorld.h"

#include <fstream>
#include <sstream>

#include "core/ObjectCachePool.h"
#include "data/DataSkin.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/HelperScriptClasses.h"
#include "helpers/TankUtils.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/ScriptClasses.h"
#include "protocol/account_items/equip.h"
#include "resources/AssetBundleManager.h"
#include "resources/BundleLocator.h"
#include "support/FolderLocator.h"
#include "support/TempDir.h"

namespace game {
namespace {

class TankUtilsTest : public HelperWorld {
protected:
    // Bundles of one PNG image each, loaded in the bundle manager, and the shipped sprites.
    void loadBundles(const std::vector<std::pair<std::string, std::string>>& bundleAndAsset) {
        const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
        engine::ui::SpriteLibrary::of(*world).addFolder(sample + "/sprites");
        const std::string png = fileBytes(sample + "/bundles/flags/gb.png");
        std::vector<engine::AssetBundleManifest::Entry> entries;
        // The packages have to be on disk before the manager is asked for them. The file inside
        // carries the .png ending, while lookups name the asset without it.
        for (const auto& [bundle, asset] : bundleAndAsset) {
            engine::AssetBundle::Write(bundles.path() / (bundle + ".pkg"),
                                       {bundle, "", {}, {{asset + ".png", png}}});
            entries.push_back({bundle, {}, ""});
        }
        auto& manager = world->facility<AssetBundleManager>();
        // The manager is handed the address of a fixture member, so it must not load through it
        // once the fixture is gone.
        manager.registerLoader = &locator;
        manager.setManifest(std::make_shared<engine::AssetBundleManifest>(entries));
        for (const auto& [bundle, asset] : bundleAndAsset) {
            manager.LoadAssetBundle(bundle, false, false);
            // A load finishes over several frames, so the loop steps the world, at most 20 times,
            // until the bundle is there. A failed ASSERT leaves only this function; callers
            // therefore wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
            for (int i = 0; i < 20 && !manager.loaded(bundle); ++i) frame();
            ASSERT_NE(manager.loaded(bundle), nullptr) << bundle;
        }
    }
    void loadFlags() { loadBundles({{"flags", "gb"}}); }
    std::vector<std::map<std::string, std::string>> flagEvents() {
        return analytics("EVENT_LOADER_FLAG_FAILED");
    }

    // Must stay declared before locator, whose initializer reads this folder's path.
    TempDir bundles;
    FolderLocator locator{bundles.path()};
};

TEST_F(TankUtilsTest, AFlagComesFromTheFlagsBundleAndAnythingElseIsUnknown) {
    ASSERT_NO_FATAL_FAILURE(loadFlags());
    auto flag = [](std::optional<std::string> country) {
        // The start value tells a callback that never ran from one that got a null sprite. As the
        // name is returned right after the call, a callback arriving later would also show up as
        // not called.
        std::string name = "(not called)";
        TankUtils::tkuLoadFlag(country,
                               [&](const TankUtils::SpritePtr& s) { name = s ? s->name : "(null)"; });
        return name;
    };
    // The code "uk" is mapped to the asset gb, so both codes end at the same sprite.
    EXPECT_EQ(flag("uk"), "flags/gb");  // loaded: at once
    EXPECT_EQ(flag("gb"), "flags/gb");
    EXPECT_TRUE(flagEvents().empty());

    EXPECT_EQ(flag("zz"), "UI/UnKnow");
    // An unknown code is answered with the fallback sprite and also reported once, with the code
    // as it was given.
    ASSERT_EQ(flagEvents().size(), 1u);
    EXPECT_EQ(flagEvents()[0].at("country"), "zz");
    // Another player's text never names an asset path.
    EXPECT_EQ(flag("../../gb"), "UI/UnKnow");
    EXPECT_EQ(flagEvents().size(), 2u);
    EXPECT_EQ(flag(""), "UI/UnKnow");
    EXPECT_EQ(flag(std::nullopt), "UI/UnKnow");
    // An empty or missing code gets the fallback without a report, so the count stays at the two
    // from "zz" and the path text.
    EXPECT_EQ(flagEvents().size(), 2u);
}

TEST_F(TankUtilsTest, TheHolderMatchesBundlesInLowerCaseAndRefusesPathsAndHalfNames) {
    ASSERT_NO_FATAL_FAILURE(loadBundles({{"flags", "gb"}, {"paints", "Coating/camo_green"}}));
    auto fetch = [](const std::optional<std::string>& bundle, const std::optional<std::string>& asset) {
        // Refused requests must answer too: whatever the names, the callback has to run exactly
        // once before the call returns, or a caller waiting for it would hang.
        int calls = 0;
        bool found = false;
        TankUtils::tkuGetObjectHolderRes(
            bundle, asset,
            [&](const TankUtils::Asset& a) {
                ++calls;
                found = a.has_value();
            },
            false);
        EXPECT_EQ(calls, 1);
        return found;
    };
    EXPECT_TRUE(fetch("Flags", "gb"));
    EXPECT_FALSE(fetch("flags", "GB"));  // asset names keep their case
    EXPECT_TRUE(fetch("paints", "Coating/camo_green")) << "a file inside the bundle's folders";
    for (const char* outside :
         {"../gb", "/Coating/camo_green", "Coating/../Coating/camo_green", "Coating\\camo_green"}) {
        // A fresh capture for each name keeps one refusal's message from satisfying the check of
        // the next.
        engine::LogCapture log;
        EXPECT_FALSE(fetch("paints", outside)) << outside;
        EXPECT_TRUE(log.contains("refused")) << outside;
    }
    EXPECT_FALSE(fetch("fl/ags", "gb"));
    EXPECT_FALSE(fetch(std::nullopt, "gb"));

    bool found = false;
    // One text can name both halves, split at the colon; a third piece is ignored. Without a colon
    // there is no asset name, and the request below comes back empty.
    TankUtils::tkuGetObjectHolderRes(
        "flags:gb:extra", [&](const TankUtils::Asset& a) { found = a.has_value(); }, false);
    EXPECT_TRUE(found);
    int calls = 0;
    // A found asset would add 10 and an empty answer adds 1, so a total of 1 proves a single,
    // empty answer.
    TankUtils::tkuGetObjectHolderRes(
        "flags", [&](const TankUtils::Asset& a) { calls += a ? 10 : 1; }, false);
    EXPECT_EQ(calls, 1);
}

TEST_F(TankUtilsTest, APreloadReportsEachCompletionAndAnEmptyListNothing) {
    // An entry such as "a,b" counts as one object, so four entries move the progress by a quarter
    // each. No bundle is loaded here, so entries that cannot be found still count as completed.
    loadWithConfig({{"client.preload.map", R"({"garage": ["a,b", "c", "d,e", "f"], "battle": []})"}});
    std::vector<float> reports;
    TankUtils::tkuPreloadGarageObjects([&](float p) { reports.push_back(p); });
    EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    reports.clear();
    // With an empty list the callback never runs, not even with 1.0, so a caller must not wait for
    // a final report.
    TankUtils::tkuPreloadObjects([&](float p) { reports.push_back(p); });
    EXPECT_TRUE(reports.empty());
}

TEST_F(TankUtilsTest, PropertySumsCountAShortOrMissingListAsZeroWithOneWarning) {
    auto part = [](const std::string& id, int lv) {
        auto p = std::make_shared<protocol::EquipPart>();
        p->set_id(id);
        p->set_lv(lv);
        return p;
    };
    // Part 1001_1 at level 2 brings 20 and 1001_2 at level 1 brings 10, on top of the chassis's 0.
    const std::vector<std::shared_ptr<protocol::EquipPart>> parts{part("1001_1", 2), part("1001_2", 1)};
    EXPECT_EQ(TankUtils::tkuGetattack("1001", 0, &parts), 0 + 20 + 10);  // a chassis has no attack
    EXPECT_EQ(TankUtils::tkuGetattack("2001", 0, nullptr), 120);
    // Capturing starts after the sums above, so the count covers only the call with the level 7
    // part, which lies beyond its list.
    engine::LogCapture log;
    const std::vector<std::shared_ptr<protocol::EquipPart>> far{part("1001_1", 7)};
    EXPECT_EQ(TankUtils::tkuGetattack("1001", 3, &far), 0);
    EXPECT_EQ(log.count("counted as 0"), 1u);
}

TEST_F(TankUtilsTest, TheGroundPointLiesJustAboveWhatIsWithinEightUnitsBelow) {
    world->createObject("ground")->AddComponent<engine::BoxCollider>();  // top face at y = 0.5
    // The box's top is 4.5 below the start, within reach, and the result is lifted by 0.001 from
    // 0.5 to 0.501.
    const glm::vec3 above = TankUtils::tkuGetCurrentGroupPoint({0, 5, 0});
    EXPECT_NEAR(above.y, 0.501f, 1e-4f);
    EXPECT_NEAR(above.x, 0.0f, 1e-4f);
    // From 20 the top lies 19.5 below, out of reach, and at x = 40 there is no box underneath. In
    // both cases the given point comes back unchanged.
    EXPECT_EQ(TankUtils::tkuGetCurrentGroupPoint({0, 20, 0}), glm::vec3(0, 20, 0));
    EXPECT_EQ(TankUtils::tkuGetCurrentGroupPoint({40, 5, 0}), glm::vec3(40, 5, 0));
}

TEST_F(TankUtilsTest, ABattleStartsOnlyWithThreePiecesThatAllHaveTimeLeft) {
    // The left time is stored as the second at which the piece runs out, with -1 for a piece that
    // does not.
    auto piece = [&](const std::string& no, std::int64_t lefttime) {
        auto e = equip(no, 1);
        e->set_lefttime(static_cast<int>(lefttime));
        return e;
    };
    int started = 0;
    auto start = [&] { ++started; };
    // Clears the pieces held so far. Updates add to what is there, so without this an earlier
    // coating could complete the set.
    s().eqcHandle.eqcLogout();
    s().eqcHandle.eqcUpdate({piece("1001", -1), piece("2001", -1)});  // no coating
    TankUtils::tkuGoBattleLimitByUseEquip(start);
    EXPECT_EQ(started, 0);
    // Only the coating is sent; the chassis and turret from the update before still count.
    s().eqcHandle.eqcUpdate({piece("3001", nowSeconds() + 600)});
    TankUtils::tkuGoBattleLimitByUseEquip(start);
    EXPECT_EQ(started, 1);
    // The same piece now ended a second ago, so the third attempt must leave the count at 1.
    s().eqcHandle.eqcUpdate({piece("3001", nowSeconds() - 1)});  // the coating ran out
    TankUtils::tkuGoBattleLimitByUseEquip(start);
    EXPECT_EQ(started, 1);
}

TEST_F(TankUtilsTest, APortraitShowsTheSkinIconOnceItArrives) {
    ASSERT_NO_FATAL_FAILURE(loadBundles({{"icon_skin", "icon_skin_8001"}}));
    auto* image = world->createObject("portrait")->AddComponent<engine::ui::Image>();
    const auto row = DataAccessor::instance().skinGetData()->skinGet("8001");
    s().skinHandle.skinImageUpdate(image, row, true);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->sprite(), "icon_skin/icon_skin_8001");

    s().skinHandle.skinImageUpdate(image, nullptr, true);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    // Switched on again by hand, so that the last check can only pass if the call for 8002 hides
    // the image itself.
    image->gameObject()->SetActive(true);
    s().skinHandle.skinImageUpdate(image, DataAccessor::instance().skinGetData()->skinGet("8002"), true);
    EXPECT_FALSE(image->gameObject()->activeSelf());  // its icon is in no bundle
}

// Scripts reach the same helpers through the bound TankUtils; their functions stand in for the callbacks.
class TankUtilsScriptTest : public TankUtilsTest {
protected:
    // The streaming path is global to the process, so the old one is kept for TearDown. The script
    // file has to exist before the manager is asked to require it.
    void SetUp() override {
        TankUtilsTest::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(scripts.str());
        std::filesystem::create_directories(scripts.path() / "lua");
        std::ofstream(scripts.path() / "lua" / "TestMain.lua.bytes") << R"(
            function Flag(code) TankUtils.tkuLoadFlag(code, function(name) FlagName = name end) end
            function PreloadGarage()
                Reports = {}
                TankUtils.tkuPreloadGarageObjects(function(p) Reports[#Reports + 1] = p end)
                return table.concat(Reports, ",")
            end
            function Ground(x, y) return TankUtils.tkuGetCurrentGroupPoint({x = x, y = y, z = 0}).y end
            Started = 0
            function Battle() TankUtils.tkuGoBattleLimitByUseEquip(function() Started = Started + 1 end) end
            function Bullet(tag, shell)
                local b = TankUtils.tkuLoadBullet(tag, "shell", shell)
                return b.name .. " under " .. b.transform.parent.name
            end
        )";
        Services::current().provide<ScriptClasses>(std::make_shared<HelperScriptClasses>());
        lua = world->createObject("Managers")->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        lua->InitStart({"lua"});
        lua->Require("TestMain");
    }
    // The registry entry and the path are undone before the base teardown, so that neither the
    // manager's pointer nor the temporary folder stays registered after the test.
    void TearDown() override {
        ManagerRegistry::Remove(LuaManager::kName);
        engine::Application::setStreamingAssetsPath(saved);
        TankUtilsTest::TearDown();
    }
    // Reads a Lua global, or any expression, by rewriting a small script that returns it. The
    // temporary stream closes at the end of its statement, so the text is on disk before it runs.
    // DoFile runs the new text each time, where Require would keep the first result.
    template <class T>
    T global(const std::string& name) {
        std::ofstream(scripts.path() / "lua" / "Eval.lua.bytes")
            << "function Eval() return " << name << " end";
        lua->DoFile("Eval");
        return lua->CallFunctionPRet<T>("Eval");
    }

    TempDir scripts;
    std::string saved;
    LuaManager* lua = nullptr;
};

TEST_F(TankUtilsScriptTest, ScriptsLoadFlagsPreloadAndFindTheGround) {
    ASSERT_NO_FATAL_FAILURE(loadFlags());
    lua->CallFunctionP("Flag", "uk");
    EXPECT_EQ(global<std::string>("FlagName"), "flags/gb");
    // An empty LuaValue reaches the script as nil and is treated like a missing country.
    lua->CallFunctionP("Flag", LuaValue());
    EXPECT_EQ(global<std::string>("FlagName"), "UI/UnKnow");

    loadWithConfig({{"client.preload.map", R"({"garage": ["a,b", "c"], "battle": []})"}});
    // The script joins the reports straight after the call, so both must have arrived by then: two
    // entries give 0.5 and 1.0.
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("PreloadGarage"), "0.5,1.0");

    world->createObject("ground")->AddComponent<engine::BoxCollider>();  // top face at y = 0.5
    EXPECT_NEAR(lua->CallFunctionPRet<double>("Ground", 0, 5), 0.501, 1e-4);
    EXPECT_NEAR(lua->CallFunctionPRet<double>("Ground", 40, 5), 5.0, 1e-6);
}

TEST_F(TankUtilsScriptTest, AScriptsBattleStartsOnlyWhenThePiecesHaveTimeAndItsShellComesFromThePool) {
    auto piece = [&](const std::string& no, int lefttime) {
        auto e = equip(no, 1);
        e->set_lefttime(lefttime);
        return e;
    };
    s().eqcHandle.eqcLogout();
    s().eqcHandle.eqcUpdate({piece("1001", -1), piece("2001", -1), piece("3001", -1)});
    lua->CallFunctionP("Battle");
    EXPECT_EQ(global<int>("Started"), 1);
    s().eqcHandle.eqcUpdate({piece("3001", static_cast<int>(nowSeconds() - 1))});
    lua->CallFunctionP("Battle");
    EXPECT_EQ(global<int>("Started"), 1);

    // The pool is reached through one shared instance, so it is created only if there is none yet.
    if (!ObjectCachePool::instance()) world->createObject("Pool")->AddComponent<ObjectCachePool>();
    auto* tag = world->createObject("fireTag");
    auto* shell = world->createObject("shell", nullptr, false);
    shell->AddComponent<ObjectCache>();
    // The "(Clone)" name shows that the script gets a copy, placed under the tag, and not the
    // template itself.
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Bullet", LuaValue(tag), LuaValue(shell)),
              "shell(Clone) under fireTag");
}

}  // namespace
}  // namespace game
