#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string samplePlay(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/assets/sample/play/" + name;
}

std::string playCommand(const TempDir& home, const DevServerProcess& server, const std::string& file) {
    return "cd '" + home.str() + "' && " +
           gameCommand(home, server, TANKCLIENT_PATH, "--play '" + samplePlay(file) + "'");
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void expectPng(const TempDir& home, const std::string& file, const std::string& output) {
    const std::string png = home.read(file);
    ASSERT_GT(png.size(), 1000u) << output;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// The player's play file against the room-bot B's "bekill-bot.json" in a room of two, and what both
// printed and the server logged.
struct BotFight {
    TempDir clientHome, botHome;
    CommandRun client, bot;
    std::string serverLog;
};
void fightTheBot(const std::string& file, BotFight& fight) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "45", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    std::thread player([&] { fight.client = runCommand(playCommand(fight.clientHome, server, file)); });
    std::thread partner([&] {
        fight.bot = runCommand(gameCommand(fight.botHome, server, ROOMBOT_PATH,
                                           "--name B --script '" + samplePlay("bekill-bot.json") + "'"));
    });
    player.join();
    partner.join();
    fight.serverLog = server.output();
    EXPECT_EQ(fight.client.exitCode, 0) << fight.client.output;
    EXPECT_TRUE(has(fight.client.output, "tankclient: play passed")) << fight.client.output;
}

// The room-bot B kills the player; the killed window names B, counts down from the room's respawn time
// and shows the price; one click on revive (of two) sends one revive, which the server takes off the
// player's crystals before the respawn time, and the tank is born again. The pause window's exit then
// leaves the room (1305) for the garage.
TEST(EndOfBattleRun, TheKilledWindowRevivesForItsPriceInCrystals) {
    BotFight fight;
    fightTheBot("bekill.json", fight);
    const TempDir& clientHome = fight.clientHome;
    const CommandRun &client = fight.client, &bot = fight.bot;
    EXPECT_EQ(bot.exitCode, 0) << bot.output;
    expectPng(clientHome, "bekill.png", client.output);
    expectPng(clientHome, "pause.png", client.output);
    // The killer shown is the bot, by its server name.
    std::smatch id;
    ASSERT_TRUE(std::regex_search(bot.output, id, std::regex("\\(id ([0-9]+),"))) << bot.output;
    EXPECT_TRUE(has(client.output, "text=Guest" + id[1].str() + " ")) << client.output;
    EXPECT_EQ(count(client.output, "actionId = MSG_ROOM_REBORN,"), 1u) << client.output;
    const std::string& log = fight.serverLog;
    EXPECT_EQ(count(log, "paid 50 crystals"), 1u) << log;
    EXPECT_TRUE(has(log, "MSG_ROOM_OUT (1305)")) << log;
}

// The battle screen as the player meets it while the room-bot B shoots: the default controls show the fire
// button, and the scheme switch turns to the normal ones (which drive the pick-up road); the stealth
// pick-up's notice reads "Stealth+1", the hit arrow shows, the board button opens the score board with
// both sides and its close button hides it. B's kill wins the room for its side: the loss notice and the
// result page follow, and the result's exit leads to the garage. The server counts the one pick-up.
TEST(EndOfBattleRun, TheBattleScreensNoticeArrowAndBoardShowInABattle) {
    BotFight fight;
    fightTheBot("battle-board.json", fight);
    for (const char* shot : {"battle-simple.png", "battle-notice.png", "battle-arrow.png", "battle-board.png",
                             "battle-defeat.png", "battle-result.png"})
        expectPng(fight.clientHome, shot, fight.client.output);
    const std::string& log = fight.serverLog;
    EXPECT_EQ(count(log, "(4003) taken by tank"), 1u) << log;
}

// A play file of one player against the computer tanks of a dev server started with `options`, run
// to its end; the server's log once it has.
struct AloneRun {
    TempDir home;
    CommandRun run;
    std::string serverLog;
};
void playAlone(const std::vector<std::string>& options, const std::string& file, AloneRun& alone) {
    DevServerProcess server(DEVSERVER_PATH, options);
    ASSERT_TRUE(server.started()) << server.output();
    alone.run = runCommand(playCommand(alone.home, server, file));
    alone.serverLog = server.output();
    EXPECT_EQ(alone.run.exitCode, 0) << alone.run.output;
    EXPECT_TRUE(has(alone.run.output, "tankclient: play passed")) << alone.run.output;
}

// The boss room against one weak robot (one hit kills it), as a player meets it: a shot at the boss
// puts the damage rows up in order, the boss's spell shows the hit arrow, ten kills of the robot (each
// back at its respawn time) show the ten-kill notice, and the board opens. The server
// sends the damage dealt after each charged shot.
TEST(EndOfBattleRun, ABossRoomRanksTheDamageAndTenKillsShowTheStreakNotice) {
    AloneRun alone;
    playAlone({"--room-size", "1", "--room-bots", "1", "--robot-health", "1", "--room-seconds", "200",
               "--new-guide", "1"},
              "bossfight.json", alone);
    for (const char* shot : {"boss-arrow.png", "boss-tenkill.png", "boss-board.png"})
        expectPng(alone.home, shot, alone.run.output);
    EXPECT_TRUE(has(alone.serverLog, "spell sk1 of -100 cast at 2 tanks")) << alone.serverLog;
}

// The seconds from each kill of `id` the play printed to that tank's next birth.
std::vector<double> deadTimes(const std::string& output, const std::string& id) {
    const std::regex event(R"(\[([0-9.]+)\] (kill killer=\d+ killed=|born id=))" + id + R"(\b)");
    std::vector<double> times;
    double killedAt = -1;
    for (std::sregex_iterator it(output.begin(), output.end(), event), end; it != end; ++it) {
        const double at = std::stod((*it)[1]);
        if ((*it)[2].str()[0] == 'k') {
            killedAt = at;
        } else if (killedAt >= 0) {
            times.push_back(at - killedAt);
            killedAt = -1;
        }
    }
    return times;
}

// A free-for-all against one computer tank, as a player meets it: the computer tank's plate falls with
// its health and, while the camera turns its back to it, stands on the bottom edge with the down arrow;
// killed, the computer tank comes back at the room's respawn time (5 s) and so does the player, killed by
// it, with no revive asked or paid, and the computer tank is there to fight until the end.
TEST(EndOfBattleRun, AFreeForAllAgainstAComputerTankKeepsAnEnemyToTheEnd) {
    AloneRun alone;
    playAlone({"--new-guide", "1", "--room-size", "1", "--room-bots", "1", "--robot-health", "600",
               "--room-seconds", "100"},
              "ffa-robot.json", alone);
    const std::string& output = alone.run.output;
    for (const char* shot : {"ffa-robot-plate.png", "ffa-robot-behind.png", "ffa-robot-kill.png",
                             "ffa-robot-killed.png", "ffa-robot-back.png"})
        expectPng(alone.home, shot, output);
    std::smatch self, robot;
    ASSERT_TRUE(std::regex_search(output, self, std::regex(R"(as guest\d+ \(id (\d+),)"))) << output;
    ASSERT_TRUE(std::regex_search(output, robot, std::regex(R"(kill killer=(\d+) killed=)" + self[1].str())))
        << output;
    for (const std::string& id : {self[1].str(), robot[1].str()}) {
        const std::vector<double> dead = deadTimes(output, id);
        ASSERT_FALSE(dead.empty()) << id << "\n" << output;
        // The respawn time, and what a loaded machine adds to pass the news on.
        for (const double seconds : dead) EXPECT_LE(seconds, 7.5) << id << "\n" << output;
    }
    EXPECT_EQ(count(output, "actionId = MSG_ROOM_REBORN,"), 0u) << output;
    EXPECT_EQ(count(alone.serverLog, "revive of "), 0u) << alone.serverLog;
}

// A new guest's quest and achievement windows offer nothing to claim; after a won battle against a
// computer tank the quest window lists the won battle's quest first with its claim button and the
// battles and kills counted; one claim (of two clicks) is paid once and the row moves to the end as
// claimed. The achievement window then shows the first victory to claim and the star total; its claim
// puts the ten victories in its place with the one win counted and the first star lit.
TEST(EndOfBattleRun, TheQuestWindowClaimsAFinishedQuestOnce) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1", "--room-size", "1", "--room-bots", "1",
                                             "--robot-health", "1", "--room-seconds", "10"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(playCommand(home, server, "quests.json"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play passed")) << run.output;
    expectPng(home, "quests.png", run.output);
    expectPng(home, "achievements.png", run.output);
    expectPng(home, "achievements-next.png", run.output);
    EXPECT_EQ(count(run.output, "actionId = MSG_QUEST_GET_REWARD,"), 2u) << run.output;
    const std::string& log = server.output();
    EXPECT_EQ(count(log, "MSG_QUEST_GET_REWARD (1100)"), 2u) << log;
}

}  // namespace
