/*
 * Runs the real client against development servers as separate processes and judges each run by
 * its exit code, its printed lines, the server's log and the files left on disk. The fixture's two
 * folders carry the state: one holds the client's saved account and downloaded bundles, the other
 * the server's accounts. Running the client twice on the same client folder therefore stands for a
 * second start of the same device. Tests that need an existing account first run the client once
 * to make it, and they check that the server started before any client runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/HeldPort.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One tankclient against a version server, its data folder (with its data key and downloaded bundles)
// in `home`: the loader checks the version, updates the bundles and enters the game, then the login runs.
std::string clientCommand(const TempDir& home, const std::string& versionServer,
                          const std::string& extra = "") {
    // Both XDG folders point into `home`, so runs with the same `home` share account and bundles,
    // and runs with different ones share nothing. The paths stand in single quotes to survive
    // spaces, while `extra` stays unquoted so that "--level map_desert" arrives as two arguments.
    // The final redirection puts error output into the same captured text that the tests search.
    return "XDG_DATA_HOME='" + home.str() + "/data' XDG_CACHE_HOME='" + home.str() + "/cache' '" +
           TANKCLIENT_PATH + "' --assets '" + GAME_SOURCE_DIR + "/assets/sample' --update " + versionServer +
           " " + extra + " 2>&1";
}
std::string clientCommand(const TempDir& home, const DevServerProcess& server,
                          const std::string& extra = "") {
    // Only the HTTP port goes on the command line; the ports of the login and logic servers are
    // not passed here.
    return clientCommand(home, "http://127.0.0.1:" + std::to_string(server.http), extra);
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The servers' guests are past the tutorial, so that a run ends in the garage (a new guest's first
// battle is the tutorial, see PlayRunTest).
class LoginRunTest : public ::testing::Test {
protected:
    // This lies under the XDG_DATA_HOME that clientCommand sets, so the two paths have to change
    // together.
    fs::path accountFile() const { return home.path() / "data/tankclient/molvenix.acc"; }

    // GoogleTest builds a new fixture for each test, so a test starts with no saved account and
    // the folders last through all of its runs.
    TempDir home;
    TempDir serverState;
};

TEST_F(LoginRunTest, FirstStartMakesAGuestAndTheSecondLogsInToIt) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();

    const CommandRun first = runCommand(clientCommand(home, server));
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(has(first.output, "tankclient: loader stage 10_1_1_LOAD_UPDATE_ASSETURL")) << first.output;
    EXPECT_TRUE(has(first.output, "tankclient: loader stage 14_LOAD_READY")) << first.output;
    EXPECT_TRUE(has(first.output, "tankclient: loader ended with LS_OK")) << first.output;
    EXPECT_TRUE(fs::exists(home.path() / "data/tankclient/assets/datafiles.pkg"));
    EXPECT_TRUE(has(first.output, "tankclient: entered the game as guest100001")) << first.output;
    EXPECT_TRUE(has(first.output, "tankclient: frame gf_garage")) << first.output;
    EXPECT_TRUE(fs::exists(accountFile()));
    EXPECT_TRUE(fs::exists(serverState.path() / "accounts.json"));
    // The quotes are part of the search: a key such as "passwordHash" does not match, only a field
    // named exactly "password".
    EXPECT_FALSE(has(serverState.read("accounts.json"), "\"password\""));

    const CommandRun second = runCommand(clientCommand(home, server));
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(has(second.output, "tankclient: entered the game as guest100001")) << second.output;
    EXPECT_FALSE(has(second.output, "10_1_1_LOAD_UPDATE_ASSETURL")) << "nothing changed: " << second.output;
    const std::string log = server.output();
    EXPECT_TRUE(has(log, "login guest100001 (created)")) << log;
    // The first and last match coincide only when there is a single one; the check before it rules
    // out that both are npos. So the second login made no new account.
    EXPECT_EQ(log.find("(created)"), log.rfind("(created)")) << log;
}

TEST_F(LoginRunTest, AnAccountTheServerRefusesShowsTheFailureAndStaysOnTheLogin) {
    {
        DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str(), "--new-guide", "1"});
        ASSERT_TRUE(server.started()) << server.output();
        ASSERT_EQ(runCommand(clientCommand(home, server)).exitCode, 0);
    }
    // Another server does not know the saved account.
    TempDir otherState;
    // The client keeps `home` with its saved account, but this server starts on an empty state
    // folder and so has no such account.
    DevServerProcess other(DEVSERVER_PATH, {"--state", otherState.str(), "--new-guide", "1"});
    ASSERT_TRUE(other.started()) << other.output();
    const CommandRun refused = runCommand(clientCommand(home, other));
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    // The failure's text comes from the languages the loader loaded.
    EXPECT_TRUE(has(refused.output, "tankclient: login state LS_VERIFY_FAILED")) << refused.output;
    EXPECT_TRUE(has(refused.output, "windows: InformWindow \"Login failed: wrong account or password.\""))
        << refused.output;
    EXPECT_FALSE(has(refused.output, "frame gf_garage")) << refused.output;
    EXPECT_TRUE(fs::exists(accountFile()));  // a refusal is no reason to drop the saved account
}

TEST_F(LoginRunTest, ASecondClientOnTheSameAccountStopsTheFirstWithRepeat) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    // This run makes the account beforehand, so that both later clients find it saved and neither
    // has to create one.
    ASSERT_EQ(runCommand(clientCommand(home, server)).exitCode, 0);

    // The first client stays in the game while the second logs in with the same saved account.
    std::string firstOutput;
    // runCommand returns only when its client has ended, so the first client needs a thread of its
    // own. The thread writes firstOutput, which may be read only after the join.
    std::thread first([&] { firstOutput = runCommand(clientCommand(home, server, "--seconds 25")).output; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The preparing run already logged one entry, so first and last match are equal until the
    // first client's entry adds another. With entries at offsets 100 and 900, find gives 100 and
    // rfind 900, and the wait ends. Its 20 s limit is shorter than the client's 25 s stay.
    while (server.output().find("enter game guest100001") ==
               server.output().rfind("enter game guest100001") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const CommandRun second = runCommand(clientCommand(home, server));
    first.join();
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(has(firstOutput, "tankclient: network stopped: reason 5 (repeat)")) << firstOutput;
    EXPECT_TRUE(has(server.output(), "kick guest100001")) << server.output();
}

TEST_F(LoginRunTest, TheSampleLevelLoadsFromTheDownloadedBundles) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun run = runCommand(clientCommand(home, server, "--level map_desert"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: level map_desert loaded with")) << run.output;
    EXPECT_TRUE(fs::exists(home.path() / "data/tankclient/assets/map_desert.pkg"));

    // The same `home` is used again, so the bundles are already there and the unknown level name
    // is what makes this run differ.
    const CommandRun missing = runCommand(clientCommand(home, server, "--level map_nowhere"));
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_TRUE(has(missing.output, "tankclient: level map_nowhere failed")) << missing.output;
}

TEST_F(LoginRunTest, AVersionServerThatDoesNotAnswerEndsTheRunAtItsStage) {
    // It stays in scope until the run is over, so the port is held for the client's whole attempt.
    const HeldPort refusing(SOCK_STREAM);
    ASSERT_GT(refusing.port(), 0);
    const CommandRun run =
        runCommand(clientCommand(home, "http://127.0.0.1:" + std::to_string(refusing.port())));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: loader stage 2_2WAIT_CHECK_URL_FAILURE")) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: windows: InformWindow \"The version check failed. Retry?\""))
        << run.output;
    EXPECT_FALSE(has(run.output, "frame gf_garage")) << run.output;
}

TEST_F(LoginRunTest, WithoutStateTheServerLeavesNothingBehind) {
    // The server's temporary folder goes under a folder of this test alone.
    TempDir tmp;
    const char* previous = std::getenv("TMPDIR");
    // The text is copied because the setenv below may invalidate the pointer getenv returned. From
    // then on `previous` only tells whether the variable was set at all.
    const std::string saved = previous ? previous : "";
    ::setenv("TMPDIR", tmp.str().c_str(), 1);
    {
        DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
        // The variable is restored before the first ASSERT, which would leave the test early, and
        // before the client is started, so only the server inherits the test's folder.
        previous ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
        ASSERT_TRUE(server.started()) << server.output();
        // Without this check the last one would prove nothing, since a server that put its files
        // elsewhere would also leave this folder empty.
        EXPECT_FALSE(fs::is_empty(tmp.path()));
        ASSERT_EQ(runCommand(clientCommand(home, server)).exitCode, 0);
    }
    // Checked after the block, because the server's object has to be destroyed first.
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}

}  // namespace
