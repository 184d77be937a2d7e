/*
 * Runs the sample scripts on a LuaManager and checks that they load, answer the core and cope with
 * bad input. Each test starts the manager itself, since one of them must first register a locator
 * for the script bundle. Much of the evidence is in the captured log, so the capture is opened
 * before the scripts start.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "lua/LuaLoader.h"
#include "lua/LuaManager.h"
#include "protocol/account_items/user.h"
#include "resources/AssetBundleManager.h"
#include "resources/BundleLocator.h"
#include "support/TempDir.h"

namespace game {
namespace {

// The scripts of the sample asset folder, as the start-up runs them.
class SampleScripts : public EngineTest {
protected:
    // The asset folder is set before the manager is created, but nothing is started here.
    void SetUp() override {
        EngineTest::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        lua = engine::GameObject::Create("Managers")->AddComponent<LuaManager>();
    }
    // The world goes first and the folder is restored after it, so the manager never sees the old
    // path.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::setStreamingAssetsPath(saved);
    }
    std::string saved;
    LuaManager* lua = nullptr;
};

TEST_F(SampleScripts, EntryAndSettingsLoadAndAnswerTheCore) {
    engine::LogCapture log;
    lua->startWithAssetBundles(R"({"loginserver": "127.0.0.1:7000"})");
    EXPECT_TRUE(log.contains("LuaEntry loaded"));
    EXPECT_TRUE(log.contains("GameSetting.Init"));
    // callScript returns a list of values, here a single false.
    EXPECT_EQ(lua->callScript("GameSetting.IsUseKeyCodeMove", {}), ScriptValues{false});
    // If the check fails, the last log message is printed; the test for an empty log keeps back()
    // from being called without entries.
    EXPECT_EQ(log.count("LuaException"), 0u) << (log.entries().empty() ? "" : log.entries().back().message);
    EXPECT_FLOAT_EQ(lua->CallFunctionPRet<float>("GameSetting.GetLockRectValue"), 0.35f);
    EXPECT_TRUE(lua->CallFunctionPRetBool("LuaConfig.IsControl1AutoLock"));
    EXPECT_FLOAT_EQ(lua->CallFunctionPRet<float>("LuaConfig.GetConfigStatus", "tank_destroy_time"), 3.0f);
    EXPECT_FLOAT_EQ(lua->CallFunctionPRet<float>("GameSetting.GetAILockTargetToSafeTime", 10), 4.0f);

    lua->CallFunctionP("Messenger.Brocast", "EVT_TEST", 1);
    lua->CallFunctionP("DataAccessor.ParserData", R"({"item": {"1": {"name": "shell"}}})");
    lua->CallFunctionP("GameHelper.GameMenuWindow", true);
    lua->CallFunctionP("LuaEntry.Login", "42", "dev", "key", "", "");
    auto user = std::make_shared<protocol::User>();
    user->set_id(42);
    user->set_lv(3);
    // The script receives the record itself. The log line with 42 and lv 3 shows that it read both
    // fields.
    lua->CallFunctionP("LuaUser.UpdateUser", LuaValue(user));
    EXPECT_TRUE(log.contains("LuaUser.UpdateUser(42, lv 3)"));
    lua->CallFunctionP("Network.OnSocket", 101, "");  // a socket event no script listens to
    EXPECT_TRUE(log.contains("Network.OnSocket 101"));
    // The script reports broken JSON in a message of its own. No exception leaves it, so the
    // LuaException count stays at 0.
    lua->CallFunctionP("DataAccessor.ParserData", "{broken");
    EXPECT_TRUE(log.contains("DataAccessor.ParserData:"));
    EXPECT_EQ(log.count("LuaException"), 0u);
    // The path names something that is not a function, so the caller gets 0 and a log entry
    // instead of an error.
    EXPECT_EQ(lua->CallFunctionPRet<int>("Messenger.received.EVT_TEST"), 0);  // not a function: logged
    EXPECT_TRUE(log.contains("function not found: Messenger.received.EVT_TEST"));
}

// The loader names where each bundle lies; a script bundle it locates is read from that file.
struct OneBundleLocator : BundleLocator {
    std::string path;
    // Only the bundle named lua gets a path.
    std::string loaderGetBundleURL(const std::string& name) override { return name == "lua" ? path : ""; }
};

TEST_F(SampleScripts, AScriptBundleTheLoaderLocatesIsReadFromItsFile) {
    TempDir dir;
    OneBundleLocator locator;
    locator.path = (dir.path() / "lua.pkg").string();
    // The bundle holds a LuaEntry of its own that logs a different line. Seeing that line without
    // "LuaEntry loaded" tells which of the two was read.
    engine::AssetBundle::Write(
        locator.path,
        {"lua", "", {}, {{"LuaEntry.lua.bytes", "Ostrevel.Util.Log('entry of the bundle file')"}}});
    world->facility<AssetBundleManager>().registerLoader = &locator;
    engine::LogCapture log;
    lua->startWithAssetBundles({"lua"}, "{}");
    EXPECT_TRUE(log.contains("entry of the bundle file"));
    EXPECT_FALSE(log.contains("LuaEntry loaded")) << "the shipped folder of that name is not read";
    // The manager holds a plain pointer to a local object, and the world lives on until TearDown,
    // so the pointer is cleared before the locator goes away.
    world->facility<AssetBundleManager>().registerLoader = nullptr;
}

TEST_F(SampleScripts, TheBattleItemChoiceAnswersDotAndMethodCalls) {
    engine::LogCapture log;
    lua->startWithAssetBundles(R"({"loginserver": "127.0.0.1:7000"})");
    // Groups are separated by semicolons, and each has a name, a colon and a list with commas.
    // Here common_item holds s1, s2 and s3, and weapon_item holds w1.
    lua->CallFunctionP("ItemCaster.itmParserTakeItemConfig", "common_item:s1,s2,s3;weapon_item:w1", false);
    EXPECT_TRUE(lua->CallFunctionPRetBool("ItemCaster.itmIsTokenFightItem", "s2"));
    EXPECT_FALSE(lua->CallFunctionPRetBool("GameHelper.itmCanTakeFightItem", "w1"));
    // "Module:method" passes the module first.
    EXPECT_TRUE(lua->CallFunctionPRetBool("ItemCaster:itmIsFightItemTypeMax", true));
    EXPECT_TRUE(lua->CallFunctionPRet<bool>("ItemCaster:itmIsFightItemTypeMax", false));
    // The second configuration replaces the first. With s1 as the only item, the question that was
    // just answered with true now gives false.
    lua->CallFunctionP("ItemCaster.itmParserTakeItemConfig", "common_item:s1", false);
    EXPECT_FALSE(lua->CallFunctionPRet<bool>("ItemCaster:itmIsFightItemTypeMax", false));
    EXPECT_FALSE(lua->CallFunctionPRet<bool>("SysNoviceTask.gettaskstate"));
    EXPECT_EQ(log.count("LuaException"), 0u) << (log.entries().empty() ? "" : log.entries().back().message);
    // A missing function would also yield false, so this check shows that the false answers above
    // came from functions that exist.
    EXPECT_EQ(log.count("function not found"), 0u);
}

}  // namespace
}  // namespace game
