#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <fstream>
#include <string>

#include "FirstLogin.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

namespace json = boost::json;

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

json::object& account(json::value& root) {
    return root.as_object()["accounts"].as_array().at(0).as_object();
}

const json::object* record(const json::object& inventory, const char* list, const char* key, const char* no) {
    for (const auto& e : inventory.at(list).as_array())
        if (e.at(key).as_string() == no) return &e.as_object();
    return nullptr;
}

// From the garage's equipment button to the body list; the tabbed window on coating 3002, bought for a
// day and worn; the first super weapon as a free trial; a skin bought (pressed twice, bought once) and
// put on. The account file then holds what the server granted and charged.
TEST(DevicesRun, CoatingsSuperWeaponsAndSkinsAreBoughtAndWornThroughTheServer) {
    TempDir state, home;
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/";
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    json::value root = json::parse(state.read("accounts.json"));
    json::object& inventory = account(root)["inventory"].as_object();
    inventory["dollar"] = 5000;
    inventory["crystal"] = 1000;
    inventory["skins"] =
        json::array{json::object{{"id", "k8001"}, {"skinno", "8001"}, {"used", 1}, {"lefttime", -1}}};
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const std::int64_t before = nowSeconds();
    const CommandRun client =
        runCommand("cd '" + home.str() + "' && " +
                   gameCommand(home, server, TANKCLIENT_PATH, "--play '" + sample + "devices.json'"));
    const std::int64_t after = nowSeconds();
    ASSERT_EQ(client.exitCode, 0) << client.output;
    const std::string log = server.output();
    EXPECT_EQ(count(log, "MSG_EQUIP_BUY (300)"), 2u) << log;  // the coating and the trial
    EXPECT_EQ(count(log, "MSG_EQUIP_USE (302)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_SKIN_BUY (7001)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_SKIN_USE (7000)"), 1u) << log;

    json::value saved = json::parse(state.read("accounts.json"));
    const json::object& kept = account(saved)["inventory"].as_object();
    EXPECT_EQ(kept.at("dollar").to_number<std::int64_t>(), 5000 - 200);   // a day of 3002
    EXPECT_EQ(kept.at("crystal").to_number<std::int64_t>(), 1000 - 300);  // skin 8002; the trial is free
    const auto within = [&](const json::object* r, std::int64_t span) {
        ASSERT_TRUE(r) << json::serialize(kept);
        const std::int64_t left = r->at("lefttime").to_number<std::int64_t>();
        EXPECT_GE(left, before + span - 5);
        EXPECT_LE(left, after + span + 5);
    };
    const json::object* coating = record(kept, "equips", "equipno", "3002");
    within(coating, 86400);
    EXPECT_EQ(coating->at("used").to_number<std::int64_t>(), 1);
    within(record(kept, "equips", "equipno", "2600"), 120);  // "new.super.time"
    const json::object* skin = record(kept, "skins", "skinno", "8002");
    within(skin, 2592000);
    EXPECT_EQ(skin->at("used").to_number<std::int64_t>(), 1);
    EXPECT_EQ(record(kept, "skins", "skinno", "8001")->at("used").to_number<std::int64_t>(), 0);
    for (const char* shot :
         {"devices-body.png", "devices-coating.png", "devices-permanent.png", "devices-skin.png"})
        EXPECT_GT(home.read(shot).size(), 1000u) << shot;
}

// A level-40 player (far past the first levels of the experience table) gets the skin window whole:
// its header, background and list; a held skin is put on through the server.
TEST(DevicesRun, TheSkinWindowOfALevelFortyPlayerPutsOnAHeldSkin) {
    TempDir state, home;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    json::value root = json::parse(state.read("accounts.json"));
    json::object& inventory = account(root)["inventory"].as_object();
    inventory["lv"] = 40;
    inventory["skins"] =
        json::array{json::object{{"id", "k8001"}, {"skinno", "8001"}, {"used", 1}, {"lefttime", -1}},
                    json::object{{"id", "k8012"}, {"skinno", "8012"}, {"used", 0}, {"lefttime", -1}}};
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const std::string play = std::string(GAME_SOURCE_DIR) + "/tests/integration/play/skin-level40.json";
    const CommandRun client = runCommand("cd '" + home.str() + "' && " +
                                         gameCommand(home, server, TANKCLIENT_PATH, "--play '" + play + "'"));
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_EQ(count(server.output(), "MSG_SKIN_USE (7000)"), 1u) << server.output();

    json::value saved = json::parse(state.read("accounts.json"));
    const json::object& kept = account(saved)["inventory"].as_object();
    EXPECT_EQ(record(kept, "skins", "skinno", "8012")->at("used").to_number<std::int64_t>(), 1);
    EXPECT_EQ(record(kept, "skins", "skinno", "8001")->at("used").to_number<std::int64_t>(), 0);
    EXPECT_GT(home.read("skin-level40.png").size(), 1000u);
}

// The Refit window from the equipment window of a new guest: its panes inside the screen, the empty
// ammunition and super-weapon slots and the Suites pane's word, and back to the garage. The run's picture
// passes the look check: a finding outside the look exceptions fails its screenshot step.
TEST(DevicesRun, TheRefitWindowOfANewGuestLooksRightAndLeadsBackToTheGarage) {
    TempDir state, home;
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const std::string source = GAME_SOURCE_DIR;
    const std::string look =
        "GAME_LOOK_EXCEPTIONS='" + source + "/tests/look/look-exceptions.txt' GAME_LOOK_FAIL=1 ";
    const CommandRun client = runCommand(
        "cd '" + home.str() + "' && " + look +
        gameCommand(home, server, TANKCLIENT_PATH, "--play '" + source + "/assets/sample/play/refit.json'"));
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_GT(home.read("refit.png").size(), 1000u);
}

}  // namespace
