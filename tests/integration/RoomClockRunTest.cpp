#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <thread>

#include "PlayPair.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

// Two clients enter one team-battle room: the room's clock demand reaches each once it is in, no
// message of the new room connection is dropped, each answers the demand once, and each room clock
// then reads the room server's (the server's room time is the machine's clock, as the clients' is).
TEST(RoomClockRun, BothClientsSyncTheirRoomClockOnceAfterEntry) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir homeA, homeB;
    CommandRun a, b;
    const auto client = [&](const TempDir& home) {
        return runCommand(
            gameCommand(home, server, TANKCLIENT_PATH, "--play '" + testPlay("clock.json") + "'"));
    };
    std::thread first([&] { a = client(homeA); });
    std::thread second([&] { b = client(homeB); });
    first.join();
    second.join();
    static const std::regex synced(R"(room clock synced: (-?\d+) at client time (-?\d+))");
    for (const CommandRun* run : {&a, &b}) {
        const std::string& out = run->output;
        EXPECT_EQ(run->exitCode, 0) << out;
        EXPECT_EQ(count(out, "Drop MSG_ROOM_RESYNC_TIME"), 0u) << out;
        EXPECT_EQ(count(out, "actionId = MSG_ROOM_SYNC_TIME"), 1u) << out;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(out, m, synced)) << out;
        // Within a frame of the server's clock on a quiet machine; a loaded one (the tests run side by
        // side) stretches frames and the trip, so a few frames are allowed.
        EXPECT_LE(std::llabs(std::stoll(m[1]) - std::stoll(m[2])), 100) << m[0];
    }
    EXPECT_EQ(count(server.output(), "room MSG_ROOM_SYNC_TIME (2000)"), 2u) << server.output();
}

}  // namespace
