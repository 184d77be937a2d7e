#include <gtest/gtest.h>

#include <string>

#include "LookedPlay.h"

namespace {

// A new guest compares the Bastion gun with the tank worn, in the property sheet and the equipment
// information window: a gain carries the up arrow, a loss the down arrow, and both pictures pass the look
// check (a finding outside the look exceptions fails the screenshot step).
TEST(PropertyMarksRun, ComparedPropertiesCarryTheirArrows) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(lookedPlayCommand(home, server, "property-marks.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* png : {"property-marks.png", "equipinfo-marks.png"})
        EXPECT_GT(home.read(png).size(), 1000u) << png;
}

}  // namespace
