#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

// What a run of the sample "pveteam-fight.json" showed of the fight, times counted from the room's
// set-up (the "room-in" note).
struct Fight {
    CommandRun run;
    std::vector<std::string> kills;           // "t killer=K killed=D"
    std::vector<std::string> damages;         // "t target=T shooter=S harm=H hp=P"
    std::map<std::int64_t, double> killedAt;  // the last kill of each tank
    std::map<std::int64_t, double> bornAt;    // the last rebirth of each tank
    std::vector<std::int64_t> entered;        // tanks that came in after the set-up
    std::vector<std::string> shooters;        // the first part of each flown bullet's id
    std::vector<std::string> robotsSeen;      // the held states of the robots, positions included
};

double timeOf(const std::string& line) {
    const auto open = line.find("play: [");
    return open == std::string::npos ? -1 : std::atof(line.c_str() + open + 7);
}

std::int64_t numberAfter(const std::string& line, const std::string& key) {
    const auto at = line.find(key);
    return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + key.size());
}

const std::string kFightPlay = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/pveteam-fight.json";

Fight playFight(const std::vector<std::string>& clientOptions, const std::string& play = kFightPlay) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    Fight fight;
    EXPECT_TRUE(server.started()) << server.output();
    if (!server.started()) return fight;
    TempDir home;
    std::string options;
    for (const auto& o : clientOptions) options += " " + o;
    fight.run = runCommand(gameCommand(home, server, TANKCLIENT_PATH, "--play '" + play + "'" + options));
    double roomIn = -1;
    std::istringstream lines(fight.run.output);
    const std::regex bullet(R"(\] bullet-hit id=(\d+)_)");
    for (std::string line; std::getline(lines, line);) {
        const double t = timeOf(line);
        if (line.find("] room-in ") != std::string::npos && roomIn < 0) roomIn = t;
        if (roomIn < 0) continue;
        const double since = t - roomIn;
        std::smatch m;
        if (line.find("] kill ") != std::string::npos) {
            std::ostringstream k;
            k.precision(2);
            k << std::fixed << since << " killer=" << numberAfter(line, "killer=")
              << " killed=" << numberAfter(line, "killed=");
            fight.kills.push_back(k.str());
            fight.killedAt[numberAfter(line, "killed=")] = since;
        } else if (line.find("] damage ") != std::string::npos) {
            std::ostringstream d;
            d.precision(2);
            d << std::fixed << since << line.substr(line.find("] damage ") + 8);
            fight.damages.push_back(d.str());
        } else if (line.find("] born ") != std::string::npos) {
            fight.bornAt[numberAfter(line, "id=")] = since;
        } else if (line.find("] enter ") != std::string::npos) {
            fight.entered.push_back(numberAfter(line, "id="));
        } else if (std::regex_search(line, m, bullet)) {
            fight.shooters.push_back(m[1]);
        } else if (line.find("held: ") != std::string::npos && line.find(" found=") != std::string::npos) {
            fight.robotsSeen.push_back(line.substr(line.find(" found=")));
        }
    }
    return fight;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The local team room with its computer tanks: robots 1 to 3 are the scene's computer tanks, their
// intelligence runs here and drives them over the level's mesh; the red robots in the area bring in the
// second wave's one tank of team 1; the robots fire at one another and the local room decides the hits;
// the room ends with its fixed result. The play file checks the steps; the fight is read from what the
// run printed.
void expectTheFight(const Fight& fight) {
    ASSERT_EQ(fight.run.exitCode, 0) << fight.run.output;
    EXPECT_TRUE(has(fight.run.output, "tankclient: play passed")) << fight.run.output;
    EXPECT_TRUE(has(fight.run.output, "over mvp=")) << fight.run.output;
    // The three robots stood where the room placed them and have driven off since.
    ASSERT_GE(fight.robotsSeen.size(), 7u) << fight.run.output;
    for (std::size_t i = 3; i < 7; ++i)
        EXPECT_FALSE(has(fight.robotsSeen[i], " dx=0 dz=0 ")) << fight.robotsSeen[i];
    EXPECT_EQ(fight.entered, std::vector<std::int64_t>{4}) << "exactly one tank of the second wave";
    for (const char* shooter : {"1", "2", "3"})
        EXPECT_NE(std::find(fight.shooters.begin(), fight.shooters.end(), shooter), fight.shooters.end())
            << "robot " << shooter << " fired";
    EXPECT_FALSE(fight.damages.empty()) << "the local room decided hits";
}

TEST(LocalTeamFightRun, TheComputerTanksDriveAndFireAndTheRoomEnds) {
    expectTheFight(playFight({}));
}

// On the manual clock with one seed nothing but the frames decides: a second run has the same hits and
// kills at the same times and the robots at the same places, however long its login took. The second run
// stands for a slower login: it waits a while in the garage before the seed.
TEST(LocalTeamFightRun, OnTheManualClockASecondRunWithTheSameSeedRepeatsTheFight) {
    std::ifstream in(kFightPlay);
    std::string script{std::istreambuf_iterator<char>(in), {}};
    const std::string seed = R"({"do": "seed")";
    ASSERT_NE(script.find(seed), std::string::npos);
    script.insert(script.find(seed), R"({"do": "wait", "seconds": 1.3}, )");
    TempDir plays;
    plays.write("late-seed.json", script);
    const Fight first = playFight({"--manual-clock", "7"});
    const Fight second = playFight({"--manual-clock", "7"}, plays.str() + "/late-seed.json");
    expectTheFight(first);
    EXPECT_EQ(first.damages, second.damages);
    EXPECT_EQ(first.kills, second.kills);
    EXPECT_EQ(first.robotsSeen, second.robotsSeen);
}

// A killed tank comes back 5 s after its kill (the room row's revival time).
TEST(LocalTeamFightRun, AKilledTankComesBackFiveSecondsAfterItsKill) {
    const Fight fight = playFight({"--manual-clock", "7"});
    ASSERT_FALSE(fight.kills.empty()) << fight.run.output;
    for (const auto& [tank, killed] : fight.killedAt) {
        if (killed > 90) continue;  // the room ends before it comes back
        const auto born = fight.bornAt.find(tank);
        ASSERT_NE(born, fight.bornAt.end()) << "tank " << tank << " killed at " << killed;
        EXPECT_NEAR(born->second - killed, 5.0, 0.1) << "tank " << tank;
    }
}

}  // namespace
