#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "PlayPair.h"

namespace {

// The robots of the server's log, each with the player who drives it from the start.
std::map<std::string, std::string> robotDrivers(const std::string& log) {
    static const std::regex driven(R"(robot (\d+) driven by (\d+))");
    std::map<std::string, std::string> drivers;
    for (std::sregex_iterator it(log.begin(), log.end(), driven), end; it != end; ++it)
        drivers[(*it)[1]] = (*it)[2];
    return drivers;
}

// When the client's move reports for that tank went (seconds since the run's start), from `from` on.
std::vector<double> reportTimes(const std::string& output, const std::string& id, std::size_t from = 0) {
    const std::regex sent(R"(sent cmd=MSG_ROOM_MOVE moveid=)" + id + R"( at=(\S+))");
    std::vector<double> times;
    for (std::sregex_iterator it(output.begin() + static_cast<std::ptrdiff_t>(from), output.end(), sent), end;
         it != end; ++it)
        times.push_back(std::stod((*it)[1]));
    return times;
}

struct Point {
    double x = 0, z = 0;
};

// The points the room relayed for that tank, up to `until`.
std::vector<Point> relayedPoints(const std::string& output, const std::string& id, std::size_t until) {
    const std::regex moved(R"(message cmd=MSG_ROOM_MOVE_BROADCAST id=)" + id + R"( x=(\S+) z=(\S+))");
    std::vector<Point> points;
    const auto end = output.begin() + static_cast<std::ptrdiff_t>(std::min(until, output.size()));
    for (std::sregex_iterator it(output.begin(), end, moved), last; it != last; ++it)
        points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    return points;
}

// Client A enters first and drives the room's two robots; client B enters after it and sees them. A's
// intelligence reports each robot's moves at most every 200 ms, B shows them from the relayed points
// and replays a robot's volley; a volley B forges for a robot is refused. Then A leaves by the room's
// leave request: B hears that it drives the robots now, their intelligence runs on B, and B's move
// reports for them pass the room's checks.
TEST(RobotHandOverRun, TheLeavingDriversRobotsPassToTheOtherClient) {
    const PairRun run =
        playPair("robots.json", "robots-watch.json",
                 {"--room-size", "2", "--room-bots", "2", "--room-seconds", "120", "--new-guide", "1"});
    ASSERT_TRUE(run.passed) << run.server;
    const std::string &a = run.a.output, &b = run.b.output, &log = run.server;
    const std::string idA = playerIdOf(a), idB = playerIdOf(b);

    const std::map<std::string, std::string> drivers = robotDrivers(log);
    ASSERT_EQ(drivers.size(), 2u) << log;
    for (const auto& [robot, driver] : drivers) EXPECT_EQ(driver, idA) << "robot " << robot << "\n" << log;

    // The refusal and the hand-over, in this order on B.
    const auto refused = b.find("message cmd=MSG_ROOM_EXCEPTION code=3");
    const auto handedOver = b.find("message cmd=MSG_ROOM_OUT_BROADCAST userid=" + idA + " control=" + idB);
    ASSERT_NE(handedOver, std::string::npos) << b;
    EXPECT_LT(refused, handedOver) << b;
    EXPECT_NE(log.find("robots of " + idA + " pass to " + idB), std::string::npos) << log;

    // B's held places of the robots: as they entered, then before the refusal.
    const std::vector<HeldPose> seen = heldPoses(b);
    ASSERT_GE(seen.size(), 4u) << b;
    bool robotFireSeen = false;
    std::size_t n = 0;
    for (const auto& [robot, driver] : drivers) {
        SCOPED_TRACE("robot " + robot);
        // A's reports, then B's: each at least 200 ms after the one before (less the moments between the
        // clock's reading for the gate and the tap's, which a loaded machine may stretch).
        for (const std::vector<double>& reports :
             {reportTimes(a, robot), reportTimes(b, robot, handedOver)}) {
            ASSERT_GE(reports.size(), 2u) << a << "\n" << b;
            for (std::size_t i = 1; i < reports.size(); ++i)
                EXPECT_GE(reports[i] - reports[i - 1], 0.18) << "report " << i;
        }
        EXPECT_TRUE(reportTimes(b.substr(0, handedOver), robot).empty()) << "B drove it before";
        // None of B's reports was refused.
        EXPECT_EQ(log.find("move of tank " + robot + " refused"), std::string::npos) << log;
        EXPECT_EQ(log.find("move of driven tank " + robot + " refused"), std::string::npos) << log;

        // B has moved the robot away from where it entered, along the points relayed for it.
        const std::vector<Point> points = relayedPoints(b, robot, refused);
        ASSERT_GE(points.size(), 2u) << b;
        const HeldPose &entered = seen[n], &later = seen[2 + n];
        EXPECT_GE(std::hypot(later.x - entered.x, later.z - entered.z), 0.5) << b;
        double nearest = INFINITY;
        for (const Point& p : points) nearest = std::min(nearest, std::hypot(later.x - p.x, later.z - p.z));
        EXPECT_LE(nearest, 5.0) << b;
        robotFireSeen =
            robotFireSeen || b.substr(0, refused).find("] fire shooter=" + robot) != std::string::npos;
        ++n;
    }
    EXPECT_TRUE(robotFireSeen) << b;
}

}  // namespace
