#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The rankings against the dev server: the garage's ranking button opens the panel with one 602, the
// rows are the server's players by season score with the own row marked, the own row sends nothing,
// a seed player's row opens his card from the 104 reply, and a double click on follow sends one 710
// that the seed player then holds.
TEST(RankingsRun, ThePanelShowsTheServersRankingAndTheCardFollowsASeedPlayerOnce) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1", "--control-stdin"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const std::string file = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/rankings.json";
    const CommandRun client = runCommand("cd '" + home.str() + "' && " +
                                         gameCommand(home, server, TANKCLIENT_PATH, "--play '" + file + "'"));
    EXPECT_EQ(client.exitCode, 0) << client.output;
    ASSERT_NE(client.output.find("tankclient: play passed"), std::string::npos) << client.output;
    EXPECT_EQ(count(client.output, "actionId = MSG_WATCH_USER"), 1u) << client.output;
    EXPECT_EQ(count(client.output, "actionId = MSG_FRIEND_APPLY"), 1u) << client.output;
    // One 602 from the panel, besides the login's request for the previous term.
    const auto opened = client.output.find("window name=RankMaxWindow");
    ASSERT_NE(opened, std::string::npos);
    EXPECT_EQ(count(client.output.substr(opened), "actionId = MSG_GET_RANK_SCORE_LIST"), 0u) << client.output;
    EXPECT_EQ(count(client.output, "actionId = MSG_GET_RANK_SCORE_LIST"), 2u) << client.output;
    const std::string png = home.read("rankings.png");
    ASSERT_GT(png.size(), 1000u);
    for (const char* window : {"rank-rules.png", "rank-rewards.png"})
        EXPECT_GT(home.read(window).size(), 1000u) << window;
    ASSERT_TRUE(server.control("applications 800004"));
    std::string log;
    for (int i = 0; i < 50 && log.find("control ok applications") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        log = server.output();
    }
    EXPECT_NE(log.find("control ok applications 800004: 100001"), std::string::npos) << log;
}

// The level list under its own headers; the legion week of a player in no legion, whose player rows of the
// season list go with the switch and whose strip shows the hint to join one; the season score's rules
// and rewards named for the season.
TEST(RankingsRun, TheLevelListTheLegionWeekWithoutALegionAndTheSeasonRewardsReadAsTheirLists) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const std::string file = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/rankings-lists.json";
    const CommandRun client = runCommand("cd '" + home.str() + "' && " +
                                         gameCommand(home, server, TANKCLIENT_PATH, "--play '" + file + "'"));
    EXPECT_EQ(client.exitCode, 0) << client.output;
    ASSERT_NE(client.output.find("tankclient: play passed"), std::string::npos) << client.output;
    // The login's last-term legion ranking and the panel's legion week, both answered.
    EXPECT_EQ(count(client.output, "actionId = MSG_LEGION_RANK"), 2u) << client.output;
    for (const char* shot :
         {"rank-level.png", "rank-legion-none.png", "rank-rules-season.png", "rank-rewards-season.png"})
        EXPECT_GT(home.read(shot).size(), 1000u) << shot;
}

// The previous term and the weekly kill ranking from the panel, then, once the guest qualifies and joins
// a seed legion, the weekly legion ranking in its own pane: the previous term comes from the login's
// cached 602 and costs none, the weekly window asks once, the legion ranking sends one 6027 besides
// the login's last-term legion ranking.
TEST(RankingsRun, ThePreviousTermTheWeeklyKillsAndTheLegionWeekShowTheServersLists) {
    TempDir state, home;
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/";
    {
        DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
        ASSERT_TRUE(server.started()) << server.output();
        const CommandRun client = runCommand(
            "cd '" + home.str() + "' && " +
            gameCommand(home, server, TANKCLIENT_PATH, "--play '" + sample + "rankings-terms.json'"));
        ASSERT_EQ(client.exitCode, 0) << client.output;
        ASSERT_NE(client.output.find("tankclient: play passed"), std::string::npos) << client.output;
        EXPECT_EQ(count(client.output, "actionId = MSG_GET_RANK_SCORE_LIST"), 3u) << client.output;
        EXPECT_GT(home.read("last-term.png").size(), 1000u);
        EXPECT_GT(home.read("ranked.png").size(), 1000u);
    }
    // Joining a legion asks for level 12 and the military points of its table.
    boost::json::value root = boost::json::parse(state.read("accounts.json"));
    for (auto& account : root.as_object()["accounts"].as_array())
        account.as_object()["inventory"] = boost::json::parse(R"({"lv":12,"militaryrank":1500})");
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << boost::json::serialize(root);

    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun client =
        runCommand("cd '" + home.str() + "' && " +
                   gameCommand(home, server, TANKCLIENT_PATH, "--play '" + sample + "rankings-legion.json'"));
    ASSERT_EQ(client.exitCode, 0) << client.output;
    ASSERT_NE(client.output.find("tankclient: play passed"), std::string::npos) << client.output;
    EXPECT_EQ(count(client.output, "actionId = MSG_LEGION_RANK"), 2u) << client.output;
    EXPECT_EQ(count(server.output(), "MSG_LEGION_JOIN (6007)"), 1u) << server.output();
    EXPECT_GT(home.read("legion-rank.png").size(), 1000u);
}

}  // namespace
