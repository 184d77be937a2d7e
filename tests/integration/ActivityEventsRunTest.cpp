#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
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

json::object& accountOf(json::value& root) {
    return root.at("accounts").at(0).as_object();
}

json::object inventoryOf(json::object& account) {
    const json::value& inventory = account.at("inventory");
    return inventory.is_string() ? json::parse(inventory.as_string()).as_object() : inventory.as_object();
}

// The saved activity record `no` of the inventory; null when it holds none.
json::object* activeOf(json::object& inventory, const std::string& no) {
    if (json::value* list = inventory.if_contains("active"); list && list->is_array())
        for (json::value& record : list->as_array())
            if (record.is_object() && record.as_object()["activeno"] == json::value(no))
                return &record.as_object();
    return nullptr;
}

std::int64_t onlineSeconds(const json::object& record) {
    const json::value* extra = record.if_contains("extra");
    return extra && extra->is_string() ? std::stoll(std::string(extra->as_string())) : 0;
}

// One run of the play file against a dev server on `state`: the server's log and the client's output.
struct PlayLogs {
    std::string server, client;
};
PlayLogs playOnce(const TempDir& state, const TempDir& home, const std::string& file) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    EXPECT_TRUE(server.started()) << server.output();
    if (!server.started()) return {server.output(), ""};
    const std::string path = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/" + file;
    const CommandRun client = runCommand("cd '" + home.str() + "' && " +
                                         gameCommand(home, server, TANKCLIENT_PATH, "--play '" + path + "'"));
    EXPECT_EQ(client.exitCode, 0) << client.output;
    return {server.output(), client.output};
}

// The activity screens of a new guest against the dev server: the turntable counts down to its first
// turn (no time online yet, nothing to spin), the activity list and advert cards show, the gift code
// pays once by mail while its second try is refused, and the Letters page shows its empty slots and no
// claim. The account keeps no letter and no spending. Later, as a veteran with 650 seconds online, one
// spin of the unlocked turn turns the wheel to the server's reward.
TEST(ActivityEventsRun, ANewGuestsWheelCountsDownAVeteransSpinsOnceAndAGiftCodePaysOnce) {
    TempDir state, clientHome;
    const PlayLogs first = playOnce(state, clientHome, "activity-events.json");
    EXPECT_EQ(count(first.server, "MSG_ACTIVE_GET_DAYONLINE_REWARD (1207)"), 0u) << first.server;
    // Two presses before the answer send the code once; the later try is the refused one.
    EXPECT_EQ(count(first.server, "MSG_PLATFORM_CODE_REWARD_GET (3006)"), 2u) << first.server;
    // The client never writes the code to its log; only the play runner names the step that types it.
    EXPECT_EQ(count(first.client, "WELCOME100"), count(first.client, "type WELCOME100"));
    json::value root = json::parse(state.read("accounts.json"));
    const std::string account = json::serialize(accountOf(root));
    EXPECT_EQ(count(account, "mail_title_gift_code"), 1u) << account;
    json::object inventory = inventoryOf(accountOf(root));
    json::object* wheel = activeOf(inventory, "dayonline");
    ASSERT_TRUE(wheel) << account;
    // What the session's own time online gave: no turn taken, short of the first one's 600 seconds.
    EXPECT_EQ((*wheel)["rewardnum"].to_number<std::int64_t>(), 0) << account;
    EXPECT_LT(onlineSeconds(*wheel), 600) << account;
    for (const char* no : {"collectletters", "cost1"}) {
        const json::object* record = activeOf(inventory, no);
        ASSERT_TRUE(record) << no;
        EXPECT_EQ(record->at("optioninfo"), json::value("{}")) << no;
    }
    for (const char* png :
         {"turntable-open.png", "activities.png", "advert.png", "giftcode.png", "letters.png"})
        EXPECT_GT(clientHome.read(png).size(), 1000u) << png;

    // The same account after long play: 650 seconds online unlock the wheel's first turn.
    (*wheel)["extra"] = "650";
    accountOf(root)["inventory"] = inventory;
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);
    const PlayLogs veteran = playOnce(state, clientHome, "turntable-spin.json");
    EXPECT_EQ(count(veteran.server, "MSG_ACTIVE_GET_DAYONLINE_REWARD (1207)"), 1u) << veteran.server;
    json::value saved = json::parse(state.read("accounts.json"));
    json::object kept = inventoryOf(accountOf(saved));
    const json::object* spun = activeOf(kept, "dayonline");
    ASSERT_TRUE(spun);
    EXPECT_EQ(spun->at("rewardnum").to_number<std::int64_t>(), 1);
    EXPECT_GE(onlineSeconds(*spun), 650);
    for (const char* png : {"turntable-ready.png", "turntable.png"})
        EXPECT_GT(clientHome.read(png).size(), 1000u) << png;
}

}  // namespace
