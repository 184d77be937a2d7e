#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "PlayPair.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string memberScript() {
    return std::string(GAME_SOURCE_DIR) + "/tests/integration/room-bot/scripts/team-member.json";
}

// The road into a team battle through the lobby screens: the player opens the mode window, picks the
// team battles and the team-battle room's card, lands in the lobby as its leader, invites the room-bot
// from the random player list, is refused the start while the bot is not ready, starts once it is, and
// both reach the battle. The bot's forged kick of the leader is refused by the server.
TEST(TeamLobbyRun, APlayerFormsATeamInTheLobbyAndStartsItOnceTheInviteeIsReady) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "30", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir homeA, homeB;
    CommandRun a, b;
    std::thread member([&] {
        b = runCommand(
            gameCommand(homeB, server, ROOMBOT_PATH, "--name B --script '" + memberScript() + "'"));
    });
    // The player's random list is asked once: the bot is in the game before the player starts.
    const auto online = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!has(server.output(), "enter game ") && std::chrono::steady_clock::now() < online)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::thread leader([&] { a = runCommand(playCommand(homeA, server, "team-lobby.json")); });
    leader.join();
    member.join();
    const std::string log = server.output();
    ASSERT_EQ(a.exitCode, 0) << a.output << log;
    ASSERT_EQ(b.exitCode, 0) << b.output << log;
    EXPECT_TRUE(has(b.output, "room-bot B: passed")) << b.output;

    // The server's team was made by the player and queued once, by its leader, after the bot was ready.
    const std::string id = playerIdOf(a.output);
    ASSERT_FALSE(id.empty()) << a.output;
    EXPECT_TRUE(has(log, "created by " + id + " for teamfight.")) << log;
    EXPECT_EQ(count(log, " queued by its leader " + id), 1u) << log;
    // The early start was refused on the client: nothing reached the server before the ready.
    EXPECT_EQ(count(a.output, "actionId = MSG_ROOM_TEAM_MATE,"), 1u) << a.output;
    EXPECT_TRUE(has(b.output, "cmd=MSG_ROOM_TEAM_KICKOUT code=4")) << b.output;
    // The double presses sent one invitation and one start.
    EXPECT_EQ(count(a.output, "actionId = MSG_ROOM_TEAM_INVITE,"), 1u) << a.output;
}

}  // namespace
