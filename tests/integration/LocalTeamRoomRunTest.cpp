#include <gtest/gtest.h>

#include <string>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A guest past the first battle enters the local team room from the garage: the room is played offline
// on its own level with its three robots, ends by itself 100 s after it was set up with the player as
// MVP and the account unchanged, and the leave brings the player back to the garage with offline mode
// off. Nothing of the local room reaches the servers. (The run takes the room's full 100 s.)
TEST(LocalTeamRoomRun, AGuestPlaysTheLocalTeamRoomToItsEndAndComesBack) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(
        gameCommand(home, server, TANKCLIENT_PATH,
                    std::string("--play '") + GAME_SOURCE_DIR + "/assets/sample/play/pveteam.json'"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play passed")) << run.output;
    EXPECT_TRUE(has(run.output, "level=map_pveteam offline=true members=4")) << run.output;
    const std::string log = server.output();
    for (std::size_t at = log.find("MSG_ROOM_"); at != std::string::npos; at = log.find("MSG_ROOM_", at + 1))
        EXPECT_EQ(log.compare(at, 18, "MSG_ROOM_TYPE_LIST"), 0) << log.substr(at, 40);
}

}  // namespace
