#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "PlayPair.h"

namespace {

namespace json = boost::json;

// The player's own code (the first account's, 100001) is refused without a request; a seed player's
// code entered in the invite window pays once: the second press while the answer is on its way sends
// nothing, and afterwards the window offers no entry. The stand-in network lists the
// player's friends who do not play; inviting one is recorded with the server once the network sent it.
TEST(InviteRun, ASeedPlayersCodePaysOnceAndANetworkInviteIsRecordedOnce) {
    TempDir state;
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(playCommand(home, server, "invite.json"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(home.read("invite.png").size(), 1000u);
    EXPECT_GT(home.read("friend-invite.png").size(), 1000u);
    EXPECT_EQ(count(server.output(), "MSG_GET_INVITE_REWARD (144)"), 1u) << server.output();
    EXPECT_EQ(count(server.output(), "MSG_PLATFORM_INVITE (154)"), 1u) << server.output();
    const json::value root = json::parse(state.read("accounts.json"));
    const auto& inventory = root.at("accounts").as_array().at(0).at("inventory");
    EXPECT_EQ(inventory.at("crystal").to_number<std::int64_t>(), 500 + 50);
    EXPECT_EQ(inventory.at("invite").to_number<std::int64_t>(), 800001);
}

}  // namespace
