#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "PlayPair.h"

namespace {

// The play files of this room are the tests' own.
std::string npcPlayCommand(const TempDir& home, const DevServerProcess& server, const std::string& file) {
    return gameCommand(home, server, TANKCLIENT_PATH, "--battle-stats --play '" + testPlay(file) + "'");
}

// The logs are on (--battle-stats): the boss's spell shows in them.
// The run's times of the lines that match `what` (after the time stamp).
std::vector<double> times(const std::string& output, const std::string& what) {
    const std::regex line(R"(\[(\S+)\] )" + what + "\n");
    std::vector<double> out;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        out.push_back(std::stod((*it)[1]));
    return out;
}

// The time from the latest arrival of `cmd` before `at` to `at`; -1 without one.
double since(const std::string& output, const std::string& cmd, double at) {
    double latest = -1;
    for (const double t : times(output, "message cmd=" + cmd))
        if (t <= at) latest = t;
    return latest < 0 ? -1 : at - latest;
}

// Two players in the room of the boss, the bomber and the prop, A on side 1 and B on side 2: A's hits
// wear the boss down past each health sound to its death on both clients, and the boss stays; the
// bomber, driven by A, comes at B, fires once about 5 s after it appeared, from A only, B replays it and
// A's report of its hit costs B 120; the boss's spell fires at both tanks about 1 s after its broadcast;
// A drives into the prop, which is claimed once, and B sees it destroyed.
TEST(NpcRun, TwoClientsFightTheBossTheBomberAndTheProp) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "60", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir homeA, homeB;
    CommandRun a, b;
    std::thread first([&] { a = runCommand(npcPlayCommand(homeA, server, "npcfight-a.json")); });
    std::thread second([&] { b = runCommand(npcPlayCommand(homeB, server, "npcfight-b.json")); });
    first.join();
    second.join();
    ASSERT_TRUE(a.exitCode == 0 && b.exitCode == 0) << "A:\n"
                                                    << a.output << "\nB:\n"
                                                    << b.output << "\nserver:\n"
                                                    << server.output();
    const std::string log = server.output(), idA = playerIdOf(a.output);
    ASSERT_FALSE(idA.empty()) << a.output;

    // The bomber fired once, driven by A, about 5 s after it came.
    EXPECT_EQ(count(log, "fires 2101"), 1u) << log;
    EXPECT_EQ(count(log, "building -200 fires 2101 (1 shots) driven by " + idA), 1u) << log;
    const auto came = times(b.output, "message cmd=MSG_ROOM_ADDBUILDING_BROADCAST");
    const auto fired = times(b.output, "fire shooter=-200 bullets=1");
    ASSERT_EQ(came.size(), 1u) << b.output;
    ASSERT_EQ(fired.size(), 1u) << b.output;
    EXPECT_NEAR(fired[0] - came[0], 5.0, 1.0) << b.output;

    // The spell strikes about 1 s after its broadcast, on both clients.
    for (const CommandRun* run : {&a, &b}) {
        const auto cast = times(run->output, "log text=<color=white>boss fire cout : 2</color>");
        ASSERT_EQ(cast.size(), 1u) << run->output;
        EXPECT_NEAR(since(run->output, "MSG_ROOM_FIRE", cast[0]), 1.0, 0.5) << run->output;
        EXPECT_EQ(count(run->output, "sound key=hit80"), 1u) << run->output;
    }

    // A's tank touched the prop: one claim, no second.
    EXPECT_EQ(count(log, "prop 2 destroyed by " + idA), 1u) << log;
    EXPECT_EQ(count(log, "claimed already"), 0u) << log;
}

}  // namespace
