#include <gtest/gtest.h>

#include <string>

#include "PlayPair.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The player signs in to the device's player service (the server's stand-in signs his identity), opens
// the binding window, cancels it, restores, and binds: only the bind reaches the server, once, with
// the identity the server signed, and the server binds the player's account.
TEST(BindRun, OnlyTheBindChoiceSendsAndTheServerBindsWithTheSignedIdentity) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(playCommand(home, server, "bind.json"));
    const std::string log = server.output();
    ASSERT_EQ(run.exitCode, 0) << run.output << log;
    EXPECT_EQ(count(run.output, "actionId = MSG_BIND_FACEBOOK,"), 1u) << run.output;
    const std::string id = playerIdOf(run.output);
    ASSERT_FALSE(id.empty()) << run.output;
    EXPECT_TRUE(has(log, "bound a network id to " + id)) << log;
    EXPECT_FALSE(has(log, "refused a player-service bind")) << log;
}

}  // namespace
