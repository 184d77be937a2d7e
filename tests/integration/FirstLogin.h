#pragma once
#include <gtest/gtest.h>

#include <string>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

// A new guest's first login (the garage play file) against a dev server of its own with state in
// `state`, so that a test can rewrite the saved account before its run. Fails the test on an error.
inline void firstGuestLogin(const TempDir& state, const TempDir& home) {
    DevServerProcess first(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(first.started()) << first.output();
    const std::string play = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/garage.json";
    const CommandRun login = runCommand(gameCommand(home, first, TANKCLIENT_PATH, "--play '" + play + "'"));
    ASSERT_EQ(login.exitCode, 0) << login.output;
}
