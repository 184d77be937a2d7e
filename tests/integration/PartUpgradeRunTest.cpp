#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <string>

#include "FirstLogin.h"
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

json::object& inventoryOf(json::value& root) {
    return root.as_object()["accounts"].as_array().at(0).as_object()["inventory"].as_object();
}

const json::object* equipOf(const json::object& inventory, const std::string& equipno) {
    for (const auto& e : inventory.at("equips").as_array())
        if (e.at("equipno").as_string() == equipno) return &e.as_object();
    return nullptr;
}

// The sample play file `file` against a dev server over `state`; `serverLog` takes what the server
// printed. Fails the test when the client does not end well.
void play(const TempDir& state, const TempDir& home, const std::string& file, std::string& serverLog) {
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/";
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun client =
        runCommand("cd '" + home.str() + "' && " +
                   gameCommand(home, server, TANKCLIENT_PATH, "--play '" + sample + file + "'"));
    serverLog = server.output();
    ASSERT_EQ(client.exitCode, 0) << client.output;
}

// The worn tank 1005/2005 at star 7: the level-up window levels the turret's first part once (a double
// click sends one request), finishes it for free within the free time, and the star-up window raises
// the turret a star for its coins and three 4201; the saved account holds exactly that.
TEST(PartUpgradeRun, ALevelUpItsFreeFinishAndAStarUpChangeTheAccountByTheServersPrices) {
    TempDir state, home;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    json::value root = json::parse(state.read("accounts.json"));
    json::object& inventory = inventoryOf(root);
    inventory["dollar"] = 20000;
    inventory["crystal"] = 500;
    inventory["equips"] = json::array{
        json::object{{"id", "c1005"}, {"equipno", "1005"}, {"used", 1}, {"star", 7}, {"lefttime", -1}},
        json::object{{"id", "t2005"}, {"equipno", "2005"}, {"used", 1}, {"star", 7}, {"lefttime", -1}},
        json::object{{"id", "p3006"}, {"equipno", "3006"}, {"used", 1}, {"lefttime", -1}}};
    inventory["items"] =
        json::object{{"4201", json::object{{"total", 3}, {"lv", 1}, {"buffs", json::array{}}}}};
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    std::string log;
    ASSERT_NO_FATAL_FAILURE(play(state, home, "part-upgrade.json", log));
    EXPECT_EQ(count(log, "MSG_EQUIP_PART_LVUP (305)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_EQUIP_PART_LVSPEED (306)"), 1u);
    EXPECT_EQ(count(log, "MSG_EQUIP_STARUP (307)"), 1u);

    json::value saved = json::parse(state.read("accounts.json"));
    const json::object& kept = inventoryOf(saved);
    // 500 coins for part level 2 and 11,000 for star 8; the finish within 300 s cost no crystals.
    EXPECT_EQ(kept.at("dollar").to_number<std::int64_t>(), 20000 - 500 - 11000);
    EXPECT_EQ(kept.at("crystal").to_number<std::int64_t>(), 500);
    const json::value* left = kept.at("items").as_object().if_contains("4201");
    EXPECT_TRUE(!left || left->at("total").to_number<std::int64_t>() == 0);
    const json::object* turret = equipOf(kept, "2005");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->at("star").to_number<int>(), 8);
    const json::object& part = turret->at("parts").as_array().at(0).as_object();
    EXPECT_EQ(part.at("id").as_string(), "2005_1");
    EXPECT_EQ(part.at("lv").to_number<int>(), 2);
    EXPECT_EQ(part.at("uptime").to_number<int>(), -1);  // finished: the slot is free again
}

// A new guest's Scout gun from the garage's Upgrade button, then again from the Refit window's Level
// up tab: each level-up is sent once and finished for free, and the saved account holds the part two
// levels up for the two prices of its row (500 and 900 coins).
TEST(PartUpgradeRun, ANewGuestLevelsTheGunInTheUpgradeWindowAndInTheRefitWindow) {
    TempDir state, home;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    json::value before = json::parse(state.read("accounts.json"));
    const std::int64_t dollars = inventoryOf(before).at("dollar").to_number<std::int64_t>();
    const std::int64_t crystals = inventoryOf(before).at("crystal").to_number<std::int64_t>();

    std::string log;
    ASSERT_NO_FATAL_FAILURE(play(state, home, "part-upgrade-guest.json", log));
    EXPECT_EQ(count(log, "MSG_EQUIP_PART_LVUP (305)"), 2u) << log;
    EXPECT_EQ(count(log, "MSG_EQUIP_PART_LVSPEED (306)"), 2u);

    json::value saved = json::parse(state.read("accounts.json"));
    const json::object& kept = inventoryOf(saved);
    EXPECT_EQ(kept.at("dollar").to_number<std::int64_t>(), dollars - 500 - 900);
    EXPECT_EQ(kept.at("crystal").to_number<std::int64_t>(), crystals);
    const json::object* gun = equipOf(kept, "2001");
    ASSERT_NE(gun, nullptr);
    const json::object& part = gun->at("parts").as_array().at(0).as_object();
    EXPECT_EQ(part.at("id").as_string(), "2001_1");
    EXPECT_EQ(part.at("lv").to_number<int>(), 3);
    EXPECT_EQ(part.at("uptime").to_number<int>(), -1);
}

}  // namespace
