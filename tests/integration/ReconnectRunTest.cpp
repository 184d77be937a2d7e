#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "PlayPair.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

// A command whose output is read as it comes, so that the test can act in the middle of the run.
class LiveRun {
public:
    explicit LiveRun(const std::string& command)
        : reader_([this, command] {
              FILE* pipe = ::popen(command.c_str(), "r");
              if (!pipe) return;
              char buffer[4096];
              while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
                  std::lock_guard<std::mutex> hold(lock_);
                  output_.append(buffer, n);
              }
              const int status = ::pclose(pipe);
              std::lock_guard<std::mutex> hold(lock_);
              exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
          }) {}
    ~LiveRun() {
        if (reader_.joinable()) reader_.join();
    }
    std::string output() {
        std::lock_guard<std::mutex> hold(lock_);
        return output_;
    }
    // Waits up to `seconds` for `part` in the output.
    bool waitFor(const std::string& part, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (output().find(part) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    int finish() {
        if (reader_.joinable()) reader_.join();
        return exitCode_;
    }

private:
    std::mutex lock_;
    std::string output_;
    int exitCode_ = -1;
    std::thread reader_;
};

// The player's preferences and data key file: their texts by path below the data folder.
std::map<std::string, std::string> savedFiles(const TempDir& home) {
    std::map<std::string, std::string> files;
    const std::filesystem::path data = home.path() / "data";
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || (name != "prefs.json" && name.find("key") == std::string::npos))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files[std::filesystem::relative(entry.path(), data).string()] = text.str();
    }
    return files;
}

// The preferences but the kind of the last automatic login.
boost::json::object preferences(const std::string& text) {
    boost::json::object prefs = boost::json::parse(text).as_object();
    EXPECT_TRUE(prefs.contains("PPF_SET_LAST_ACCID"));
    prefs.erase("PPF_KEY_AUTO_LOGIN");
    return prefs;
}

// The servers go during a battle and come back on the same ports: the client shows the reconnect window
// with its text for the lost connection, and its button restarts the game, which logs in again and
// reaches the garage, leaving the player's saved files as they were.
TEST(ReconnectRun, ALostServerLeadsThroughTheReconnectWindowBackToTheGarage) {
    TempDir state, home;
    const std::vector<std::string> options{"--room-size",    "1",        "--room-bots", "1",
                                           "--room-seconds", "300",      "--new-guide", "1",
                                           "--state",        state.str()};
    auto server = std::make_unique<DevServerProcess>(DEVSERVER_PATH, options);
    ASSERT_TRUE(server->started()) << server->output();
    const int login = server->login, logic = server->logic, room = server->room, http = server->http;
    LiveRun client(
        gameCommand(home, *server, TANKCLIENT_PATH, "--play '" + testPlay("reconnect.json") + "'"));
    ASSERT_TRUE(client.waitFor("step 7: expect", 120)) << client.output() << server->output();
    const auto before = savedFiles(home);
    EXPECT_FALSE(before.empty());

    server->kill();
    std::vector<std::string> again{"--login-port",        std::to_string(login), "--logic-port",
                                   std::to_string(logic), "--room-port",         std::to_string(room),
                                   "--http-port",         std::to_string(http)};
    again.insert(again.end(), options.begin(), options.end());
    server = std::make_unique<DevServerProcess>(DEVSERVER_PATH, again);
    ASSERT_TRUE(server->started()) << server->output();
    EXPECT_EQ(server->login, login);

    // The restart saves the preferences as they were before it.
    ASSERT_TRUE(client.waitFor("load login...", 180)) << client.output();
    const auto atRestart = savedFiles(home);
    EXPECT_EQ(atRestart.count("tankclient/prefs.json"), 1u);

    const int exitCode = client.finish();
    const std::string out = client.output();
    EXPECT_EQ(exitCode, 0) << out;
    EXPECT_NE(out.find("tankclient: play passed"), std::string::npos) << out;
    // The sample text of the lost connection (state 4), never its key.
    EXPECT_NE(out.find("network-state window: The connection to the game server was lost."),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Miss localization key: connect_state"), std::string::npos) << out;
    EXPECT_NE(out.find("restart release..."), std::string::npos) << out;
    // The same player again, with the same key and preferences.
    const auto entered = out.find("entered the game as ");
    ASSERT_NE(entered, std::string::npos) << out;
    const std::string who = out.substr(entered, out.find(", level", entered) - entered);
    EXPECT_NE(out.find(who, entered + who.size()), std::string::npos) << out;
    const auto after = savedFiles(home);
    EXPECT_EQ(after.at("tankclient/data.key"), before.at("tankclient/data.key"));
    // The login after the restart, as any second login, records that it used the saved guest account.
    EXPECT_EQ(preferences(after.at("tankclient/prefs.json")),
              preferences(atRestart.at("tankclient/prefs.json")));
}

// A battle of one player and a computer tank in which the server silences the player's links (room,
// logic or all) for `seconds` once the battle runs; what the client and the server printed.
struct BlackoutRun {
    int exitCode = -1;
    std::string client, server;
};

BlackoutRun blackoutRun(const std::string& play, const std::string& links, int seconds) {
    TempDir state, home;
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "1", "--room-bots", "1", "--room-seconds", "300",
                                             "--new-guide", "1", "--state", state.str(), "--control-stdin"});
    BlackoutRun run;
    if (!server.started()) {
        ADD_FAILURE() << server.output();
        return run;
    }
    LiveRun client(playCommand(home, server, testPlay(play)));
    // The step after the real start waits for the loss.
    if (client.waitFor("step 7: wait", 150)) {
        const std::string id = playerIdOf(client.output());
        EXPECT_FALSE(id.empty()) << client.output();
        EXPECT_TRUE(server.control("blackout " + id + " " + links + " " + std::to_string(seconds)));
    } else {
        ADD_FAILURE() << "the battle did not start\n" << client.output() << server.output();
    }
    run.exitCode = client.finish();
    run.client = client.output();
    run.server = server.output();
    return run;
}

