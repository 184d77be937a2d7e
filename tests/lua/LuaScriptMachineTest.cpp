/*
 * Follows the script machine through its whole life in one test: registration, calls over the
 * bridge, an event passed on to the scripts, and close. The fixture provides the machine as a
 * service, and ScriptBridge reports itself available only between registerManagers and close. The
 * steps depend on each other and must stay in this order.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineFixture.h"
#include "lua/LuaManager.h"
#include "lua/LuaScriptMachine.h"
#include "lua/ManagerRegistry.h"
#include "lua/SoundManager.h"

namespace game {
namespace {

// The script machine that the composition root registers, over the sample asset folder.
class ScriptMachineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        world->facility<Services>().provide<ScriptMachine>(machine);
    }
    // The managers leave the registry before the world is torn down, and the asset folder is
    // restored last for the tests that follow.
    void TearDown() override {
        ManagerRegistry::Remove(LuaManager::kName);
        ManagerRegistry::Remove(SoundManager::kName);
        EngineTest::TearDown();
        engine::Application::setStreamingAssetsPath(saved);
    }
    std::string saved;
    std::shared_ptr<LuaScriptMachine> machine = std::make_shared<LuaScriptMachine>(R"({"share": "x"})");
};

TEST_F(ScriptMachineTest, RegisteringStartsTheScriptsAndTheBridgeCallsThemUntilClose) {
    EXPECT_FALSE(ScriptBridge::available());
    engine::LogCapture log;
    machine->registerManagers();
    EXPECT_TRUE(log.contains("LuaEntry loaded"));
    EXPECT_TRUE(log.contains("GameSetting.Init"));
    EXPECT_EQ(log.count("LuaException"), 0u);
    EXPECT_NE(ManagerRegistry::Get<LuaManager>(LuaManager::kName), nullptr);
    EXPECT_NE(ManagerRegistry::Get<SoundManager>(SoundManager::kName), nullptr);
    EXPECT_TRUE(ScriptBridge::available());
    // The last argument is true while the expected answer is false, so the result shows what the
    // script said and not the value passed in.
    EXPECT_FALSE(ScriptBridge::callBool("GameSetting.IsUseKeyCodeMove", {}, true));

    // Events marked for the scripts reach "Messenger.Brocast".
    Messenger::Broadcast<int>("EVT_SAMPLE", 3, true);
    auto* lua = ManagerRegistry::Get<LuaManager>(LuaManager::kName);
    ASSERT_TRUE(lua);
    // One broadcast was made, so the script side must have counted exactly one.
    EXPECT_EQ(lua->CallFunctionPRet<int>("Messenger.ReceivedCount", "EVT_SAMPLE"), 1);
    machine->collectGarbage();
    machine->close();
    EXPECT_FALSE(ScriptBridge::available());
    // The same function answered before close; now the call reports failure.
    EXPECT_FALSE(ScriptBridge::call("GameSetting.IsUseKeyCodeMove"));
}

}  // namespace
}  // namespace game
