/*
 * Runs the real client against a dev server process and judges the accessory tab by what the
 * server logged and saved. A first guest login creates the account file, the test rewrites that
 * account's inventory, and only then does the server start on the same state folder. The client
 * plays a recorded script of actions from the same home folder as the login. Afterwards the
 * message counts, the saved inventory and the screenshots are checked.
 */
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

// The search moves on by one character, so overlapping matches count: "aa" is found twice in
// "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Returns a reference into root, so changes reach the document that is written back; root must
// outlive it.
json::object& account(json::value& root) {
    return root.as_object()["accounts"].as_array().at(0).as_object();
}

// The pointer leads into the given inventory and is null if no accessory has the id.
const json::object* accessory(const json::object& inventory, const std::string& id) {
    for (const auto& a : inventory.at("accessories").as_array())
        if (a.at("id").as_string() == id) return &a.as_object();
    return nullptr;
}

// The accessory tab against the dev server: a gun sight goes on the tried tank from the bag (once,
// however often the button is pressed), a recycle of it while worn is refused with 5, it comes off
// its slot again, and the heavy plating, of no use on a medium tank, is recycled from the sale window.
TEST(AccessoryRun, TheTabWearsTakesOffAndRecyclesAndTheServerKeepsAWornAccessory) {
    TempDir state, home;
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/";
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    json::value root = json::parse(state.read("accounts.json"));
    // This is a copy, empty for an account without an inventory, and takes effect only when it is
    // assigned back below.
    json::object inventory =
        account(root)["inventory"].is_object() ? account(root)["inventory"].as_object() : json::object();
    inventory["dollar"] = 5000;
    inventory["equips"] =
        json::array{json::object{{"id", "c1005"}, {"equipno", "1005"}, {"used", 1}, {"lefttime", -1}},
                    json::object{{"id", "t2005"}, {"equipno", "2005"}, {"used", 1}, {"lefttime", -1}}};
    // Builds an accessory already fitted to turret t2005 in the given slot.
    auto worn = [](const char* id, const char* no, int slot, const char* bullet) {
        return json::object{
            {"id", id},  {"accessoryno", no},  {"lv", 1},         {"suiteids", "su1"},
            {"used", 1}, {"equipid", "t2005"}, {"slotIdx", slot}, {"bulletids", json::array{bullet}}};
    };
    // The sight a6001 has no "used" or "equipid" and so starts in the bag, while a6003 and a6005
    // already occupy slots 3 and 2.
    inventory["accessories"] = json::array{
        json::object{{"id", "a6001"},
                     {"accessoryno", "6001"},
                     {"lv", 2},
                     {"suiteids", "su1"},
                     {"mainattrs", json::array{json::object{{"id", "m_atk"}, {"lv", 2}}}},
                     {"extrasattrs", json::array{json::object{{"id", "e1"}, {"lv", 1}, {"state", 1}}}},
                     {"bulletids", json::array{"b1"}}},
        json::object{{"id", "a6002"}, {"accessoryno", "6002"}, {"lv", 1}, {"suiteids", ""}},
        worn("a6003", "6003", 3, "b2"), worn("a6005", "6005", 2, "b2")};
    account(root)["inventory"] = inventory;
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    // The client runs inside home, where its screenshots are looked for later.
    const CommandRun client =
        runCommand("cd '" + home.str() + "' && " +
                   gameCommand(home, server, TANKCLIENT_PATH, "--play '" + sample + "accessory.json'"));
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_EQ(count(server.output(), "MSG_ACCESSORY_CHANGE (1002)"), 2u) << server.output();  // on, off
    // One request is the refused recycle of the worn sight, the other the accepted one of a6002.
    EXPECT_EQ(count(server.output(), "MSG_ACCESSORY_RECYCLE (1008)"), 2u) << server.output();

    json::value saved = json::parse(state.read("accounts.json"));
    const json::object& kept = account(saved)["inventory"].as_object();
    const json::object* sight = accessory(kept, "a6001");
    ASSERT_NE(sight, nullptr) << json::serialize(kept);  // the refused recycle kept it
    // Present and no longer worn: the sight was taken off after the refusal.
    EXPECT_EQ(sight->at("used").to_number<std::int64_t>(), 0);
    EXPECT_EQ(accessory(kept, "a6002"), nullptr);
    ASSERT_NE(accessory(kept, "a6005"), nullptr);
    // An accessory the script leaves alone keeps its slot.
    EXPECT_EQ(accessory(kept, "a6005")->at("slotIdx").to_number<std::int64_t>(), 2);
    EXPECT_EQ(kept.at("dollar").to_number<std::int64_t>(), 5000 + 300);  // star 3: 300 coins
    // The size only shows that a picture was written, not what is on it.
    for (const char* shot : {"accessory-tab.png", "accessory-sale.png"})
        EXPECT_GT(home.read(shot).size(), 1000u);
}

}  // namespace