// Ten seconds without the room link: the client dials the room again and the room-info answer brings
// the battle back, with the tank the room kept; no reconnect window.
TEST(ReconnectRun, ABattleComesBackAfterTenSecondsWithoutItsRoomLink) {
    const BlackoutRun run = blackoutRun("room-blackout.json", "room", 10);
    EXPECT_EQ(run.exitCode, 0) << run.client << run.server;
    EXPECT_NE(run.server.find("control ok blackout"), std::string::npos) << run.server;
    EXPECT_NE(run.client.find("reason:disconnect_silence"), std::string::npos) << run.client;
    EXPECT_NE(run.client.find("actionId = MSG_ROOM_INFO,"), std::string::npos) << run.client;
    EXPECT_EQ(run.client.find("network-state window:"), std::string::npos) << run.client;
    EXPECT_EQ(count(run.server, " is player "), 2u) << run.server;  // the room link, twice
}

// Ten seconds without any link: the logic link comes back and takes up its session (the player's user
// data), the room link brings the battle back.
TEST(ReconnectRun, APlayerResumesItsSessionAfterTenSecondsWithoutAnyLink) {
    const BlackoutRun run = blackoutRun("all-blackout.json", "all", 10);
    EXPECT_EQ(run.exitCode, 0) << run.client << run.server;
    EXPECT_NE(run.server.find("resume "), std::string::npos) << run.server;
    EXPECT_EQ(run.server.find("refused: no session to resume"), std::string::npos) << run.server;
    EXPECT_NE(run.client.find("actionId = MSG_RECONNECT_USEDATA,"), std::string::npos) << run.client;
    EXPECT_EQ(run.client.find("network-state window:"), std::string::npos) << run.client;
}

// A link that stays silent: after four attempts the network stops with the reason of a lost connection
// and shows the reconnect window, for the room link alone as for every link. (A stopped network ends a
// run; the window's restart is the first test's.)
TEST(ReconnectRun, ALinkThatStaysSilentEndsInTheReconnectWindowAfterFourAttempts) {
    for (const char* links : {"room", "all"}) {
        SCOPED_TRACE(links);
        const BlackoutRun run = blackoutRun("link-lost.json", links, 600);
        EXPECT_NE(run.client.find("network stopped: reason 4 (lost) in gf_battleTeamFree"), std::string::npos)
            << run.client;
        EXPECT_EQ(count(run.client, "network-state window: The connection to the game server was lost."), 1u)
            << run.client;
        EXPECT_NE(run.client.find("host:127.0.0.1,port:"), std::string::npos) << run.client;
        EXPECT_NE(run.client.find(",retry:4"), std::string::npos) << run.client;
        EXPECT_EQ(run.client.find(",retry:5"), std::string::npos) << run.client;
        EXPECT_EQ(run.client.find("play failed"), std::string::npos) << run.client;
    }
}

}  // namespace
