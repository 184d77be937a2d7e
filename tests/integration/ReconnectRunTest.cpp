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

}  // namespace
