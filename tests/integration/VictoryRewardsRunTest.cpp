#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <regex>
#include <string>

#include "LookedPlay.h"

namespace {

namespace json = boost::json;

// The account of `id` in the dev server's saved state.
const json::object* savedAccount(const TempDir& state, const std::string& id) {
    static json::value root;
    root = json::parse(state.read("accounts.json"));
    for (const auto& account : root.at("accounts").as_array())
        if (std::to_string(account.at("id").to_number<std::int64_t>()) == id) return &account.as_object();
    return nullptr;
}

// A team battle won against a computer tank, as a player meets its end: the record page holds on the
// victory rewards, whose roulette stops on the card of the free draw that the server announced with the
// win; after them the battle bonuses open from the record page. Neither window shows the battle screen
// around it (each stands on a backdrop of its own over the result). The server has paid the draw to the
// account and keeps it.
TEST(VictoryRewardsRun, TheFreeDrawOfAWonTeamBattleIsPaidAndItsWindowsStandOverTheResult) {
    TempDir state, home;
    DevServerProcess server(
        DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1", "--room-size", "1", "--room-bots", "1",
                         "--robot-health", "1", "--room-seconds", "10"});
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun run = runCommand(lookedPlayCommand(home, server, "victory-rewards.json"));
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    ASSERT_NE(output.find("tankclient: play passed"), std::string::npos) << output;
    for (const char* shot :
         {"victory-fire.png", "victory-rewards.png", "victory-record.png", "victory-bonuses.png"})
        EXPECT_GT(home.read(shot).size(), 1000u) << shot;

    const std::string id = playerIdOf(output);
    std::smatch draw;
    const std::string log = server.output();
    ASSERT_TRUE(std::regex_search(
        log, draw,
        std::regex("battle-win draw for " + id + R"(: (exp|dollar) (\d+) free, \w+ (\d+) -> (\d+))")))
        << log;
    const std::string kind = draw[1];
    EXPECT_EQ(std::stoll(draw[4]) - std::stoll(draw[3]), std::stoll(draw[2])) << log;
    // The cards follow the reward list ("r_win": experience, then dollars); only the drawn one is won. The
    // play holds, once the roulette has stopped, on the draw button and then on each card's mark.
    std::vector<bool> marks;
    const std::regex held(R"(held: .* found=(true|false)(?: active=(true|false))?)");
    const std::string shown = output.substr(output.find("window name=WinRewardWindow"));
    for (std::sregex_iterator it(shown.begin(), shown.end(), held), end; it != end && marks.size() < 3; ++it)
        marks.push_back((*it)[2] == "true");
    ASSERT_EQ(marks.size(), 3u) << output;
    EXPECT_EQ(marks[1], kind == "exp") << output;
    EXPECT_EQ(marks[2], kind == "dollar") << output;

    // Saved with the account.
    const json::object* account = savedAccount(state, id);
    ASSERT_TRUE(account) << state.read("accounts.json");
    EXPECT_EQ(std::to_string(account->at("inventory").at(kind).to_number<std::int64_t>()), draw[4].str())
        << state.read("accounts.json");
}

}  // namespace
