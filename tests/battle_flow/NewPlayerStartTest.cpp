/*
 * Checks who is sent into the tutorial battle on entering the game, with the sample Lua scripts
 * making the decision. Script calls pass through a fake that records them and can replace one
 * answer, then go on to the real Lua machine. When startFirstBattleIfNew decides to start, it
 * calls back into the test, which sends the match request offline; GameRoom then holds the room.
 * The room, the player and the tutorial flag are shared objects, so they are put back between
 * cases.
 */
#include <optional>

#include "LocalRoomFixture.h"
#include "core/TurManger.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "lua/LuaManager.h"
#include "protocol/team/team_lifecycle.h"
#include "startup/NewPlayerStart.h"
#include "support/FakeServices.h"

namespace game {
namespace {

// The enter-game entry with the sample scripts: the novice-task module decides by the user's `guide`.
class NewPlayerStartTest : public LocalRoomTest {
protected:
    void SetUp() override {
        LocalRoomTest::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        lua = engine::GameObject::Create("Managers")->AddComponent<LuaManager>();
        lua->startWithAssetBundles("{}");
        scripts = std::make_shared<fakes::Scripts>();
        // Forwards to the sample scripts, except that `otherTask` makes the current task 9 in
        // place of the scripts' own answer.
        scripts->answer = [this](std::string_view function, const ScriptValues& args) {
            calls.emplace_back(function);
            if (function == "SysNoviceTask.getCurTaskID" && otherTask) return ScriptValues{std::string("9")};
            return lua->callScript(function, args);
        };
        services().provide<ScriptMachine>(scripts);
        OfflinePackage::onInitModules();
        TurManger::instance().battleTur = false;
    }
    void TearDown() override {
        TurManger::instance().battleTur = false;
        LocalRoomTest::TearDown();
        engine::Application::setStreamingAssetsPath(saved);
    }
    // Starts the first battle as the team service would: offline, the match request answered locally.
    bool enter() {
        // The callback notes the room id while the start is under way, since the id is cleared
        // again by the time the call returns.
        return startFirstBattleIfNew([this] {
            roomDuringStart = OfflinePackage::enterLocalRoomId;
            net->userOfflineSend = true;
            send(C::MSG_ROOM_TEAM_MATE, std::make_shared<protocol::MateTeamRequest>());
        });
    }
    std::string saved;
    LuaManager* lua = nullptr;
    std::shared_ptr<fakes::Scripts> scripts;
    std::vector<std::string> calls;
    // Unset means that the callback never ran, which differs from a callback that found an empty
    // room id.
    std::optional<std::string> roomDuringStart;
    bool otherTask = false;
};

TEST_F(NewPlayerStartTest, OnlyAPlayerWhoseGuideIsZeroStartsTheTutorialRoom) {
    const struct {
        std::optional<int> guide;
        bool starts;
    } cases[] = {{0, true}, {std::nullopt, false}, {1, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide ? std::to_string(*c.guide) : "unset");
        // A copy of the current user, so a guide left set by an earlier case would be carried
        // over; the end of the loop removes it.
        auto user = std::make_shared<protocol::User>(*Player::instance().user);
        if (c.guide) user->set_guide(*c.guide);
        Player::instance().user = user;
        roomDuringStart.reset();
        calls.clear();
        net->userOfflineSend = false;
        engine::LogCapture log;
        EXPECT_EQ(enter(), c.starts);
        // The script module is loaded before it is asked anything, also for players who do not
        // start.
        EXPECT_EQ(calls.front(), "require");
        EXPECT_EQ(TurManger::instance().battleTur, c.starts);
        EXPECT_TRUE(OfflinePackage::enterLocalRoomId.empty());
        EXPECT_EQ(log.count("LuaException"), 0u);
        if (!c.starts) {
            EXPECT_FALSE(roomDuringStart);
            EXPECT_EQ(GameRoom::instance().roombase, nullptr);
            continue;
        }
        EXPECT_EQ(roomDuringStart, "training");
        EXPECT_TRUE(log.contains("OfflinePackage.enterTutorialScene = training"));
        EXPECT_TRUE(GameRoom::instance().isTutorialBattle);
        ASSERT_NE(GameRoom::instance().roombase, nullptr);
        GameRoom::instance().onFini();
        // The finished room is dropped in the update after onFini; without it the next case would
        // not find `roombase` null.
        GameRoom::instance().onUpdate();
        TurManger::instance().battleTur = false;
        // The first case sets the guide to 0. Unless it is marked unset here, the second case
        // would copy that 0 and no longer test an unset guide.
        Player::instance().user->set_guideSpecified(false);
    }
}

TEST_F(NewPlayerStartTest, WithoutScriptsOrWithAnotherTaskThePlayerGoesToTheGarage) {
    // Guide 0 would start the battle by itself, so the refusal below comes from the other task.
    Player::instance().user->set_guide(0);
    otherTask = true;
    EXPECT_FALSE(enter()) << "the open task is not the configured first battle";
    scripts->isRunning = false;
    EXPECT_FALSE(enter());
    EXPECT_FALSE(roomDuringStart);
    EXPECT_FALSE(TurManger::instance().battleTur);
}

}  // namespace
}  // namespace game
