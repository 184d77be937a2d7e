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
// wears the worn set (chassis 1001, turret 2001, coating 3001) and the garage screen is shown once.
TEST(TankRun, TheGarageShowsTheWornTankAfterTheLogin) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(playCommand(home, server, "garage.json"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play passed")) << run.output;
    // The garage screen comes up once.
    const std::string shown = "tankclient: panel GaragePanel";
    EXPECT_TRUE(has(run.output, shown)) << run.output;
    EXPECT_EQ(run.output.find(shown), run.output.rfind(shown)) << run.output;
}

// The client and a room-bot B, each playing its sample play file in one team-fight room. B moves only
// once its client counts the room as started, five seconds after the start flag: the client's first wait
// for B's moves allows for that hold. The tank runs take thirteen hits a fire interval apart, a death and
// a rebirth after the hold, about forty seconds of the room, so their rooms run sixty.
struct PairRun {
    CommandRun client, bot;
};
PairRun playPair(const std::string& clientFile, const std::string& botFile, const std::string& roomSeconds) {
    DevServerProcess server(DEVSERVER_PATH,
                            {"--room-size", "2", "--room-seconds", roomSeconds, "--new-guide", "1"});
    PairRun run;
    EXPECT_TRUE(server.started()) << server.output();
    if (!server.started()) return run;
    TempDir clientHome, botHome;
    std::thread player([&] { run.client = runCommand(playCommand(clientHome, server, clientFile)); });
    std::thread partner([&] {
        run.bot = runCommand(
            gameCommand(botHome, server, ROOMBOT_PATH, "--name B --script '" + samplePlay(botFile) + "'"));
    });
    player.join();
    partner.join();
    EXPECT_EQ(run.client.exitCode, 0) << run.client.output;
    EXPECT_EQ(run.bot.exitCode, 0) << run.bot.output;
    EXPECT_TRUE(has(run.client.output, "tankclient: play passed")) << run.client.output;
    EXPECT_TRUE(has(run.bot.output, "room-bot B: passed")) << run.bot.output;
    return run;
}

// B's tank follows B's three moves to where the room accepted them; thirteen hits kill it (grey,
// "dead", the destroy effect, its models gone three seconds later); B's rebirth rebuilds it where the
// room put it; after the room's end no tank model is left, and back in the garage the registry holds
// only the garage tank.
TEST(TankRun, ARemoteTankMovesDiesIsRebornAndGoesWithTheBattle) {
    const PairRun run = playPair("tanks.json", "tanks-bot.json", "60");
    EXPECT_TRUE(has(run.client.output, "tankclient: frame gf_garage")) << run.client.output;
}

// A's minimap beside the room-bot B: A's own marker and B's enemy marker at (2x, 2z) of their tanks while
// B moves, the first pick-up's marker at its map point, one view circle (A's) and seven empty ones in the
// fog, A's marker sprite on the screen at its map point; B's marker hidden at its death and shown again
// by the view update after its birth; no marker left after the room's end.
TEST(TankRun, TheMinimapFollowsBothTanksAndThePickUpAndShowsWhatTheTeamSees) {
    playPair("minimap.json", "tanks-bot.json", "60");
}

// B fires three volleys at the client C. C plays each through B's tank: a shell flies, strikes and goes
// back to its pool once, and C reports none of B's hits, while B's own reports bring C down to 1380, 1260
// and 1140 on both sides. B's volley that names another weapon than its turret is refused and C plays
// nothing of it; C's forged report of B's shot is refused and changes no health.
TEST(TankRun, ARemoteTanksVolleysPlayOnTheTargetAndOnlyTheShootersDriverReportsThem) {
    playPair("volleys.json", "volleys-bot.json", "90");
}

}  // namespace
