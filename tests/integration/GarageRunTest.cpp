#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The garage panel against the dev server: it comes up over the garage with the server's balances and
// closes the loading screen, its fight button asks for the mode window, and after a battle against the
// room-bot an exit that leaves the team brings the garage back, which leaves the team once; the share
// window there shows the garage's picture.
TEST(GarageRun, TheGarageComesUpWithTheServersBalancesAndLeavesTheTeamAfterABattle) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "8", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir clientHome, botHome;
    CommandRun client, bot;
    const std::string file = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/garage-panel.json";
    std::thread player([&] {
        client = runCommand("cd '" + clientHome.str() + "' && " +
                            gameCommand(clientHome, server, TANKCLIENT_PATH, "--play '" + file + "'"));
    });
    std::thread partner([&] {
        bot = runCommand(gameCommand(botHome, server, ROOMBOT_PATH,
                                     std::string("--name P --script '") + GAME_SOURCE_DIR +
                                         "/tests/integration/room-bot/scripts/partner.json'"));
    });
    player.join();
    partner.join();
    EXPECT_EQ(client.exitCode, 0) << client.output;
    EXPECT_TRUE(has(client.output, "tankclient: play passed")) << client.output;
    EXPECT_FALSE(has(client.output, "garage panel failed to load")) << client.output;
    // From the fight button's click to the team step two seconds after the mode window opened, nothing is
    // sent.
    const auto click = client.output.find("step 7: touch");
    const auto team = client.output.find("step 10: team");
    ASSERT_TRUE(click != std::string::npos && team != std::string::npos) << client.output;
    EXPECT_FALSE(has(client.output.substr(click, team - click), "<---"))
        << client.output.substr(click, team - click);
    const std::string png = clientHome.read("garage-panel.png");
    ASSERT_GT(png.size(), 1000u) << client.output;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // Back in the garage, the share window's preview is the garage camera's picture.
    EXPECT_TRUE(has(client.output, " sprite=share_picture_")) << client.output;
    EXPECT_GT(clientHome.read("share.png").size(), 1000u);
    // One leave, and the team is gone on the server.
    const std::string log = server.output();
    EXPECT_EQ(count(log, "MSG_ROOM_TEAM_OUT (1319)"), 1u) << log;
    EXPECT_TRUE(has(log, " ends")) << log;
}

}  // namespace
