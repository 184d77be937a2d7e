#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

namespace json = boost::json;

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The turntable and the gift code window against the dev server: one spin of the unlocked turn turns
// the wheel to the server's reward, and the gift code pays once by mail while its second try is refused.
TEST(ActivityEventsRun, TheWheelSpinsOnceAndAGiftCodePaysOnce) {
    TempDir state, clientHome;
    CommandRun client;
    {
        DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
        ASSERT_TRUE(server.started()) << server.output();
        const std::string file = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/activity-events.json";
        client = runCommand("cd '" + clientHome.str() + "' && " +
                            gameCommand(clientHome, server, TANKCLIENT_PATH, "--play '" + file + "'"));
        EXPECT_EQ(client.exitCode, 0) << client.output;
        const std::string log = server.output();
        EXPECT_EQ(count(log, "MSG_ACTIVE_GET_DAYONLINE_REWARD (1207)"), 1u) << log;
        // Two presses before the answer send the code once; the later try is the refused one.
        EXPECT_EQ(count(log, "MSG_PLATFORM_CODE_REWARD_GET (3006)"), 2u) << log;
        // The client never writes the code to its log; only the play runner names the step that types it.
        EXPECT_EQ(count(client.output, "WELCOME100"), count(client.output, "type WELCOME100"));
    }
    const json::value root = json::parse(state.read("accounts.json"));
    const std::string account = json::serialize(root.at("accounts").at(0));
    EXPECT_EQ(count(account, "mail_title_gift_code"), 1u) << account;
    for (const char* png : {"turntable.png", "activities.png", "advert.png", "giftcode.png"})
        EXPECT_GT(clientHome.read(png).size(), 1000u) << png;
}

}  // namespace
