#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>
#include <string>
#include <thread>

#include "PlayPair.h"

namespace {

// The room-bot logs in first, so that it holds the server's first account and the play file can name
// its item record in a forged use.
bool waitForEnterGame(DevServerProcess& server) {
    for (int i = 0; i < 300; ++i) {
        if (server.output().find("enter game ") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The player takes the item s4002 (a "fly" drop, 4002) into a team fight against a room-bot that drives
// up to it, and plays it from the battle screen's widgets: the first press of item slot 0 enters the
// drop mode, the press with the bot locked drops the item on it once (the server counts it used), the
// presses inside the cooldown send nothing, and a use naming the bot's own record of 4002 is refused
// without a count changing. A drag of the stick moves the tank, and the bot sees it where it stopped.
// The player then shoots the bot, and the kill shows in the kill feed.
TEST(BattleHudRun, TheItemSlotsStickAndKillFeedPlayAgainstTheRoomServer) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "75", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir clientHome, botHome;
    clientHome.write("data/tankclient/prefs.json", R"({"conf_fight_items_key": "common_item:s4002"})");
    CommandRun client, bot;
    std::thread partner([&] {
        bot = runCommand(gameCommand(botHome, server, ROOMBOT_PATH,
                                     std::string("--name P --script '") + GAME_SOURCE_DIR +
                                         "/tests/integration/room-bot/scripts/hud-partner.json'"));
    });
    const bool botEntered = waitForEnterGame(server);
    std::thread player([&] {
        client = runCommand("cd '" + clientHome.str() + "' && " +
                            gameCommand(clientHome, server, TANKCLIENT_PATH,
                                        "--play '" + samplePlay("battle-hud.json") + "'"));
    });
    player.join();
    partner.join();
    ASSERT_TRUE(botEntered) << server.output();
    EXPECT_EQ(client.exitCode, 0) << client.output;
    EXPECT_NE(client.output.find("tankclient: play passed"), std::string::npos) << client.output;
    EXPECT_EQ(bot.exitCode, 0) << bot.output;
    const std::string log = server.output();
    EXPECT_EQ(count(log, "item 4002 ("), 1u) << log;
    EXPECT_EQ(count(log, ", 3 left"), 1u) << log;  // 4 at the start
    // The forged use named the bot's record of 4002: the same place in the bot's account as the
    // player's own record in the player's.
    std::smatch own;
    ASSERT_TRUE(std::regex_search(log, own, std::regex(R"(item 4002 \((\d+)\) used by 100002 )"))) << log;
    const std::string botsRecord = std::to_string(std::stoll(own[1]) - 1000);
    EXPECT_NE(log.find("item '" + botsRecord + "', which the sender does not have of 100002 refused"),
              std::string::npos)
        << log;

    // The client's last two held places are the own tank before and after the drag (the first is the
    // item slot's); the bot's last relayed move of the player is where it saw the tank stop.
    const std::vector<HeldPose> held = heldPoses(client.output);
    ASSERT_GE(held.size(), 2u) << client.output;
    const HeldPose& before = held[held.size() - 2];
    const HeldPose& after = held.back();
    EXPECT_GE(std::hypot(after.x - before.x, after.z - before.z), 0.5) << client.output;
    const std::regex relayed("message cmd=MSG_ROOM_MOVE_BROADCAST id=" + playerIdOf(client.output) +
                             R"( x=(\S+) z=(\S+))");
    std::smatch last;
    for (std::sregex_iterator it(bot.output.begin(), bot.output.end(), relayed), end; it != end; ++it)
        last = *it;
    ASSERT_FALSE(last.empty()) << bot.output;
    EXPECT_NEAR(std::stod(last[1]), after.x, 0.01) << bot.output;
    EXPECT_NEAR(std::stod(last[2]), after.z, 0.01) << bot.output;
    for (const char* shot : {"battle-hud.png", "battle-hud-used.png", "battle-hud-kill.png"})
        EXPECT_GT(clientHome.read(shot).size(), 1000u) << shot;
}

}  // namespace
