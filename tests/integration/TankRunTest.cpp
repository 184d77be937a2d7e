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

std::string samplePlay(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/assets/sample/play/" + name;
}

std::string playCommand(const TempDir& home, const DevServerProcess& server, const std::string& file) {
    return gameCommand(home, server, TANKCLIENT_PATH, "--play '" + samplePlay(file) + "'");
}

// After the login the garage's loading ends in the frame's ready hook: the display tank "GarageTank"
// wears the worn set (chassis 1001, turret 2001, coating 3001) and the garage screen is asked for once.
TEST(TankRun, TheGarageShowsTheWornTankAfterTheLogin) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(playCommand(home, server, "garage.json"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play passed")) << run.output;
    // The sample assets have no garage screen: each request for it ends in one failed load.
    const std::string asked = "load window failure Prefab/UI/Panel/GaragePanel";
    EXPECT_TRUE(has(run.output, asked)) << run.output;
    EXPECT_EQ(run.output.find(asked), run.output.rfind(asked)) << run.output;
}

// The client and a room-bot B fight in one team-fight room (the sample play files of both sides): B's
// tank follows B's three moves to where the room accepted them; thirteen hits kill it (grey, "dead", the
// destroy effect, its models gone three seconds later); B's rebirth rebuilds it where the room put it;
// after the room's end no tank model is left, and back in the garage the registry holds only the garage
// tank.
TEST(TankRun, ARemoteTankMovesDiesIsRebornAndGoesWithTheBattle) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "20", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir clientHome, botHome;
    CommandRun client, bot;
    std::thread player([&] { client = runCommand(playCommand(clientHome, server, "tanks.json")); });
    std::thread partner([&] {
        bot = runCommand(gameCommand(botHome, server, ROOMBOT_PATH,
                                     "--name B --script '" + samplePlay("tanks-bot.json") + "'"));
    });
    player.join();
    partner.join();
    EXPECT_EQ(client.exitCode, 0) << client.output;
    EXPECT_EQ(bot.exitCode, 0) << bot.output;
    EXPECT_TRUE(has(client.output, "tankclient: play passed")) << client.output;
    EXPECT_TRUE(has(bot.output, "room-bot B: passed")) << bot.output;
    EXPECT_TRUE(has(client.output, "tankclient: frame gf_garage")) << client.output;
}

}  // namespace
