#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The client's standard error alone: its standard output is dropped.
CommandRun errorsOf(const std::string& arguments) {
    return runCommand(std::string("'") + TANKCLIENT_PATH + "' " + arguments + " --assets '" +
                      GAME_SOURCE_DIR + "/assets/sample' 2>&1 1>/dev/null");
}

// An empty version-server address is refused with its reason, not run offline; a play file that cannot
// be read names its line on the standard error.
TEST(StandardErrorRun, AnEmptyUpdateAddressAndABadPlayFileAreRefusedOnTheStandardError) {
    const CommandRun empty = errorsOf("--update ''");
    EXPECT_EQ(empty.exitCode, 2) << empty.output;
    EXPECT_TRUE(has(empty.output, "tankclient: --update needs the version server's URL")) << empty.output;

    TempDir home;
    const std::string file = home.str() + "/bad.json";
    std::ofstream(file) << "{\"steps\": [\n  {\"do\": \"jump\"}\n]}";
    const CommandRun bad = errorsOf("--update http://127.0.0.1:9 --play '" + file + "'");
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_TRUE(has(bad.output, "line 2: no step \"jump\"")) << bad.output;
}

// A play step that fails ends the run with its reason on the standard error too.
TEST(StandardErrorRun, AFailedPlayStepIsNamedOnTheStandardError) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const std::string file = home.str() + "/fails.json";
    std::ofstream(file)
        << "{\"steps\": [\n  {\"do\": \"expect\", \"panel\": \"NoSuchPanel\", \"within\": 1}\n]}";
    std::string command = gameCommand(home, server, TANKCLIENT_PATH, "--play '" + file + "'");
    command.replace(command.rfind(" 2>&1"), 5, " 2>&1 1>/dev/null");
    const CommandRun run = runCommand(command);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play failed: line 2")) << run.output;
}

}  // namespace
