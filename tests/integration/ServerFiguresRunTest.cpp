#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FirstLogin.h"
#include "PlayPair.h"
#include "support/AccountFile.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

namespace json = boost::json;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The first (and only) account's saved record, rewritten by `change` while no server runs.
void seedAccount(const TempDir& state, const std::function<void(json::object&)>& change) {
    json::value root = json::parse(state.read("accounts.json"));
    json::object& account = account_file::firstAccount(root);
    if (!account["inventory"].is_object()) account["inventory"] = json::object();
    change(account["inventory"].as_object());
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);
}

json::object savedRecord(const TempDir& state) {
    json::value root = json::parse(state.read("accounts.json"));
    return account_file::firstAccount(root).at("inventory").as_object();
}

// A command of its own process group whose output is read as it comes and which the test can kill, as
// a phone kills a client that crashed.
class KillableRun {
public:
    explicit KillableRun(const std::string& command) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            ::close(out[0]);
            ::close(out[1]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        reader_ = std::thread([this, fd = out[0]] {
            char buffer[4096];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
                std::lock_guard<std::mutex> hold(lock_);
                output_.append(buffer, static_cast<std::size_t>(n));
            }
            ::close(fd);
        });
    }
    ~KillableRun() { kill(); }
    std::string output() {
        std::lock_guard<std::mutex> hold(lock_);
        return output_;
    }
    bool waitFor(const std::string& part, int seconds) {
        return pumpUntil([&] { return has(output(), part); }, loopbackDeadline(std::chrono::seconds(seconds)),
                         [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    }
    void kill() {
        if (pid_ > 0) {
            ::kill(-pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (reader_.joinable()) reader_.join();
    }

private:
    pid_t pid_ = -1;
    std::mutex lock_;
    std::string output_;
    std::thread reader_;
};

// A player whose saved record holds two free revives is killed twice by the room-bot B: each time the
// kill window offers a free revive with the count the server holds ("( Free revives: 2 )", then 1) and
// no price, its revive button brings the tank back, and the server takes each revive off the saved count
// and none off the crystals.
TEST(ServerFiguresRun, FreeRevivesAreOfferedWithTheirCountAndTakenBeforeCrystals) {
    TempDir state, home, botHome;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    seedAccount(state, [](json::object& record) {
        record["viprelive"] = 2;
        record["crystal"] = 500;
    });
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--room-size", "2", "--room-seconds",
                                             "300", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    CommandRun client, bot;
    std::thread player([&] { client = runCommand(playCommand(home, server, "free-revives.json")); });
    std::thread partner([&] {
        bot = runCommand(gameCommand(botHome, server, ROOMBOT_PATH,
                                     "--name B --script '" + samplePlay("free-revives-bot.json") + "'"));
    });
    player.join();
    partner.join();
    const std::string log = server.output();
    EXPECT_EQ(client.exitCode, 0) << client.output;
    EXPECT_TRUE(has(client.output, "tankclient: play passed")) << client.output;
    EXPECT_EQ(bot.exitCode, 0) << bot.output;
    for (const char* shot : {"free-revive-2.png", "free-revive-1.png"})
        EXPECT_GT(home.read(shot).size(), 1000u);
    EXPECT_EQ(count(log, "free revives left"), 2u) << log;
    EXPECT_FALSE(has(log, "paid 50 crystals")) << log;
    const json::object saved = savedRecord(state);
    EXPECT_EQ(saved.at("viprelive").to_number<std::int64_t>(), 0);
    EXPECT_EQ(saved.at("crystal").to_number<std::int64_t>(), 500);
}

// A client in its battle against one computer tank (room1), killed as a crash kills it.
void crashInBattle(const TempDir& home, DevServerProcess& server) {
    KillableRun crashed(playCommand(home, server, "rejoin-battle.json"));
    ASSERT_TRUE(crashed.waitFor("real-start", 120)) << crashed.output() << server.output();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    crashed.kill();
}

const std::vector<std::string> kRejoinServer = {"--room-size",    "1",   "--room-bots", "1",
                                                "--room-seconds", "300", "--new-guide", "1"};

// A client killed during its battle and started again logs in, is told the room it is still in, asks
// whether that room runs and goes back into the battle (never the garage); the server counts it back.
TEST(ServerFiguresRun, AClientStartedAgainDuringItsBattleGoesBackIntoIt) {
    TempDir state, home;
    std::vector<std::string> options{"--state", state.str()};
    options.insert(options.end(), kRejoinServer.begin(), kRejoinServer.end());
    DevServerProcess server(DEVSERVER_PATH, options);
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(crashInBattle(home, server));
    const CommandRun again = runCommand(playCommand(home, server, "rejoin-back.json"));
    const std::string log = server.output();
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(has(again.output, "tankclient: play passed")) << again.output;
    EXPECT_TRUE(has(again.output, "tankclient: frame gf_battleTeamFree")) << again.output;
    EXPECT_FALSE(has(again.output, "tankclient: frame gf_garage")) << again.output;
    EXPECT_TRUE(has(log, "(still in room1)")) << log;
    EXPECT_TRUE(has(log, "comes back into room room1")) << log;
    EXPECT_GT(home.read("rejoined.png").size(), 1000u);
}

// Killed in its battle's last seconds, the client started again is sent its running room, whose end
// comes while it loads the level (its room-in held back until then): the room-in is answered without a
// room and the player lands in the garage, as from a battle that is over, with no connection-lost window
// however long it stays there.
TEST(ServerFiguresRun, AClientStartedAgainWhoseRoomEndsWhileItLoadsLandsInTheGarage) {
    TempDir state, home;
    std::vector<std::string> options{"--state", state.str(), "--control-stdin"};
    options.insert(options.end(), kRejoinServer.begin(), kRejoinServer.end());
    DevServerProcess server(DEVSERVER_PATH, options);
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(crashInBattle(home, server));
    KillableRun again(playCommand(home, server, "rejoin-over.json"));
    ASSERT_TRUE(again.waitFor("tankclient: frame gf_battleTeamFree", 90))
        << again.output() << server.output();
    ASSERT_TRUE(server.control("room-end room1"));
    ASSERT_TRUE(again.waitFor("tankclient: play ", 170)) << again.output();
    const std::string output = again.output(), log = server.output();
    EXPECT_TRUE(has(output, "tankclient: play passed")) << output;
    EXPECT_TRUE(has(log, "(still in room1)")) << log;
    EXPECT_TRUE(has(log, "control ok room-end room1")) << log;
    EXPECT_TRUE(has(log, "refused: not this player's room (room1)")) << log;
    const std::size_t garage = output.find("tankclient: frame gf_garage");
    ASSERT_NE(garage, std::string::npos) << output;
    EXPECT_LT(output.find("tankclient: frame gf_battleTeamFree"), garage) << output;
    EXPECT_FALSE(has(output, "network-state window")) << output;
    EXPECT_FALSE(has(output, "connection to the game server was lost")) << output;
    EXPECT_GT(home.read("rejoin-over.png").size(), 1000u);
}

// A new player (its login found "fr") rates its tanks in its own profile as a visit of itself does
// (480), and its new legion form names its country "France". In Iron Wolves the legion window's
// "Legion score" and the legion week's column of the same name read one figure (300) beside the
// legion's activity (1500/2000); the player card, the visit, the list and the week draw one emblem.
TEST(ServerFiguresRun, AVisitRatesTanksAsTheirOwnerAndTheLegionScreensReadOneFigure) {
    TempDir state, home;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    seedAccount(state, [](json::object& record) {
        record["country"] = "fr";
        record["lv"] = 12;  // a legion takes players from level 12
    });
    json::value root = json::parse(state.read("accounts.json"));
    const std::string self =
        std::to_string(account_file::firstAccount(root).at("id").to_number<std::int64_t>());
    std::ifstream in(testPlay("figures.json"));
    std::string play((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    play.replace(play.find("{self}"), 6, self);
    const std::string file = (home.path() / "figures.json").string();
    std::ofstream(file) << play;
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun client = runCommand(playCommand(home, server, file));
    EXPECT_EQ(client.exitCode, 0) << client.output;
    EXPECT_TRUE(has(client.output, "tankclient: play passed")) << client.output;
    for (const char* shot : {"figures-profile.png", "figures-visit-self.png", "figures-legion-form.png",
                             "figures-legion-list.png", "figures-legion-window.png",
                             "figures-player-card.png", "figures-visit-ketil.png", "figures-legion-week.png"})
        EXPECT_GT(home.read(shot).size(), 1000u) << shot;
    EXPECT_EQ(savedRecord(state).at("country").as_string(), "fr");
}

}  // namespace
