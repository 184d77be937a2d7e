/*
 * Runs the client on a sample play file against a dev server, then judges the result from what
 * both leave behind. The server log tells how often a request arrived, the saved accounts.json
 * tells what was paid and recorded, and the client's folder holds the screenshots. The saved
 * account is read last, once the server object is gone.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <ctime>
#include <string>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

namespace json = boost::json;

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The first account's saved record.
json::object accountOf(const TempDir& state) {
    return json::parse(state.read("accounts.json")).at("accounts").at(0).as_object();
}

json::object inventoryOf(const json::object& account) {
    const json::value& inventory = account.at("inventory");
    // The inventory may be stored as an object or as a string of JSON text; both come back as an
    // object.
    return inventory.is_string() ? json::parse(inventory.as_string()).as_object() : inventory.as_object();
}

json::object activeOf(const json::object& inventory, const std::string& no) {
    for (const auto& record : inventory.at("active").as_array())
        if (record.at("activeno").as_string() == no) return record.as_object();
    // An empty object means that no record has this number.
    return {};
}

// The sign-in hub against the dev server: opening it on the calendar signs today once, the login
// streak's first day is claimed once for a double click, and the server's saved account holds both.
TEST(SignInRun, TheCalendarSignsTodayOnceAndTheStreaksFirstDayPaysOnce) {
    TempDir state, clientHome;
    CommandRun client;
    {
        // The server lives in this inner block, so its destructor has run before accounts.json is
        // read below.
        DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
        ASSERT_TRUE(server.started()) << server.output();
        const std::string file = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/signin.json";
        client = runCommand("cd '" + clientHome.str() + "' && " +
                            gameCommand(clientHome, server, TANKCLIENT_PATH, "--play '" + file + "'"));
        EXPECT_EQ(client.exitCode, 0) << client.output;
        const std::string log = server.output();
        EXPECT_EQ(count(log, "MSG_DAY_SIGN (105)"), 1u) << log;
        EXPECT_EQ(count(log, "MSG_GET_CONTINUE_REWARD (115)"), 1u) << log;
    }
    const json::object inventory = inventoryOf(accountOf(state));
    // Every day's sign-in reward and the streak's first day each pay 1000 coins to the new guest's 20000.
    EXPECT_EQ(inventory.at("dollar").to_number<std::int64_t>(), 20000 + 1000 + 1000)
        << json::serialize(inventory);
    const json::object month = activeOf(inventory, "monthsign");
    ASSERT_FALSE(month.empty()) << json::serialize(inventory);
    // The record's optioninfo is itself JSON text inside a string and needs a parse of its own.
    const json::value sign = json::parse(month.at("optioninfo").as_string());
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The list must hold today's UTC day of the month and nothing else: on the 7th it reads "[7]".
    EXPECT_EQ(json::serialize(sign.at("days")), "[" + std::to_string(utc.tm_mday) + "]")
        << json::serialize(sign);
    const json::object streak = activeOf(inventory, "continuelogin");
    EXPECT_EQ(streak.at("rewardnum").to_number<std::int64_t>(), 1) << json::serialize(streak);
    EXPECT_EQ(streak.at("optioninfo").as_string(), "[1,0,0]");
    for (const char* png : {"signin-calendar.png", "signin-login.png"})
        EXPECT_GT(clientHome.read(png).size(), 1000u) << png;
}

}  // namespace
