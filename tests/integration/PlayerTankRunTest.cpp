#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PlayPair.h"
#include "support/PumpUntil.h"

namespace {

// The run's times of the arrivals of that command, and of its last held expectation.
std::vector<double> arrivals(const std::string& output, const std::string& command) {
    const std::regex line(R"(\[(\S+)\] message cmd=)" + command + "[ \n]");
    std::vector<double> times;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        times.push_back(std::stod((*it)[1]));
    return times;
}

// When the run sent its move reports, by the clock that spaces them.
std::vector<double> sentMoves(const std::string& output) {
    static const std::regex line(R"(sent cmd=MSG_ROOM_MOVE .*at=(\S+))");
    std::vector<double> times;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        times.push_back(std::stod((*it)[1]));
    return times;
}

double lastStepTime(const std::string& output) {
    static const std::regex step(R"(\[(\S+)\] step \d+: expect)");
    double at = 0;
    for (std::sregex_iterator it(output.begin(), output.end(), step), end; it != end; ++it)
        at = std::stod((*it)[1]);
    return at;
}

// Client A holds "Vertical" 1 for a second in the camera-relative scheme (the dev server's normal one,
// `--control-mode 0`) while client B watches: A sends at most one report per 100 ms while it moves and none
// once it stands, and the room corrects none of them. Then A jumps 500 units: the room refuses that report
// and A snaps back to where it stood, which is where B shows it, at its heading.
TEST(PlayerTankRun, ADrivenTanksReportsAreThrottledAcceptedAndEndWhereItStands) {
    const PairRun run =
        playPair("drive.json", "drive-watch.json",
                 {"--room-size", "2", "--room-seconds", "30", "--new-guide", "1", "--control-mode", "0"});
    ASSERT_TRUE(run.passed);
    const CommandRun &a = run.a, &b = run.b;

    // One correction: of the teleport's report only.
    EXPECT_EQ(arrivals(a.output, "MSG_ROOM_MOVE").size(), 1u) << a.output;
    // Spaced at the sender; their arrivals at B carry the server's and B's own scheduling too.
    const std::vector<double> sent = sentMoves(a.output);
    ASSERT_GE(sent.size(), 3u) << a.output;
    for (std::size_t i = 1; i < sent.size(); ++i)
        EXPECT_GE(sent[i] - sent[i - 1], 0.099) << "report " << i << "\n" << a.output;
    const std::vector<double> relayed = arrivals(b.output, "MSG_ROOM_MOVE_BROADCAST");
    ASSERT_GE(relayed.size(), 3u) << b.output;
    EXPECT_GE(lastStepTime(b.output) - relayed.back(), 1.5) << b.output;  // at rest: silent

    const std::vector<HeldPose> driven = heldPoses(a.output), seen = heldPoses(b.output);
    ASSERT_EQ(driven.size(), 3u) << a.output;
    ASSERT_EQ(seen.size(), 2u) << b.output;
    EXPECT_GE(std::hypot(driven[1].x - driven[0].x, driven[1].z - driven[0].z), 0.5) << a.output;
    // A snapped back; B never showed the jump.
    for (const auto& [at, output] : {std::pair{driven[2], &a.output}, std::pair{seen[1], &b.output}}) {
        EXPECT_NEAR(at.x, driven[1].x, 0.01) << *output;
        EXPECT_NEAR(at.z, driven[1].z, 0.01) << *output;
        EXPECT_NEAR(std::remainder(at.yaw - driven[1].yaw, 360.0), 0, 0.01) << *output;
    }
}

// The move check is fair to a player who hitches: A's frames stall for 250 and 150 ms while it drives
// (the next frame catches up), or the server stops for 250 ms while A drives (the reports meanwhile are
// handled back to back); either way the room corrects only the teleport's report.
TEST(PlayerTankRun, AStallOfTheDriverOrOfTheServerEarnsOnlyTheTeleportsCorrection) {
    const PairRun driverStalls = playPair(testPlay("drive-stall.json"), "drive-watch.json");
    ASSERT_TRUE(driverStalls.passed);
    EXPECT_EQ(arrivals(driverStalls.a.output, "MSG_ROOM_MOVE").size(), 1u) << driverStalls.a.output;
    EXPECT_EQ(count(driverStalls.server, "refused: farther than its speed allows"), 1u)
        << driverStalls.server;

    // Stopped once A's third report has come: A drives a second, one report per 100 ms.
    const auto stallMidDrive = [](DevServerProcess& server) {
        pumpUntil([&] { return count(server.output(), "room MSG_ROOM_MOVE (") >= 3; },
                  loopbackDeadline(std::chrono::seconds(90)),
                  [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
        server.stall(std::chrono::milliseconds(250));
    };
    const PairRun serverStalls =
        playPair("drive.json", "drive-watch.json",
                 {"--room-size", "2", "--room-seconds", "30", "--new-guide", "1"}, stallMidDrive);
    ASSERT_TRUE(serverStalls.passed);
    EXPECT_EQ(arrivals(serverStalls.a.output, "MSG_ROOM_MOVE").size(), 1u) << serverStalls.a.output;
    EXPECT_EQ(count(serverStalls.server, "refused: farther than its speed allows"), 1u)
        << serverStalls.server;
}

// Client A drives over the first pick-up (4003, stealth) halfway between the sides: it asks for it once,
// the pick-up goes on both clients, A's tank takes the hidden look on B and A's own stealth flag turns
// on. A then fires at B ahead: one volley and one hit report naming B, from A only, and both clients see
// B at 1380; B's replay of A's volley shows A again while the stealth still runs.
TEST(PlayerTankRun, APickedUpStealthHidesTheTankFromTheEnemyUntilItFires) {
    const PairRun run = playPair("pickup-fire.json", "pickup-fire-watch.json");
    ASSERT_TRUE(run.passed);

    EXPECT_EQ(count(run.server, "(4003) taken by tank"), 1u) << run.server;
    EXPECT_FALSE(std::regex_search(run.server, std::regex("pick-up [^\n]* refused"))) << run.server;
    // B shows A again on the replayed volley, before the stealth's end arrives (the output is in order).
    const std::string& seen = run.b.output;
    const auto hidden = seen.find("hidden=true"), shownAgain = seen.rfind("hidden=false");
    const auto ended = seen.find("cmd=MSG_ROOM_DEL_BUFF");
    ASSERT_NE(hidden, std::string::npos) << seen;
    ASSERT_NE(ended, std::string::npos) << seen;
    EXPECT_GT(shownAgain, hidden) << seen;
    EXPECT_LT(shownAgain, ended) << seen;
}

}  // namespace
