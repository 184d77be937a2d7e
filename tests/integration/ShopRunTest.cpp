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

// The first account's saved inventory.
json::object inventoryOf(const TempDir& state) {
    const json::value root = json::parse(state.read("accounts.json"));
    const json::value& inventory = root.at("accounts").at(0).at("inventory");
    return inventory.is_string() ? json::parse(inventory.as_string()).as_object() : inventory.as_object();
}

// Plays a sample play file against a dev server of its own that keeps its accounts in `state`; the
// server's log once it has stopped.
std::string playAgainstServer(const char* playFile, const TempDir& state, const TempDir& clientHome) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    EXPECT_TRUE(server.started()) << server.output();
    if (!server.started()) return {};
    const std::string file = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/" + playFile;
    const CommandRun client =
        runCommand("cd '" + clientHome.str() + "' && " +
                   gameCommand(clientHome, server, TANKCLIENT_PATH, "--play '" + file + "'"));
    EXPECT_EQ(client.exitCode, 0) << client.output;
    return server.output();
}

// The shop, power and VIP windows against the dev server: a discounted crystal row, three purchases of
// a three-times offer and a fourth that is not sent, and a power purchase; the server's saved balances
// move by exactly the prices the buttons showed.
TEST(ShopRun, PurchasesChargeTheShownPricesAndAnOfferStopsAtItsLimit) {
    TempDir state, clientHome;
    const std::string log = playAgainstServer("shop.json", state, clientHome);
    // The item bought once for all the double click; the offer three times for four clicks.
    EXPECT_EQ(count(log, "MSG_ITEM_BUY (200)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_ACTIVE_BUYLIMIT (1201)"), 3u) << log;
    const json::object inventory = inventoryOf(state);
    // 500 crystals, less 80 (99 at 80 percent), 3 x 100 (300 at 33 percent) and 43 for the power.
    EXPECT_EQ(inventory.at("crystal").to_number<std::int64_t>(), 500 - 80 - 300 - 43)
        << json::serialize(inventory);
    // A new guest holds 6 of item 4101; the row and the offer added one each purchase.
    EXPECT_EQ(inventory.at("items").at("4101").at("total").to_number<std::int64_t>(), 6 + 1 + 3)
        << json::serialize(inventory);
    EXPECT_EQ(inventory.at("power").to_number<std::int64_t>(), 100) << json::serialize(inventory);
    for (const char* png : {"shop-consume.png", "power.png", "vip.png"})
        EXPECT_GT(clientHome.read(png).size(), 1000u) << png;
}

// The recharge window from the garage's coin and crystal buttons and from the shop's middle header: each
// opens on the tab of its currency, every tab lists its rows, an exchange of crystals for coins reaches
// the server once, and a medal offer the medals do not cover is not sent.
TEST(ShopRun, TheCurrencyButtonsOpenTheirTabsAndAnExchangeTradesCrystalsForCoins) {
    TempDir state, clientHome;
    const std::string log = playAgainstServer("recharge.json", state, clientHome);
    EXPECT_EQ(count(log, "MSG_ITEM_BUY (200)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_ACTIVE_BUYLIMIT (1201)"), 0u) << log;
    const json::object inventory = inventoryOf(state);
    // A new guest's 500 crystals, 20000 coins and 10 medals: one exchange of 10 crystals for 1000 coins.
    EXPECT_EQ(inventory.at("crystal").to_number<std::int64_t>(), 490) << json::serialize(inventory);
    EXPECT_EQ(inventory.at("dollar").to_number<std::int64_t>(), 21000) << json::serialize(inventory);
    EXPECT_EQ(inventory.at("medal").to_number<std::int64_t>(), 10) << json::serialize(inventory);
    for (const char* png : {"recharge-coins.png", "recharge-crystals.png", "shop-recharge.png"})
        EXPECT_GT(clientHome.read(png).size(), 1000u) << png;
}

}  // namespace
