#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LookedPlay.h"

namespace {

// A sample tank's body is 0.4 wide and 0.8 long; the arena's walls stand 9 and 7 from its middle.
constexpr double kHalfWidth = 0.2, kHalfLength = 0.4;
constexpr double kWallX = 9.0, kWallZ = 7.0;

// The footprint of a tank's body where it stands.
std::array<std::array<double, 2>, 4> footprint(const HeldPose& pose) {
    const double yaw = pose.yaw * M_PI / 180, c = std::cos(yaw), s = std::sin(yaw);
    std::array<std::array<double, 2>, 4> corners{};
    const double half[4][2] = {{-kHalfWidth, -kHalfLength},
                               {kHalfWidth, -kHalfLength},
                               {kHalfWidth, kHalfLength},
                               {-kHalfWidth, kHalfLength}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {pose.x + half[i][0] * c + half[i][1] * s, pose.z - half[i][0] * s + half[i][1] * c};
    return corners;
}

// Whether two footprints overlap (separating axes of both boxes).
bool overlap(const HeldPose& a, const HeldPose& b) {
    const auto pa = footprint(a), pb = footprint(b);
    for (const auto* poly : {&pa, &pb})
        for (int i = 0; i < 4; ++i) {
            const auto& p = (*poly)[i];
            const auto& q = (*poly)[(i + 1) % 4];
            const double nx = q[1] - p[1], nz = p[0] - q[0];
            double minA = 1e9, maxA = -1e9, minB = 1e9, maxB = -1e9;
            for (const auto& c : pa) {
                minA = std::min(minA, c[0] * nx + c[1] * nz);
                maxA = std::max(maxA, c[0] * nx + c[1] * nz);
            }
            for (const auto& c : pb) {
                minB = std::min(minB, c[0] * nx + c[1] * nz);
                maxB = std::max(maxB, c[0] * nx + c[1] * nz);
            }
            if (maxA <= minB || maxB <= minA) return false;
        }
    return true;
}

// How far the body stands from the nearest wall of the arena; negative when it reaches into one.
double wallGap(const HeldPose& pose) {
    double gap = 1e9;
    for (const auto& c : footprint(pose))
        gap = std::min({gap, kWallX - std::abs(c[0]), kWallZ - std::abs(c[1])});
    return gap;
}

double apart(const HeldPose& a, const HeldPose& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A free-for-all against a computer tank, the player facing it: the computer tank comes up and stops
// clear of the player's tank; the player's drive toward it stops at its body, where the player holds a
// lock on it, and the player drives away.
TEST(BattleMeetRun, AComputerTankStopsClearOfThePlayerWhoStopsAtItAndDrivesAway) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1", "--room-size", "1", "--room-bots", "1",
                                             "--robot-health", "600", "--room-seconds", "100"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(lookedPlayCommand(home, server, "robot-meet.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("tankclient: play passed"), std::string::npos) << run.output;
    for (const char* shot : {"robot-meet.png", "robot-meet-drive.png", "robot-meet-away.png"})
        EXPECT_GT(home.read(shot).size(), 1000u) << shot;
    // The lock on the computer tank the player stopped at: its distance from the muzzle in metres, ten
    // to a unit, about a tank's length (0.8).
    static const std::regex lockText(R"(held: .* text=(\d+) M )");
    std::smatch lock;
    ASSERT_TRUE(std::regex_search(run.output, lock, lockText)) << run.output;
    EXPECT_GE(std::stoi(lock[1]), 5) << run.output;
    EXPECT_LE(std::stoi(lock[1]), 10) << run.output;
    // The tanks' poses: the held lines of the interface's objects left out.
    std::string tankLines;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" text=") == std::string::npos && line.find(" sprite=") == std::string::npos)
            tankLines += line + "\n";
    const std::vector<HeldPose> poses = heldPoses(tankLines);
    ASSERT_EQ(poses.size(), 6u) << run.output;
    const HeldPose &met = poses[0], &metRobot = poses[1], &drove = poses[2], &droveRobot = poses[3],
                   &away = poses[4];
    // It came to meet the player (from 8 or more away), and stopped short of the player's body.
    EXPECT_LT(apart(met, metRobot), 4.5) << run.output;
    EXPECT_GT(apart(met, metRobot), 2 * kHalfLength) << run.output;
    // The player drove up to it and stopped at its body.
    EXPECT_LT(apart(drove, droveRobot), apart(met, metRobot)) << run.output;
    EXPECT_GT(apart(drove, met), 0.5) << run.output;
    // The player drove off again.
    EXPECT_GT(apart(away, drove), 1.0) << run.output;
    for (std::size_t i = 0; i < poses.size(); i += 2) {
        EXPECT_FALSE(overlap(poses[i], poses[i + 1])) << i << "\n" << run.output;
        EXPECT_GT(wallGap(poses[i]), 0) << i << "\n" << run.output;
        EXPECT_GT(wallGap(poses[i + 1]), 0) << i << "\n" << run.output;
    }
}

// Alone in the arena, the player drives straight on into a wall: the tank stops at the wall, its body
// clear of it, and backs away from it.
TEST(BattleMeetRun, ThePlayersTankStopsAtAWallAndBacksAway) {
    DevServerProcess server(DEVSERVER_PATH,
                            {"--new-guide", "1", "--room-size", "1", "--room-seconds", "100"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(lookedPlayCommand(home, server, "drive-wall.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("tankclient: play passed"), std::string::npos) << run.output;
    for (const char* shot : {"drive-wall.png", "drive-wall-back.png"})
        EXPECT_GT(home.read(shot).size(), 1000u) << shot;
    const std::vector<HeldPose> poses = heldPoses(run.output);
    ASSERT_EQ(poses.size(), 3u) << run.output;
    const HeldPose &start = poses[0], &atWall = poses[1], &back = poses[2];
    EXPECT_GT(apart(start, atWall), 5.0) << run.output;
    EXPECT_GT(wallGap(atWall), 0) << run.output;
    EXPECT_LT(wallGap(atWall), 0.5) << run.output;
    EXPECT_GT(wallGap(back), wallGap(atWall) + 1.0) << run.output;
}

}  // namespace
