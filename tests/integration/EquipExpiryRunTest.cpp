/*
 * Seeds a guest account with one lapsed coating, lets a scripted client renew it against a dev
 * server, then reads the account file back. The file carries all state between the steps, so it
 * must be complete before the server starts and is parsed afresh after the client exits.
 */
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

// The reference points into root, so edits through it change root, which must outlive it.
json::object& account(json::value& root) {
    return account_file::firstAccount(root);
}

// A worn coating that ran out an hour ago: the fight button lists it in the expiry window, and its
// renewal for a day is bought once however often the button is pressed while the answer is on its way.
TEST(EquipExpiryRun, TheFightButtonListsTheExpiredCoatingAndOneRenewalIsBought) {
    TempDir state, home;
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/";
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    json::value root = json::parse(state.read("accounts.json"));
    const std::int64_t expired = nowSeconds() - 3600;
    // This is a copy, with an empty object standing in when the account has no inventory object
    // yet; edits reach root only through the assignment back below.
    json::object inventory =
        account(root)["inventory"].is_object() ? account(root)["inventory"].as_object() : json::object();
    inventory["dollar"] = 5000;
    inventory["equips"] =
        json::array{json::object{{"id", "c1005"}, {"equipno", "1005"}, {"used", 1}, {"lefttime", -1}},
                    json::object{{"id", "t2005"}, {"equipno", "2005"}, {"used", 1}, {"lefttime", -1}},
                    json::object{{"id", "p3006"}, {"equipno", "3006"}, {"used", 0}, {"lefttime", -1}},
                    json::object{{"id", "p3005"}, {"equipno", "3005"}, {"used", 1}, {"lefttime", expired}}};
    account(root)["inventory"] = inventory;
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the server is launched.
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const std::int64_t before = nowSeconds();
    const CommandRun client =
        runCommand("cd '" + home.str() + "' && " +
                   gameCommand(home, server, TANKCLIENT_PATH, "--play '" + sample + "equip-expiry.json'"));
    const std::int64_t after = nowSeconds();
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_EQ(count(server.output(), "MSG_EQUIP_BUY (300)"), 1u) << server.output();

    json::value saved = json::parse(state.read("accounts.json"));
    const json::object& kept = account(saved)["inventory"].as_object();
    EXPECT_EQ(kept.at("dollar").to_number<std::int64_t>(),
              5000 - 300);  // the row's first price: a day, 300 coins
    // Without this flag the loop would pass vacuously if no 3005 entry were kept.
    bool seen = false;
    for (const auto& e : kept.at("equips").as_array()) {
        if (e.at("equipno").as_string() != "3005") continue;
        seen = true;
        const std::int64_t left = e.at("lefttime").to_number<std::int64_t>();
        // The day must run from the purchase, not from the old expiry: that would give about
        // before - 3600 + 86400 = before + 82800, below the bound of before + 86395.
        EXPECT_GE(left, before + 86400 - 5);
        EXPECT_LE(left, after + 86400 + 5);
    }
    EXPECT_TRUE(seen) << json::serialize(kept);
    EXPECT_GT(home.read("equip-expiry.png").size(), 1000u);
}

}  // namespace
