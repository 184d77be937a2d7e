#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <string>

#include "FirstLogin.h"
#include "LoopbackPeer.h"
#include "PlayPair.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"

namespace game {
namespace {

namespace json = boost::json;

json::object& firstAccount(json::value& root) {
    return root.as_object()["accounts"].as_array().at(0).as_object();
}

// Rewrites the first account's inventory fields of the state file.
void seed(const TempDir& state, const json::object& fields) {
    json::value root = json::parse(state.read("accounts.json"));
    json::object& inventory = firstAccount(root)["inventory"].as_object();
    for (const auto& [key, value] : fields) inventory[key] = value;
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);
}

json::object inventoryOf(const TempDir& state) {
    json::value root = json::parse(state.read("accounts.json"));
    return firstAccount(root)["inventory"].as_object();
}

// The legion list of a player without a legion, then the legion form from its create button: a name,
// the country chosen area first in the picker that the country button opens, the creation, the level
// details and the legion rules from the information pane. A second
// player finds the legion on the server with the country chosen.
TEST(SocialWindowsRun, ALegionCreatedWithAChosenCountryHoldsItOnTheServer) {
    TempDir state, home;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    seed(state, {{"lv", 12}, {"militaryrank", 1500}, {"dollar", 5000}});
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun run = runCommand(playCommand(home, server, "legion-create.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* png : {"legion-list.png", "legion-form-empty.png", "legion-country.png",
                            "legion-form.png", "legion-levels.png", "legion-rules.png"})
        EXPECT_GT(home.read(png).size(), 1000u) << png;
    EXPECT_EQ(count(server.output(), "MSG_LEGION_CREATE (6000)"), 1u) << server.output();
    EXPECT_EQ(inventoryOf(state).at("dollar").to_number<std::int64_t>(), 5000 - 500);

    LoopbackPeer peer;
    ASSERT_TRUE(peer.logIn(server)) << server.output();
    protocol::LegionSearchRequest search;
    search.set_params(std::make_shared<protocol::LegionSearchRequest::Params>());
    search.params()->set_name(std::string("Ironclad"));
    search.params()->set_page(1);
    const auto found =
        peer.ask<protocol::LegionSearchResponse>(protocol::Commands::MSG_LEGION_SEARCH, search);
    ASSERT_TRUE(found && found->data()) << server.output();
    ASSERT_EQ(found->data()->legion().size(), 1u);
    EXPECT_EQ(found->data()->legion()[0]->name(), "Ironclad");
    EXPECT_EQ(found->data()->legion()[0]->country(), "CA");
}

// The VIP window of a level-1 player: the gift of level 2 previewed from its reward row, then the
// gift of level 1 claimed by a double press; the server pays that gift once.
TEST(SocialWindowsRun, TheVipWindowPreviewsAGiftAndTheServerPaysTheOwnLevelsGiftOnce) {
    TempDir state, home;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    const json::object before = inventoryOf(state);
    seed(state, {{"vip", 1}, {"vipexp", 150}});
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun run = runCommand(playCommand(home, server, "vip-gift.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* png : {"vip-preview.png", "vip-gift.png"})
        EXPECT_GT(home.read(png).size(), 1000u) << png;
    EXPECT_EQ(count(server.output(), "MSG_GET_VIP_REWARD (141)"), 1u) << server.output();
    // Level 1's row, "r_vip1": 500 coins and 20 crystals.
    const json::object after = inventoryOf(state);
    EXPECT_EQ(after.at("dollar").to_number<std::int64_t>(),
              before.at("dollar").to_number<std::int64_t>() + 500);
    EXPECT_EQ(after.at("crystal").to_number<std::int64_t>(),
              before.at("crystal").to_number<std::int64_t>() + 20);
}

// The profile from the garage header's name: its country button's pick goes to the server once, free,
// and the saved country is the one picked; the header's VIP button opens the VIP window.
TEST(SocialWindowsRun, TheProfilesCountryPickReachesTheServerAndTheHeaderOpensTheVipWindow) {
    TempDir state, home;
    ASSERT_NO_FATAL_FAILURE(firstGuestLogin(state, home));
    const json::object before = inventoryOf(state);
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const CommandRun run = runCommand(playCommand(home, server, "profile-country.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* png : {"profile-country.png", "vip-window.png"})
        EXPECT_GT(home.read(png).size(), 1000u) << png;
    EXPECT_EQ(count(server.output(), "MSG_CHANGE_NICKNAME (110)"), 1u) << server.output();
    const json::object after = inventoryOf(state);
    EXPECT_EQ(std::string(after.at("country").as_string()), "FR");
    EXPECT_EQ(after.at("crystal").to_number<std::int64_t>(), before.at("crystal").to_number<std::int64_t>());
}

}  // namespace
}  // namespace game
