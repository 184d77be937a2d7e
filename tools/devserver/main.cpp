// tank-devserver: the login, logic and room servers of the development setup, on loopback.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "AccountStore.h"
#include "DevServer.h"
#include "EnterGameSnapshot.h"
#include "HttpServer.h"
#include "InventoryServer.h"
#include "LogicRoomAnswers.h"
#include "LoginServers.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void requestStop(int) {
    g_stop = 1;
}

bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tank-devserver [--login-port P] [--logic-port P] [--room-port P] [--http-port P]\n"
                 "                      [--state DIR] [--game-data FILE] [--assets DIR]\n"
                 "  a port of 0 (the default) takes a free port; the ports are printed on one line\n"
                 "  the accounts live in DIR (default: a temporary folder removed at the end)\n"
                 "  the HTTP side serves the version check, conf.json and the bundles of --assets\n"
                 "  (default: the sample bundles of the build)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Ports requested;
    std::string stateDir;
    std::string gameData = DEVSERVER_GAME_DATA;
    std::string assets = SAMPLE_BUNDLE_DIR;
    int httpPort = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (option == "--login-port") {
            if (!parsePort(value, requested.login)) return usage();
        } else if (option == "--logic-port") {
            if (!parsePort(value, requested.logic)) return usage();
        } else if (option == "--room-port") {
            if (!parsePort(value, requested.room)) return usage();
        } else if (option == "--state") {
            stateDir = value;
        } else if (option == "--game-data") {
            gameData = value;
        } else if (option == "--http-port") {
            if (!parsePort(value, httpPort)) return usage();
        } else if (option == "--assets") {
            assets = value;
        } else {
            return usage();
        }
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    // Without --state the run leaves nothing behind.
    std::string temporaryState;
    if (stateDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tank-devserver-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::fprintf(stderr, "tank-devserver: cannot make a state folder\n");
            return 1;
        }
        stateDir = temporaryState = pattern;
    }
    int result = 0;
    try {
        std::filesystem::create_directories(stateDir);
        devserver::AccountStore accounts(stateDir);
        const devserver::EnterGameSnapshot snapshot(gameData);
        devserver::DevServer server;
        const auto ports = server.start("127.0.0.1", requested);
        if (!ports) throw std::runtime_error("the servers do not start");
        devserver::PlayerStates states(accounts, snapshot);
        devserver::LoginServers logins(accounts, states, "127.0.0.1", ports->logic);
        logins.install(server);
        devserver::InventoryServer inventory(accounts, states, logins, gameData);
        inventory.install(server);
        devserver::LogicRoomAnswers roomAnswers(gameData, logins, snapshot);
        roomAnswers.install(server);
        devserver::HttpServer http({assets, "127.0.0.1:" + std::to_string(ports->login)});
        const int boundHttp = http.start(httpPort);
        std::printf("tank-devserver ports login=%d logic=%d room=%d http=%d\n", ports->login, ports->logic,
                    ports->room, boundHttp);
        std::fflush(stdout);
        while (!g_stop) server.pump(50);
        http.stop();
        server.stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tank-devserver: %s\n", error.what());
        result = 1;
    }
    if (!temporaryState.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporaryState, ec);
    }
    return result;
}
