#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "LookedPlay.h"

namespace {

// The footprint of a sample tank's body, 2 wide and 4 long, where the tank stands.
std::array<std::array<double, 2>, 4> footprint(const HeldPose& pose) {
    const double yaw = pose.yaw * M_PI / 180, c = std::cos(yaw), s = std::sin(yaw);
    std::array<std::array<double, 2>, 4> corners{};
    const double half[4][2] = {{-1, -2}, {1, -2}, {1, 2}, {-1, 2}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {pose.x + half[i][0] * c + half[i][1] * s, pose.z - half[i][0] * s + half[i][1] * c};
    return corners;
}

// Whether two footprints overlap by more than `slack` (separating axes of both boxes).
bool overlap(const HeldPose& a, const HeldPose& b, double slack) {
    const auto pa = footprint(a), pb = footprint(b);
    for (const auto* poly : {&pa, &pb})
        for (int i = 0; i < 4; ++i) {
            const auto& p = (*poly)[i];
            const auto& q = (*poly)[(i + 1) % 4];
            const double nx = q[1] - p[1], nz = p[0] - q[0], n = std::hypot(nx, nz);
            double minA = 1e9, maxA = -1e9, minB = 1e9, maxB = -1e9;
            for (const auto& c : pa) {
                const double d = (c[0] * nx + c[1] * nz) / n;
                minA = std::min(minA, d);
                maxA = std::max(maxA, d);
            }
            for (const auto& c : pb) {
                const double d = (c[0] * nx + c[1] * nz) / n;
                minB = std::min(minB, d);
                maxB = std::max(maxB, d);
            }
            if (maxA < minB + slack || maxB < minA + slack) return false;
        }
    return true;
}

// A free-for-all against a computer tank that drives up to the player, who stands and faces it: the
// computer tank stops at the player's tank, and the player's drive and turn toward it stop there too;
// neither body stands in the other.
TEST(BattleMeetRun, AComputerTankAndThePlayersTankThatMeetStopAtEachOthersBody) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1", "--room-size", "1", "--room-bots", "1",
                                             "--robot-health", "600", "--room-seconds", "100"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(lookedPlayCommand(home, server, "robot-meet.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("tankclient: play passed"), std::string::npos) << run.output;
    for (const char* shot : {"robot-meet.png", "robot-meet-drive.png"})
        EXPECT_GT(home.read(shot).size(), 1000u) << shot;
    const std::vector<HeldPose> poses = heldPoses(run.output);
    ASSERT_EQ(poses.size(), 4u) << run.output;
    for (std::size_t i = 0; i < poses.size(); i += 2) {
        const HeldPose &self = poses[i], &robot = poses[i + 1];
        // It came to meet the player (from 60 away) ...
        EXPECT_LT(std::hypot(self.x - robot.x, self.z - robot.z), 6.0) << run.output;
        // ... and stands outside the player's body, bar the margin at which bodies touch.
        EXPECT_FALSE(overlap(self, robot, 0.05)) << i << "\n" << run.output;
    }
}

}  // namespace
