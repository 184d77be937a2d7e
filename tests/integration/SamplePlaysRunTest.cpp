#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlayPair.h"

namespace {

// A sample play file that no run of its own plays, with the dev server options it is written for.
struct SamplePlay {
    const char* file;
    std::vector<std::string> options;
};

std::ostream& operator<<(std::ostream& out, const SamplePlay& play) {
    return out << play.file;
}

class SamplePlaysRun : public ::testing::TestWithParam<SamplePlay> {};

// Each sample play file plays to its end against the dev server, as its notes in docs/play-files.md say.
TEST_P(SamplePlaysRun, PlaysToItsEnd) {
    DevServerProcess server(DEVSERVER_PATH, GetParam().options);
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(playCommand(home, server, GetParam().file));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("tankclient: play passed"), std::string::npos) << run.output;
}

const std::vector<std::string> kAgainstARobot{"--new-guide", "1", "--room-size", "1", "--room-bots", "1"};

INSTANTIATE_TEST_SUITE_P(Files, SamplePlaysRun,
                         ::testing::Values(SamplePlay{"battle-start.json", kAgainstARobot},
                                           SamplePlay{"ffa-result.json",
                                                      {"--new-guide", "1", "--room-size", "1", "--room-bots",
                                                       "1", "--room-seconds", "8"}},
                                           SamplePlay{"npcfight.json", kAgainstARobot},
                                           SamplePlay{"modes.json", {"--new-guide", "1"}},
                                           SamplePlay{"pveteam-dps.json", {"--new-guide", "1"}}),
                         [](const ::testing::TestParamInfo<SamplePlay>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The stealth pick-up's notice beside a second player who stands and watches (a computer tank would race
// the player to the pick-up): it shows with the pick-up, once the start's count has left the controls,
// and leaves when its clip ends, while the buff runs on until the room ends it; the watcher sees the
// player hide.
TEST(PickUpNoticeRun, ThePickUpNoticeShowsWithThePickUpAndLeavesBeforeTheBuffEnds) {
    const PairRun run = playPair("pickup-notice.json", "pickup-notice-watch.json",
                                 {"--room-size", "2", "--room-seconds", "60", "--new-guide", "1"});
    ASSERT_TRUE(run.passed);
    EXPECT_EQ(count(run.server, "(4003) taken by tank"), 1u) << run.server;
}

// The legion list, a search for the seeded legion joined by its row's button, the information pane and the
// battle reports, as an account of level 12 with 1500 military points and no legion finds them: the guest
// logs in once, then the state gives it those figures.
TEST(LegionPlayRun, APlayerWhoQualifiesFindsAndJoinsTheSeededLegion) {
    TempDir state, home;
    const std::vector<std::string> options{"--state", state.str(), "--new-guide", "1"};
    {
        DevServerProcess server(DEVSERVER_PATH, options);
        ASSERT_TRUE(server.started()) << server.output();
        const CommandRun first = runCommand(playCommand(home, server, "garage.json"));
        ASSERT_EQ(first.exitCode, 0) << first.output;
    }
    boost::json::value root = boost::json::parse(state.read("accounts.json"));
    for (auto& account : root.as_object()["accounts"].as_array())
        account.as_object()["inventory"] = boost::json::parse(R"({"lv":12,"militaryrank":1500})");
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << boost::json::serialize(root);
    DevServerProcess server(DEVSERVER_PATH, options);
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun run = runCommand(playCommand(home, server, "legion.json"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("tankclient: play passed"), std::string::npos) << run.output;
}

// Every sample play file is played by a run of these tests: a run names the file it plays in its source.
TEST(SamplePlayFiles, EveryOneIsPlayedByARun) {
    namespace fs = std::filesystem;
    std::string sources;
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "tests/integration"))
        if (entry.path().extension() == ".cpp") {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            sources += text.str();
        }
    // The name as a whole: "pair.json" is not named by "friends-pair.json".
    const auto named = [&](const std::string& name) {
        for (auto at = sources.find(name); at != std::string::npos; at = sources.find(name, at + 1))
            if (at == 0 ||
                !(std::isalnum(static_cast<unsigned char>(sources[at - 1])) || sources[at - 1] == '-'))
                return true;
        return false;
    };
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "assets/sample/play")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(named(name)) << name << " is played by no run";
    }
}

}  // namespace
