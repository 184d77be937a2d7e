#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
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

// The line of `text` that holds `part`, from `part` on, and where that line ends; empty when none.
std::pair<std::string, std::size_t> lineFrom(const std::string& text, const std::string& part,
                                             std::size_t from = 0) {
    const auto at = text.find(part, from);
    if (at == std::string::npos) return {{}, std::string::npos};
    const auto end = text.find('\n', at);
    return {text.substr(at, end == std::string::npos ? end : end - at), end};
}

// The first field of a reward text "id_count_star_life" and its count.
std::pair<std::string, std::int64_t> rewardOf(const std::string& text) {
    const auto a = text.find('_');
    if (a == std::string::npos) return {text, 0};
    const auto b = text.find('_', a + 1);
    return {text.substr(0, a), std::stoll(text.substr(a + 1, b == std::string::npos ? b : b - a - 1))};
}

// What the account holds of a reward type: a balance, an item's total or a letter's count.
std::int64_t heldOf(json::object& inventory, const std::string& type, const std::string& id) {
    if (type == "collect") {
        const json::object* letters = activeOf(inventory, "collectletters");
        if (!letters) return 0;
        const json::value option = json::parse(letters->at("optioninfo").as_string());
        const json::value* held = option.as_object().if_contains("collects");
        const json::value* n = held ? held->as_object().if_contains(id) : nullptr;
        return n ? n->to_number<std::int64_t>() : 0;
    }
    if (const json::value* balance = inventory.if_contains(type); balance && balance->is_number())
        return balance->to_number<std::int64_t>();
    const json::value* items = inventory.if_contains("items");
    const json::value* item = items && items->is_object() ? items->as_object().if_contains(type) : nullptr;
    if (!item) return 0;
    return item->is_object() ? item->at("total").to_number<std::int64_t>() : item->to_number<std::int64_t>();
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
    // The slot the wheel rests on, the popup and what the account gained are one reward: a currency or
    // item slot pays that reward; the letters' slot ("collect") pays the letter the popup shows.
    // "turntable: rests on slot 8: crystal_20_0_-1, won crystal_20_0_-1", then the popup's row as the
    // next expect of an object saw it.
    const std::string rests = "turntable: rests on slot ";
    const auto [rest, restEnd] = lineFrom(veteran.client, rests);
    const auto colon = rest.find(": ", rests.size()), won = rest.find(", won ");
    ASSERT_TRUE(colon != std::string::npos && won != std::string::npos) << veteran.client;
    const auto [slotType, slotCount] = rewardOf(rest.substr(colon + 2, won - colon - 2));
    const auto [wonId, wonCount] = rewardOf(rest.substr(won + 6));
    const std::string held = lineFrom(veteran.client, " found=true", restEnd).first;
    // The text runs up to the next field the runner prints after it (a label's scale, then its place).
    const auto textAt = held.find(" text=");
    const auto textEnd = std::min(held.find(" scale=", textAt), held.find(" x=", textAt));
    ASSERT_TRUE(textAt != std::string::npos && textEnd != std::string::npos) << veteran.client;
    const std::string popup = held.substr(textAt + 6, textEnd - textAt - 6);
    ASSERT_FALSE(slotType.empty()) << veteran.client;
    EXPECT_EQ(slotCount, wonCount) << veteran.client;
    if (slotType == "collect") {
        EXPECT_TRUE(wonId == "10011" || wonId == "10012") << wonId;
        EXPECT_EQ(popup, "\u00d7" + std::to_string(wonCount)) << "the letter itself, no item of its number";
    } else {
        EXPECT_EQ(wonId, slotType);
        EXPECT_NE(popup.find(std::to_string(wonCount)), std::string::npos) << popup;
    }
    const std::int64_t gained = heldOf(kept, slotType, wonId) - heldOf(inventory, slotType, wonId);
    if (slotType == "exp")
        EXPECT_TRUE(gained == wonCount || kept["lv"] != inventory["lv"]) << gained;
    else
        EXPECT_EQ(gained, wonCount) << slotType << " " << wonId;
    for (const char* png :
         {"turntable-ready.png", "turntable-spinning.png", "turntable-won.png", "turntable.png"})
        EXPECT_GT(clientHome.read(png).size(), 1000u) << png;
}

// The value of `name` in one of the runner's lines ("name=value", up to the next space).
std::string fieldOf(const std::string& line, const std::string& name) {
    const auto at = line.find(" " + name + "=");
    if (at == std::string::npos) return {};
    const auto from = at + name.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

// Two spins of one session on a wheel of coins and crystals: each gain floats at the currency bar's own
// point, the same place for the notice the pool makes and for the one it hands out again, drawn over the
// reward popup once the wheel has stopped.
TEST(ActivityEventsRun, EachSpinsGainShowsAtTheCurrencyBarOverThePopup) {
    TempDir state, clientHome;
    playOnce(state, clientHome, "garage.json");
    json::value root = json::parse(state.read("accounts.json"));
    json::object inventory = inventoryOf(accountOf(root));
    json::object* wheel = activeOf(inventory, "dayonline");
    ASSERT_TRUE(wheel);
    (*wheel)["extra"] = "1850";
    (*wheel)["optioninfo"] = "r_turntable_coins";
    accountOf(root)["inventory"] = inventory;
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    const PlayLogs spins = playOnce(state, clientHome, "turntable-gains.json");
    ASSERT_NE(spins.client.find("tankclient: play passed"), std::string::npos) << spins.client;
    EXPECT_EQ(count(spins.server, "MSG_ACTIVE_GET_DAYONLINE_REWARD (1207)"), 2u) << spins.server;
    // Steps 12 and 13 read the bar and the first spin's notice, 24 and 25 the second's.
    const auto held = [&](int step) {
        const auto at = spins.client.find("step " + std::to_string(step) + ": expect");
        return at == std::string::npos ? std::string() : lineFrom(spins.client, "held: ", at).first;
    };
    for (const auto& [barStep, png] :
         {std::pair{12, "turntable-gain-1.png"}, std::pair{24, "turntable-gain-2.png"}}) {
        const std::string bar = held(barStep), notice = held(barStep + 1);
        ASSERT_FALSE(bar.empty() || notice.empty()) << spins.client;
        EXPECT_EQ(fieldOf(notice, "active"), "true") << notice;
        EXPECT_EQ(fieldOf(notice, "alpha"), "1") << notice;
        EXPECT_NEAR(std::stod(fieldOf(notice, "x")), std::stod(fieldOf(bar, "x")), 0.5) << bar << "\n"
                                                                                        << notice;
        EXPECT_NEAR(std::stod(fieldOf(notice, "y")), std::stod(fieldOf(bar, "y")), 0.5) << bar << "\n"
                                                                                        << notice;
        EXPECT_GT(clientHome.read(png).size(), 1000u) << png;
    }
}

}  // namespace
