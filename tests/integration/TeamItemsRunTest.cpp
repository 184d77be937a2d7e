#include <gtest/gtest.h>

#include <string>

#include "PlayPair.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/TempDir.h"

namespace {

// The lobby's leader taps a free slot, which opens the battle-item shelf, buys the stealth item there
// (its description shows the buff's seconds), sees it taken into the slot with its count and gives it
// back by tapping the slot, which clears the slot and the shelf row's mark. The server sold one.
TEST(TeamItemsRun, AStealthItemBoughtOnTheShelfFillsASlotUntilTheSlotGivesItBack) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(playCommand(home, server, "team-items.json"));
    const std::string log = server.output();
    ASSERT_EQ(run.exitCode, 0) << run.output << log;
    const std::string id = playerIdOf(run.output);
    ASSERT_FALSE(id.empty()) << run.output;
    EXPECT_EQ(count(log, "buy s4003 x1 by " + id), 1u) << log;
    EXPECT_EQ(count(run.output, "actionId = MSG_ITEM_BUY,"), 1u) << run.output;
}

}  // namespace
