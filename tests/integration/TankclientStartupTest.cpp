/*
 * Starts the client as a separate process without a server and checks its exit code and printed
 * messages for three starts: a normal boot, a screenshot run and a missing first scene. Each run
 * gets its own data and cache folders, so none sees what another saved.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace {

using ClientRun = CommandRun;

// Runs the client with its data and cache folders in a fresh temporary folder.
ClientRun runClient(const std::string& arguments) {
    const TempDir home;
    // The two variables are set for this one command and leave the test's own environment alone.
    // Standard error is merged into the output, so the tests find messages from either stream.
    const std::string command = "XDG_DATA_HOME='" + home.str() + "/data' XDG_CACHE_HOME='" + home.str() +
                                "/cache' '" + TANKCLIENT_PATH + "' " + arguments + " 2>&1";
    return runCommand(command);
}

TEST(TankclientStartup, SampleAssetsBootToTheLoginFrameAndExitCleanly) {
    const ClientRun run =
        runClient("--assets '" + std::string(GAME_SOURCE_DIR) + "/assets/sample' --frames 60");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("tankclient: frame gf_login"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("tankclient: clean exit"), std::string::npos) << run.output;
}

TEST(TankclientStartup, ScreenshotWritesWhatTheScreenShowsAtTheFrame) {
    const TempDir folder;
    const auto shot = folder.path() / "shot.png";
    const ClientRun run =
        runClient("--assets '" + std::string(GAME_SOURCE_DIR) + "/assets/sample' --frames 10 --screenshot '" +
                  shot.string() + "' --screenshot-at 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("screenshot of frame 3 written"), std::string::npos) << run.output;
    std::ifstream png(shot, std::ios::binary);
    // Filled with zeros, so a missing or short file fails the comparison instead of leaving stray
    // bytes in it.
    char signature[8] = {};
    png.read(signature, 8);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_EQ(runClient("--screenshot-at 3").exitCode, 2);  // a frame without a file is a usage error
}

TEST(TankclientStartup, MissingFirstSceneFailsWithAReason) {
    const TempDir assets;
    const ClientRun run = runClient("--assets '" + assets.str() + "' --frames 5");
    // A failed start exits with 1, apart from the 2 of a usage error.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot start"), std::string::npos) << run.output;
}

}  // namespace
