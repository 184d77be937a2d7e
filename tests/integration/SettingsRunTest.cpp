#include <gtest/gtest.h>

#include <string>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

// The settings' picture, other and controls windows from the garage, each switch drawn with its box: the
// picture's high quality turned off and left unsaved, the location turned off and kept in the player's
// preferences.
TEST(SettingsRun, TheSettingsWindowsShowEverySwitchWithItsBoxAndKeepWhatIsConfirmed) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const std::string file = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/settings-switches.json";
    const CommandRun client = runCommand("cd '" + home.str() + "' && " +
                                         gameCommand(home, server, TANKCLIENT_PATH, "--play '" + file + "'"));
    EXPECT_EQ(client.exitCode, 0) << client.output;
    ASSERT_NE(client.output.find("tankclient: play passed"), std::string::npos) << client.output;
    for (const char* shot : {"settings-picture.png", "settings-other.png", "settings-controls.png"})
        EXPECT_GT(home.read(shot).size(), 1000u) << shot;
    const std::string prefs = home.read("data/tankclient/prefs.json");
    EXPECT_NE(prefs.find("\"PPF_ADDRESS_USE\":0"), std::string::npos) << prefs;
    // The cancelled picture window changed nothing: high quality stays on.
    EXPECT_NE(prefs.find("\"PPF_SET_QUALITY_LOW\":0"), std::string::npos) << prefs;
}

}  // namespace
