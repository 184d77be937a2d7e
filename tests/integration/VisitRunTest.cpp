#include <gtest/gtest.h>

#include <string>

#include "PlayPair.h"

namespace {

// A visit of two seed players from the rankings against the dev server: the visit screen shows each
// one's attack rating and tank count from the 104 reply (Osk, level 30, three tanks; Ketil, level 20,
// two), the legion each one is in (Osk's Red Dawn, Ketil's Iron Wolves), the garage tank wearing the
// visited player's worn chassis, gun and paint in its open centre, and one's own again once it closes,
// and its Drivers button opens Osk's driver screen with a driver in each of the four slots.
TEST(VisitRun, AVisitedSeedPlayerShowsItsAttackAndTanks) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun client = runCommand(playCommand(home, server, "visit.json"));
    EXPECT_EQ(client.exitCode, 0) << client.output;
    ASSERT_NE(client.output.find("tankclient: play passed"), std::string::npos) << client.output;
    EXPECT_GT(home.read("visit-osk.png").size(), 1000u);
    EXPECT_GT(home.read("visit-osk-drivers.png").size(), 1000u);
    EXPECT_GT(home.read("visit-ketil.png").size(), 1000u);
}

}  // namespace
