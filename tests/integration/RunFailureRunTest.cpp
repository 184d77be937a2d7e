// Runs that fail say so: a play file that cannot be read, a play step that
// opens no window, a server lost under a time limit; each with its cause on the
// standard error and an exit code other than 0.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "PlayPair.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The command's standard error alone: its standard output is dropped.
std::string errorsOnly(std::string command) {
    command.replace(command.rfind(" 2>&1"), 5, " 2>&1 1>/dev/null");
    return command;
}

TEST(RunFailureRun, APlayFileThatCannotBeReadIsNamedOnceWithTheReason) {
    const TempDir home;
    std::filesystem::create_directories(home.path() / "folder.json");
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {{home.str() + "/nosuch.json", "no such file"},
                 {home.str() + "/folder.json", "a folder, not a file"}};
    for (const auto& c : cases) {
        const CommandRun run =
            runCommand(std::string("'") + TANKCLIENT_PATH + "' --update http://127.0.0.1:9 --play '" +
                       c.file + "' 2>&1 1>/dev/null");
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(has(run.output, "tankclient: " + c.file + ": " + c.reason + "\n")) << run.output;
        EXPECT_EQ(count(run.output, c.file), 1u) << run.output;
    }
}

// A window name the client has no window for fails its step with the name; the
// names before it open.
TEST(RunFailureRun, AMisspelledWindowNameFailsItsStep) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const TempDir home;
    const std::string file = home.str() + "/windows.json";
    std::ofstream(file) << "{\"steps\": [\n"
                           "  {\"do\": \"open-window\", \"name\": \"ShopMaxWindow\"},\n"
                           "  {\"do\": \"open-window\", \"name\": \"ShopMaxWindw\"},\n"
                           "  {\"do\": \"wait\", \"seconds\": 1}\n]}";
    const CommandRun run =
        runCommand(errorsOnly(gameCommand(home, server, TANKCLIENT_PATH, "--play '" + file + "'")));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play failed: line 3: no window named ShopMaxWindw opens"))
        << run.output;
    EXPECT_FALSE(has(run.output, "line 2")) << run.output;
}

// Waits until the first player, in the game, sends its first request after the
// entry, then kills the server: its clients are left to find out for
// themselves.
HeldServerPorts killOnceInTheGame(DevServerProcess& server) {
    const auto inTheGame = [&server] {
        const std::string& out = server.output();
        const std::size_t entered = out.find("enter game ");
        return entered != std::string::npos && out.find("\nlogic MSG_", entered) != std::string::npos;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!inTheGame() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return server.killAndHold();
}

// A server lost under --seconds fails the run, whether the client's reconnect
// attempts give up before the end, or the run ends (here its play file passes)
// while the logic link is still being dialled.
TEST(RunFailureRun, ARunThatLosesItsServerExitsNonZero) {
    {
        DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
        ASSERT_TRUE(server.started()) << server.output();
        const TempDir home;
        CommandRun run;
        std::thread client([&] {
            run = runCommand(errorsOnly(gameCommand(home, server, TANKCLIENT_PATH, "--seconds 150")));
        });
        const HeldServerPorts gone = killOnceInTheGame(server);
        client.join();
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(has(run.output, "tankclient: network stopped: reason 4 (lost)")) << run.output;
    }
    {
        DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
        ASSERT_TRUE(server.started()) << server.output();
        const TempDir home;
        const std::string file = home.str() + "/lost.json";
        // The logic link's loss as the client logs it: the wait passes while its
        // reconnect is being dialled.
        std::ofstream(file) << R"({"steps": [{"do": "wait", "for": "log", "within": 120, "text": )"
                            << "\"NetEventHandlerDisconnect logic:127.0.0.1,port:" << server.logic
                            << ",reason:disconnect_silence\"}]}";
        CommandRun run;
        std::thread client([&] {
            run = runCommand(errorsOnly(
                gameCommand(home, server, TANKCLIENT_PATH, "--seconds 150 --play '" + file + "'")));
        });
        const HeldServerPorts gone = killOnceInTheGame(server);
        client.join();
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(has(run.output, "tankclient: the run ends with the logic server lost")) << run.output;
        EXPECT_FALSE(has(run.output, "play failed")) << run.output;
    }
}

}  // namespace
