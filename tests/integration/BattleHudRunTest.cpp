#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The player takes the item s4002 (a "fly" drop, 4002) into a team fight against a room-bot that drives
// up to it, and plays it from the battle screen's widgets: the first press of item slot 0 enters the
// drop mode, the press with the bot locked drops the item on it once (the server counts it used), the
// presses inside the cooldown send nothing, and a drag of the stick moves the tank.
TEST(BattleHudRun, AnItemSlotUsesItsItemOnceInItsCooldownAndTheStickDrives) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "40", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir clientHome, botHome;
    clientHome.write("data/tankclient/prefs.json", R"({"conf_fight_items_key": "common_item:s4002"})");
    CommandRun client, bot;
    std::thread player([&] {
        client = runCommand(
            "cd '" + clientHome.str() + "' && " +
            gameCommand(clientHome, server, TANKCLIENT_PATH,
                        "--play '" + std::string(GAME_SOURCE_DIR) + "/assets/sample/play/battle-hud.json'"));
    });
    std::thread partner([&] {
        bot = runCommand(gameCommand(botHome, server, ROOMBOT_PATH,
                                     std::string("--name P --script '") + GAME_SOURCE_DIR +
                                         "/tests/integration/room-bot/scripts/hud-partner.json'"));
    });
    player.join();
    partner.join();
    EXPECT_EQ(client.exitCode, 0) << client.output;
    EXPECT_NE(client.output.find("tankclient: play passed"), std::string::npos) << client.output;
    const std::string log = server.output();
    EXPECT_EQ(count(log, "item 4002 ("), 1u) << log;
    EXPECT_NE(log.find(", 3 left"), std::string::npos) << log;  // 4 at the start
    for (const char* shot : {"battle-hud.png", "battle-hud-used.png"})
        EXPECT_GT(clientHome.read(shot).size(), 1000u) << shot;
}

}  // namespace
