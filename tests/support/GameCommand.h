#pragma once
#include <string>

#include "support/DevServerProcess.h"
#include "support/TempDir.h"

// The command line of a program of the game (tankclient, room-bot) that logs in through the loader of
// the dev server's HTTP side, with the sample assets and a data folder of its own in `home` (so a guest
// of its own); its output and errors together.
inline std::string gameCommand(const TempDir& home, const DevServerProcess& server,
                               const std::string& program, const std::string& arguments) {
    return "XDG_DATA_HOME='" + home.str() + "/data' XDG_CACHE_HOME='" + home.str() + "/cache' '" + program +
           "' " + arguments + " --assets '" + GAME_SOURCE_DIR +
           "/assets/sample' --update http://127.0.0.1:" + std::to_string(server.http) + " 2>&1";
}
