/*
 * Composes the service container with and without a set of subsystems, and reads the outcome from
 * the captured log, the list of absent names, and the scene and frame that the start-up scene
 * leads to. The fixture's SetUp has already composed the same container with its own fakes, so a
 * call here composes it a second time. A log capture sees only what is written after it is
 * created, so its place relative to composeServices decides what a test counts. The last test
 * builds an empty container of its own.
 */
#include "startup/CompositionRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/tanks/buffs/BuffSlots.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/ClientConfig.h"
#include "core/ScriptBridge.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "net/PlayerModules.h"
#include "startup/GameManagerFixture.h"
#include "support/FakeRoomTeamServices.h"

namespace game {
namespace {

using CompositionRootTest = GameManagerTest;

// Module services that hold nothing, counted as present.
struct EmptyPlayerModules : PlayerModulesFactory {
    std::unique_ptr<PlayerModules> create() override { return std::make_unique<PlayerModules>(); }
};

// Every subsystem that the client does not hold yet, stood in by a fake that counts as present.
// The battle screen's buff slots as a present subsystem that shows nothing.
struct NoBuffSlots : BuffSlots {
    // The Finished callback is dropped without being called, so nothing may wait for it.
    void bufRefresh(engine::GameObject&, const BuffData&, Finished) override {}
    void bufCDUpdate(engine::GameObject&, const BuffData&) override {}
};

// Designated initializers must follow the member order of SubsystemServices. The bundles and
// loginHost members stay null, and the test using this set still expects no service to be reported
// absent.
SubsystemServices everySubsystem() {
    return {.network = std::make_shared<fakes::Network>(),
            .session = std::make_shared<fakes::Session>(),
            .social = std::make_shared<fakes::Social>(),
            .ads = std::make_shared<fakes::Ads>(),
            .activities = std::make_shared<fakes::Activities>(),
            .helpers = std::make_shared<fakes::Helpers>(),
            .ui = std::make_shared<fakes::Ui>(),
            .resources = std::make_shared<fakes::Resources>(),
            .bundles = nullptr,
            .battle = std::make_shared<fakes::Battle>(),
            .cameraPatrol = std::make_shared<fakes::CameraPatrol>(),
            .scripts = std::make_shared<fakes::Scripts>(),
            .localRoom = std::make_shared<fakes::LocalRoom>(),
            .playerModules = std::make_shared<EmptyPlayerModules>(),
            .loginHost = nullptr,
            .roomInventory = std::make_shared<fakes::RoomInventoryFake>(),
            .roomChat = std::make_shared<fakes::RoomChatFake>(),
            .roomSocial = std::make_shared<fakes::RoomSocialFake>(),
            .roomEntities = std::make_shared<fakes::RoomEntitiesFake>(),
            .roomBattle = std::make_shared<fakes::RoomBattleFake>(),
            .roomScreens = std::make_shared<fakes::RoomScreensFake>(),

            .timeNotices = std::make_shared<fakes::TimeNotices>(),
            .playerValues = std::make_shared<fakes::PlayerValues>(),
            .battleEntities = std::make_shared<fakes::BattleEntitiesFake>(),
            .buffSlots = std::make_shared<NoBuffSlots>()};
}

// The text up to the colon is common to a report with names and one saying none, so both tests
// expect exactly 1.
std::size_t absentLines(const engine::LogCapture& log) {
    return log.count("services absent:");
}

TEST_F(CompositionRootTest, AStartWithoutSubsystemsNamesEveryAbsentServiceInOneLine) {
    engine::LogCapture log;
    composeServices(services());
    EXPECT_EQ(absentLines(log), 1u);
    EXPECT_TRUE(log.contains("services absent: ads"));
    // Together with the line above, this pins ads as the head of the list with no comma and
    // further name after it.
    EXPECT_FALSE(log.contains("services absent: ads,"));
}

TEST_F(CompositionRootTest, AStartWithEverySubsystemPresentReachesLoginAndReportsNoneAbsent) {
    engine::LogCapture log;
    composeServices(services(), everySubsystem());
    EXPECT_EQ(absentLines(log), 1u);
    EXPECT_TRUE(log.contains("services absent: none"));
    EXPECT_TRUE(services().absentNames().empty());

    engine::SceneManager::LoadScene(ClientConfig::LEVEL_KEY_STARTUP);
    // The frames run here carry the game through the start-up scene, so the scene checked below is
    // already the login level.
    run(0.2);
    ASSERT_NE(GameManager::instance, nullptr);
    // The entity registry lives on the persistent root beside the game manager.
    ASSERT_NE(EntityManager::instance(), nullptr);
    EXPECT_EQ(EntityManager::instance()->gameObject(), GameManager::instance->gameObject());
    EXPECT_EQ(services().get<GameFlow>().currentFrameName(), ClientConfig::GF_LOGIN);
    EXPECT_EQ(engine::SceneManager::loadedSceneName(), ClientConfig::LEVEL_KEY_LOGIN);
}

TEST_F(CompositionRootTest, TheDefaultStartRunsTheSampleEntryScripts) {
    composeServices(services());
    // Created after composeServices, so only lines from the scene load are counted.
    engine::LogCapture log;
    engine::SceneManager::LoadScene(ClientConfig::LEVEL_KEY_STARTUP);
    run(0.2);
    EXPECT_TRUE(log.contains("LuaEntry loaded"));
    EXPECT_TRUE(log.contains("GameSetting.Init"));
    EXPECT_EQ(log.count("LuaException"), 0u);
    EXPECT_TRUE(ScriptBridge::available());
}

TEST_F(CompositionRootTest, AServiceNobodyProvidedIsAnErrorNotASilentFallback) {
    // This container skips composeServices, so no service has been provided to it.
    Services empty(*world);
    EXPECT_THROW(empty.get<NetworkService>(), InvalidOperationError);
    // A null service is refused at registration, with a different error from the one a missing
    // service gives on lookup.
    EXPECT_THROW(empty.provide<NetworkService>(nullptr), ArgumentError);
}

}  // namespace
}  // namespace game
