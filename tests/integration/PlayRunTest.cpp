#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string playCommand(const TempDir& home, const DevServerProcess& server, const std::string& file) {
    return gameCommand(home, server, TANKCLIENT_PATH, "--play '" + file + "'");
}
std::string samplePlay(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/assets/sample/play/" + name;
}
std::string testFile(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/tests/integration/play/" + name;
}

// The client plays the sample team fight against a room-bot: both match into one room, the client's own
// battle frame and scene enter it, the room ends by its clock and the client's leave brings it back to
// the garage.
TEST(PlayRun, TheClientPlaysATeamFightAgainstABotAndLeavesForTheGarage) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "8", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir clientHome, botHome;
    CommandRun client, bot;
    std::thread player(
        [&] { client = runCommand(playCommand(clientHome, server, samplePlay("teamfight.json"))); });
    std::thread partner([&] {
        bot = runCommand(gameCommand(botHome, server, ROOMBOT_PATH,
                                     std::string("--name P --script '") + GAME_SOURCE_DIR +
                                         "/tests/integration/room-bot/scripts/partner.json'"));
    });
    player.join();
    partner.join();
    EXPECT_EQ(client.exitCode, 0) << client.output;
    EXPECT_EQ(bot.exitCode, 0) << bot.output;
    EXPECT_TRUE(has(client.output, "tankclient: play passed")) << client.output;
    EXPECT_TRUE(has(client.output, "frame name=gf_battleTeamFree")) << client.output;
    EXPECT_TRUE(has(client.output, "tankclient: frame gf_garage")) << client.output;
    const std::string log = server.output();
    EXPECT_TRUE(has(log, "over: ")) << log;
}

// A new guest's first battle is the tutorial: the enter-game opens the training room, played offline;
// the item mounts its turret, the two bots fall to one hit each, and the leave gives the enter-game items
// back with offline mode off (the sample play file checks each).
TEST(PlayRun, ANewGuestPlaysTheTutorialOfflineAndComesBackToTheGarage) {
    DevServerProcess server(DEVSERVER_PATH);
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    // In its home, where its screenshots land.
    const CommandRun run =
        runCommand("cd '" + home.str() + "' && " + playCommand(home, server, samplePlay("tutorial.json")));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play passed")) << run.output;
    EXPECT_TRUE(has(run.output, "log text=OfflinePackage.enterTutorialScene = training")) << run.output;
    EXPECT_TRUE(has(run.output, "over mvp=")) << run.output;
    // Nothing of the local room reaches the servers: of the room commands only the garage's list of
    // timed rooms.
    const std::string log = server.output();
    for (std::size_t at = log.find("MSG_ROOM_"); at != std::string::npos; at = log.find("MSG_ROOM_", at + 1))
        EXPECT_EQ(log.compare(at, 18, "MSG_ROOM_TYPE_LIST"), 0) << log.substr(at, 40);
}

// A play file with a step the client does not know, a bad axis or value, a time before an earlier
// step's, or that is no JSON, ends the run before anything starts, naming the line.
TEST(PlayRun, ABadStepStopsTheRunNamingItsLine) {
    DevServerProcess server(DEVSERVER_PATH);
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    struct Case {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"{\"steps\": [\n  {\"do\": \"team\", \"type\": \"teamfight\"},\n  {\"do\": \"jump\"}\n]}",
         "line 3: no step \"jump\""},
        {"{\"steps\": [\n  {\"do\": \"use\"}\n]}", "line 2: \"item\" is missing"},
        {"{\"steps\": [\n  {\"do\": \"drive\", \"x\": 0}\n]}", "line 2: \"drive\" needs \"z\""},
        {"{\"steps\": [\n  {\"do\": \"forge-hit\", \"shot\": \"{enemy}_1_2001\"}\n]}",
         "line 2: \"forge-hit\" needs a list of \"targets\""},
        {"{\"steps\": [\n  {\"do\": \"wait\",\n   \"for\": \"frame\",,}\n]}", "line 3: no JSON"},
        {"{\"steps\": [\n  {\"do\": \"axis\", \"axis\": \"Up\", \"value\": 1}\n]}", "line 2: no axis \"Up\""},
        {"{\"steps\": [\n  {\"do\": \"cheat\", \"fire-as\": \"robot0\"}\n]}",
         "line 2: \"robot0\" names no tank (self, enemy, robotN or an id)"},
        {"{\"steps\": [\n\n  {\"do\": \"axis\", \"axis\": \"Vertical\", \"value\": 1.5}\n]}",
         "line 3: the value 1.5 is outside -1..1"},
        {"{\"steps\": [\n  {\"do\": \"axis\", \"axis\": \"Vertical\", \"value\": 1, \"at\": 2},\n"
         "  {\"do\": \"axis\", \"axis\": \"Vertical\", \"value\": 0, \"at\": 1}\n]}",
         "line 3: at 1 s comes before the previous step's 2 s"},
    };
    for (const Case& c : cases) {
        home.write("bad.json", c.file);
        const CommandRun run = runCommand(playCommand(home, server, home.str() + "/bad.json"));
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(has(run.output, c.expected)) << run.output;
        EXPECT_FALSE(has(run.output, "entered the game")) << run.output;
    }
}

// The screen steps against the garage: a script window opens through the scripts' window manager and a
// template window through the window manager, the typing goes through the field's checks (letters and
// digits, at most six), and the screenshot of that moment is written. The template is the test's own,
// in a copy of the sample assets.
TEST(PlayRun, TheScreenStepsOpenAWindowTypeIntoItAndTakeAScreenshot) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home, assets;
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
    std::filesystem::copy(sample, assets.path(), std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(testFile("TestInputWindow.json"),
                               assets.path() / "Prefab/UI/Panel/TestInputWindow.json");
    std::string command = playCommand(home, server, testFile("garage-window.json"));
    const std::string sampleAssets = "--assets '" + sample + "'";
    command.replace(command.find(sampleAssets), sampleAssets.size(), "--assets '" + assets.str() + "'");
    const CommandRun run = runCommand("cd '" + home.str() + "' && " + command);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "tankclient: play passed")) << run.output;
    EXPECT_TRUE(has(run.output, "LuaUIManager.Open(ShopWindow)")) << run.output;
    EXPECT_TRUE(has(run.output, "held: state ")) << run.output;
    const std::string png = home.read("garage-window.png");
    ASSERT_GT(png.size(), 1000u) << run.output;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");

    // A path that names nothing fails its step with the line, and the client ends as usual.
    home.write("missing.json",
               "{\"steps\": [\n  {\"do\": \"wait\", \"for\": \"frame\", \"name\": \"gf_garage\"},\n"
               "  {\"do\": \"type\", \"path\": \"UIRoot/Canvas/Nothing\", \"text\": \"a\"}\n]}");
    const CommandRun missing = runCommand(playCommand(home, server, home.str() + "/missing.json"));
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_TRUE(has(missing.output, "play failed: line 3: no object at UIRoot/Canvas/Nothing"))
        << missing.output;
    EXPECT_TRUE(has(missing.output, "clean exit")) << missing.output;
}

}  // namespace
