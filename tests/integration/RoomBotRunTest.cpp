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

std::string botCommand(const TempDir& home, const DevServerProcess& server, const std::string& name,
                       const std::string& script) {
    return gameCommand(home, server, ROOMBOT_PATH, "--name " + name + " --script '" + script + "'");
}
std::string sampleScript(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/tests/integration/room-bot/scripts/" + name;
}

// Two players match into one team-battle room and fight it out against the server's rules: A moves, is
// corrected for a jump, fires, has a shot as B refused and hits B thirteen times; B sees A's moves and shots
// and dies, and the room brings it back once its 5 s have passed; the room ends by its clock with both
// rewarded. Each bot checks its own side (its script) and exits 0 when every step held.
TEST(RoomBotRun, TwoBotsPlayATeamBattleThroughToItsRewards) {
    // The bots' guests have played the tutorial: they start in the garage.
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "35", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir homeA, homeB;
    CommandRun a, b;
    std::thread shooter(
        [&] { a = runCommand(botCommand(homeA, server, "A", sampleScript("shooter.json"))); });
    std::thread target([&] { b = runCommand(botCommand(homeB, server, "B", sampleScript("target.json"))); });
    shooter.join();
    target.join();
    EXPECT_EQ(a.exitCode, 0) << a.output;
    EXPECT_EQ(b.exitCode, 0) << b.output;
    EXPECT_TRUE(has(a.output, "room-bot A: passed")) << a.output;
    EXPECT_TRUE(has(b.output, "room-bot B: passed")) << b.output;
    EXPECT_TRUE(has(a.output, "frame name=gf_battleTeamFree")) << a.output;
    EXPECT_TRUE(has(a.output, "message cmd=MSG_ROOM_EXCEPTION code=3")) << a.output;
    EXPECT_TRUE(has(b.output, "hp=1380")) << b.output;
    EXPECT_TRUE(has(b.output, "step 21: wait born")) << b.output;
    const std::string log = server.output();
    EXPECT_TRUE(has(log, "over: 1 to 0") || has(log, "over: 0 to 1"))
        << log;  // A's side is the first to match
    // The win pays its reward and its free draw, one of the reward's entries at random: A's gains are
    // the reward's 500 exp and 1000 coins with the drawn entry once more.
    const bool drewCoins = has(log, ": dollar 1000 free");
    EXPECT_NE(drewCoins, has(log, ": exp 500 free")) << log;
    EXPECT_TRUE(has(a.output, drewCoins ? "exp-gain=500 dollar-gain=2000" : "dollar-gain=1000")) << a.output;
}

// A script that waits for what never comes ends with a time-out and a failure; one that cannot be played
// does not start.
TEST(RoomBotRun, ABotThatWaitsInVainFailsAndABadScriptIsRefused) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    home.write("alone.json", R"({"timeout": 3, "steps": [{"do": "team", "type": "teamfight"}, {"do": "ready"},
        {"do": "match"}, {"do": "wait", "for": "frame", "name": "gf_battleTeamFree"}]})");
    const CommandRun run = runCommand(botCommand(home, server, "C", home.str() + "/alone.json"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run.output, "room-bot C: failed: line 2: time-out at step 4 (wait frame)")) << run.output;

    // A script the bot cannot play is refused before anything runs.
    home.write("bad.json", R"({"steps": [{"do": "hit", "targets": ["nobody"]}]})");
    const CommandRun bad = runCommand(botCommand(home, server, "C", home.str() + "/bad.json"));
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_TRUE(has(bad.output, "names no tank")) << bad.output;
}

}  // namespace
