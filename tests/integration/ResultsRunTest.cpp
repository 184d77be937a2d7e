#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

namespace json = boost::json;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The figure `key` of the last "held:" line that names it.
long long lastFigure(const std::string& output, const std::string& key) {
    const std::regex pattern(" " + key + "=(-?[0-9]+)");
    long long value = -1;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), pattern); it != std::sregex_iterator();
         ++it)
        value = std::stoll((*it)[1]);
    return value;
}

// Every number named `key` anywhere in the JSON value.
void collect(const json::value& v, const std::string& key, std::vector<long long>& out) {
    if (const auto* o = v.if_object()) {
        for (const auto& [k, child] : *o) {
            if (k == key && child.is_number()) out.push_back(child.to_number<long long>());
            collect(child, key, out);
        }
    } else if (const auto* a = v.if_array()) {
        for (const auto& child : *a) collect(child, key, out);
    }
}

// The client plays a team battle against a room-bot to its end; the notice hands over to the result
// window, whose record page counts up the room's reward; its exit leads to the garage, and the server
// has paid the reward once.
TEST(ResultsRun, TheNoticeHandsOverToTheResultWindowWhoseExitLeadsToTheGarage) {
    TempDir state, clientHome, botHome;
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "8", "--new-guide", "1",
                                             "--state", state.str()});
    ASSERT_TRUE(server.started()) << server.output();
    CommandRun client, bot;
    std::thread player([&] {
        // The run's screenshots go to the client's own folder.
        client = runCommand(
            "cd '" + clientHome.str() + "' && " +
            gameCommand(clientHome, server, TANKCLIENT_PATH,
                        "--play '" + std::string(GAME_SOURCE_DIR) + "/tests/integration/play/results.json'"));
    });
    std::thread partner([&] {
        bot = runCommand(gameCommand(botHome, server, ROOMBOT_PATH,
                                     std::string("--name P --script '") + GAME_SOURCE_DIR +
                                         "/tests/integration/room-bot/scripts/partner.json'"));
    });
    player.join();
    partner.join();
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_TRUE(has(client.output, "tankclient: play passed")) << client.output;
    const auto notice = client.output.find("window name=WinLostNotice");
    const auto script = client.output.find("window name=BattleResultWindow script=true");
    const auto window = client.output.find("window name=FightingResultWindow");
    ASSERT_NE(notice, std::string::npos) << client.output;
    EXPECT_LT(notice, script) << client.output;
    EXPECT_LT(script, window) << client.output;
    EXPECT_TRUE(has(client.output, "tankclient: frame gf_garage")) << client.output;
    EXPECT_TRUE(std::filesystem::exists(clientHome.path() / "result-page.png"));
    EXPECT_TRUE(std::filesystem::exists(clientHome.path() / "record-page.png"));

    // The record page shows the room's reward as the server paid it (a draw here: experience only).
    const long long expGain = lastFigure(client.output, "exp-gain");
    const long long dollarGain = lastFigure(client.output, "dollar-gain");
    EXPECT_EQ(expGain, 500) << client.output;
    EXPECT_EQ(dollarGain, 0) << client.output;
    EXPECT_TRUE(has(client.output, "text=+<color=#ffffffff>" + std::to_string(expGain) + "</color>"))
        << client.output;

    // The account file holds the room's end figure: the reward raised the experience once.
    const long long overExp = lastFigure(client.output, "over-exp");
    std::vector<long long> exps;
    collect(json::parse(state.read("accounts.json")), "exp", exps);
    EXPECT_NE(std::find(exps.begin(), exps.end(), overExp), exps.end()) << state.read("accounts.json");
    EXPECT_EQ(std::find(exps.begin(), exps.end(), overExp + expGain), exps.end())
        << state.read("accounts.json");
}

}  // namespace
