// tank-devserver: the login, logic and room servers of the development setup, on loopback.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DevServer.h"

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
                 "usage: tank-devserver [--login-port P] [--logic-port P] [--room-port P] [--state DIR]\n"
                 "  a port of 0 (the default) takes a free port; the ports are printed on one line\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Ports requested;
    std::string stateDir;  // kept for the servers' saved state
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
        } else {
            return usage();
        }
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    devserver::DevServer server;
    const auto ports = server.start("127.0.0.1", requested);
    if (!ports) return 1;
    std::printf("tank-devserver ports login=%d logic=%d room=%d\n", ports->login, ports->logic, ports->room);
    std::fflush(stdout);
    while (!g_stop) server.pump(50);
    server.stop();
    return 0;
}
