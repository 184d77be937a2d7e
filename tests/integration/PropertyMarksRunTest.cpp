#include <gtest/gtest.h>

#include <string>

#include "PlayPair.h"

namespace {

// A new guest compares the Bastion gun with the tank worn, in the property sheet and the equipment
// information window: a gain carries the up arrow, a loss the down arrow, and both pictures pass the look
// check (a finding outside the look exceptions fails the screenshot step).
TEST(PropertyMarksRun, ComparedPropertiesCarryTheirArrows) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const std::string source = GAME_SOURCE_DIR;
    const CommandRun run = runCommand(
        "cd '" + home.str() + "' && GAME_LOOK_EXCEPTIONS='" + source +
        "/tests/look/look-exceptions.txt' GAME_LOOK_FAIL=1 " +
        gameCommand(home, server, TANKCLIENT_PATH, "--play '" + samplePlay("property-marks.json") + "'"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* png : {"property-marks.png", "equipinfo-marks.png"})
        EXPECT_GT(home.read(png).size(), 1000u) << png;
}

}  // namespace
