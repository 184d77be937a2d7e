#pragma once
#include <string>

#include "PlayPair.h"

// A sample play file's run whose screenshots pass the look check: a finding outside the look exceptions
// fails its screenshot step.
inline std::string lookedPlayCommand(const TempDir& home, const DevServerProcess& server,
                                     const std::string& file) {
    const std::string source = GAME_SOURCE_DIR;
    return "cd '" + home.str() + "' && GAME_LOOK_EXCEPTIONS='" + source +
           "/tests/look/look-exceptions.txt' GAME_LOOK_FAIL=1 " +
           gameCommand(home, server, TANKCLIENT_PATH, "--play '" + samplePlay(file) + "'");
}
