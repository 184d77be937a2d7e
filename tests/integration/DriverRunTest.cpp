#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <string>

#include "FirstLogin.h"
#include "support/AccountFile.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

namespace json = boost::json;

using account_file::count;
using account_file::nowSeconds;

json::object& account(json::value& root) {
    return account_file::firstAccount(root);
}

// A level-12 guest without drivers: the garage's first seat opens the crew window on the first driver
// for hire; it is hired once however often the button is pressed, seated in place 1 and set training;
// an attempt to seat it in a seat above the player's level is refused and changes nothing.
TEST(DriverRun, AHiredDriverIsSeatedAndTrainedAndALockedSeatIsRefused) {
    TempDir state, home;
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/";
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    json::value root = json::parse(state.read("accounts.json"));
    json::object inventory =
        account(root)["inventory"].is_object() ? account(root)["inventory"].as_object() : json::object();
    inventory["lv"] = 12;
    inventory["vip"] = 0;
    inventory["dollar"] = 5000;
    inventory["crystal"] = 800;
    inventory["items"] = json::object{{"10001", 7}};
    inventory["drivers"] = json::array{};
    account(root)["inventory"] = inventory;
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const std::int64_t before = nowSeconds();
    const CommandRun client =
        runCommand("cd '" + home.str() + "' && " +
                   gameCommand(home, server, TANKCLIENT_PATH, "--play '" + sample + "drivers.json'"));
    const std::int64_t after = nowSeconds();
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_EQ(count(server.output(), "MSG_DRIVER_BUY (904)"), 1u) << server.output();
    EXPECT_EQ(count(server.output(), "MSG_DRIVER_LVUP (901)"), 1u) << server.output();

    json::value saved = json::parse(state.read("accounts.json"));
    const json::object& kept = account(saved)["inventory"].as_object();
    EXPECT_EQ(kept.at("crystal").to_number<std::int64_t>(), 800 - 500);   // the hire's price
    EXPECT_EQ(kept.at("dollar").to_number<std::int64_t>(), 5000 - 1000);  // the first training step
    EXPECT_EQ(kept.at("items").at("10001").at("total").to_number<std::int64_t>(), 7 - 5);  // the fragments
    const json::array& drivers = kept.at("drivers").as_array();
    ASSERT_EQ(drivers.size(), 1u) << json::serialize(kept);
    const json::object& hired = drivers[0].as_object();
    EXPECT_EQ(hired.at("driverno").as_string(), "5001");
    EXPECT_EQ(hired.at("used").to_number<std::int64_t>(), 1);
    EXPECT_EQ(hired.at("lv").to_number<std::int64_t>(), 2);
    const std::int64_t lvtime = hired.at("lvtime").to_number<std::int64_t>();
    EXPECT_GE(lvtime, before + 600);  // the row's first step: ten minutes
    EXPECT_LE(lvtime, after + 600);
    EXPECT_GT(home.read("driver-window.png").size(), 1000u);
}

// A driver sold for coins alone (no fragments): the window opens on it with its price cell, the seat bar
// and the carousel drawn; it is hired once, for its price.
TEST(DriverRun, ADriverSoldForCoinsAloneOpensWholeAndIsHiredForItsPrice) {
    TempDir state, home;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    json::value root = json::parse(state.read("accounts.json"));
    json::object inventory =
        account(root)["inventory"].is_object() ? account(root)["inventory"].as_object() : json::object();
    inventory["lv"] = 12;
    inventory["vip"] = 0;
    inventory["dollar"] = 5000;
    inventory["crystal"] = 0;
    inventory["drivers"] = json::array{};
    account(root)["inventory"] = inventory;
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const std::string play = std::string(GAME_SOURCE_DIR) + "/tests/integration/play/driver-s5002.json";
    const CommandRun client = runCommand("cd '" + home.str() + "' && " +
                                         gameCommand(home, server, TANKCLIENT_PATH, "--play '" + play + "'"));
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_EQ(count(server.output(), "MSG_DRIVER_BUY (904)"), 1u) << server.output();

    json::value saved = json::parse(state.read("accounts.json"));
    const json::object& kept = account(saved)["inventory"].as_object();
    EXPECT_EQ(kept.at("dollar").to_number<std::int64_t>(), 5000 - 2000);
    const json::array& drivers = kept.at("drivers").as_array();
    ASSERT_EQ(drivers.size(), 1u) << json::serialize(kept);
    EXPECT_EQ(drivers[0].at("driverno").as_string(), "5002");
    EXPECT_GT(home.read("driver-s5002.png").size(), 1000u);
}

}  // namespace
