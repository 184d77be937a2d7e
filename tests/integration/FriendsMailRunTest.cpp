#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "PlayPair.h"

namespace {

namespace json = boost::json;

// The account's crystals as the server's state file holds them.
std::int64_t crystalsOf(const TempDir& state) {
    const json::value root = json::parse(state.read("accounts.json"));
    const auto& account = root.at("accounts").as_array().at(0).as_object();
    return account.at("inventory").at("crystal").to_number<std::int64_t>();
}

// The friends window lists the seed friend and gifts him once; the mailbox opens on the friend box,
// whose crystal mail pays once, shows the system box with its news read in the mail-content window, and
// the welcome notice pays its reward once; the full friends window lists the friend and removes him
// after the confirmation.
TEST(FriendsMailRun, GiftMailClaimAndNoticeRewardArePaidOnceByTheServer) {
    TempDir state;
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(playCommand(home, server, "friends-mail.json"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* png : {"friends.png", "friends-gifted.png", "mail-friends.png", "mail-system.png",
                            "mail-content.png", "notice.png", "friends-max.png"})
        EXPECT_GT(home.read(png).size(), 1000u) << png;
    const std::string& log = server.output();
    EXPECT_EQ(count(log, "MSG_FRIEND_GIFT (715)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_GET_MAIL_EXTR (400)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_REWARD_JUST_ONCE (138)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_FRIEND_REMOVE (713)"), 1u) << log;
    EXPECT_EQ(crystalsOf(state), 500 + 10);
}

}  // namespace
