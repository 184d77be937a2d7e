#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <string>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A new guest's first hour by the player's own input: the tutorial finished by the stick, aim and FIRE;
// the garage's Equipment with its Refit (and back, with its menus and drivers), Settings, Upgrade and
// Quests; a battle that the lone leader starts with one click from the lobby; the result window's two
// pages; the battle counted in the garage's quests. The server has queued the team, ended the room and
// counted the battle.
TEST(FirstHourRun, ANewGuestGoesFromTheTutorialThroughTheGarageAndABattleToAClaimByClicksAlone) {
    TempDir state, home;
    DevServerProcess server(DEVSERVER_PATH,
                            {"--room-size", "1", "--room-seconds", "8", "--state", state.str()});
    ASSERT_TRUE(server.started()) << server.output();
    // The run's screenshots go to the client's own folder.
    const CommandRun run = runCommand(
        "cd '" + home.str() + "' && " +
        gameCommand(home, server, TANKCLIENT_PATH,
                    "--play '" + std::string(GAME_SOURCE_DIR) + "/assets/sample/play/first-hour.json'"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play passed")) << run.output;
    for (const char* window : {"DeviceWindow", "DeviceWindowOther", "SetWindow", "LevelUpWindow",
                               "QuestMaxWindow", "FormTeamWindow", "FightingResultWindow"})
        EXPECT_TRUE(has(run.output, std::string("window name=") + window)) << window;
    for (const char* shot :
         {"first-hour-drive.png", "first-hour-garage-back.png", "first-hour-settings.png",
          "first-hour-upgrade.png", "first-hour-quests.png", "first-hour-lobby.png", "first-hour-record.png"})
        EXPECT_TRUE(std::filesystem::exists(home.path() / shot)) << shot;

    const std::string log = server.output();
    EXPECT_TRUE(has(log, "queued by its leader 100001")) << log;
    EXPECT_TRUE(has(log, "over: ")) << log;
    // The one battle counts in the daily battles quest (1 of 3, nothing to claim yet); the crystals are
    // the 500 a guest starts with.
    const auto accounts = boost::json::parse(state.read("accounts.json"));
    const auto& inventory = accounts.at("accounts").as_array().at(0).at("inventory").as_object();
    EXPECT_EQ(inventory.at("crystal").to_number<long long>(), 500) << state.read("accounts.json");
    EXPECT_TRUE(has(std::string(inventory.at("quest").at("schedule").as_string()), "\"q_daily_fight\":1"))
        << state.read("accounts.json");
    EXPECT_EQ(std::string(inventory.at("quest").at("completed").as_string()), "[]");
}

}  // namespace
