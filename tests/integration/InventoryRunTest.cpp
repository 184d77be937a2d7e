/*
 * Sends the client's item, equipment, driver, skin and chest requests to a dev server process and
 * checks what the client then holds and shows. Each test starts a server on the fixture's state
 * folder, logs in, sends a request and pumps until its effect can be read through s(), a window or
 * ui->informs. Tests that need a particular account let a first server write accounts.json, end
 * it, rewrite the file with seed and log in to a second server. Refusals are told apart by their
 * text, so the dictionary has to be set before the request goes out.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <thread>

#include "../net/LoginFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Phone.h"
#include "net/GameLogicProtocolRequest.h"
#include "net/Net.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "services/ModuleServices.h"
#include "support/DevServerProcess.h"
#include "support/PumpUntil.h"
#include "support/SampleUiRoot.h"
#include "ui/GetItemsWindow.h"
#include "ui/UIManager.h"

#include "ClientRunFixture.h"

namespace game {
namespace {

namespace json = boost::json;

class InventoryRunTest : public ClientRunTest {
protected:
    // Rewrites the accounts file: the first account gets the inventory, and one more account owning
    // the equipment "other-tank" is added.
    void seed(const std::string& inventory) {
        // Needs a file that a server has already written with at least one account, since at(0)
        // throws on an empty array. Call it between two servers, so that the next one starts from
        // the rewritten file.
        const auto file = serverState.path() / "accounts.json";
        json::object root = json::parse(serverState.read("accounts.json")).as_object();
        json::array& accounts = root["accounts"].as_array();
        // The inventory is replaced as a whole, not merged: a field that the given JSON leaves out
        // is gone from the file.
        accounts.at(0).as_object()["inventory"] = json::parse(inventory);
        // A copy of the first account, so that the added one has the same set of fields; its id,
        // name and inventory are then overwritten.
        json::object other = accounts.at(0).as_object();
        other["id"] = 900001;
        other["name"] = "other";
        other["inventory"] = json::parse(R"({"equips":[{"id":"other-tank","equipno":"1001","used":0}]})");
        accounts.push_back(other);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before another server can read it.
        std::ofstream(file, std::ios::trunc) << json::serialize(root);
    }
    // An item the player does not hold counts as 0, so tests can compare amounts before and after
    // without asking first whether it exists.
    std::int64_t count(const std::string& itemno) {
        const auto item = s().itmHandle.itmGetItem(itemno);
        return item ? item->total() : 0;
    }
};

// The seeded 400 dollars cover the first purchase but not the second: 400 - 2 * 150 leaves 100,
// and 3 * 150 would need 450. The last request names equipment that belongs to the other account.
TEST_F(InventoryRunTest, ABuyARefusedPaymentAndAnotherPlayersRecordAgainstTheDevServer) {
    {
        // This login only makes the server create the account and its file. The block ends the
        // server object before seed rewrites that file.
        DevServerProcess first(DEVSERVER_PATH, {"--state", serverState.str()});
        ASSERT_TRUE(first.started()) << first.output();
        ASSERT_NO_FATAL_FAILURE(logIn(first));
        logOut();
    }
    seed(R"({"dollar":400,"items":{"4001":3}})");
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    ASSERT_EQ(count("4001"), 3);
    ASSERT_EQ(s().eccHandle.eccGetValue("dollar"), 400);
    // Drops events recorded up to here, so that the purchase events counted below come from this
    // test's requests.
    engine::Phone::main().analytics().reset();

    std::vector<std::int64_t> coins;
    std::vector<std::string> toasts;
    Callback<std::int64_t> onCoin([&](std::int64_t diff) { coins.push_back(diff); });
    Callback<std::string> onToast([&](std::string text) { toasts.push_back(std::move(text)); });
    // The callbacks write to local vectors while Messenger is reached statically, so both have to
    // be removed before the test returns.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_PLY_COIN_UPDATE), onCoin);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    Localization::Set("en", Localization::Dictionary{{"ui_shop_successbuy_add1", "Purchase complete"},
                                                     {"function_200_3", "You cannot pay for this."},
                                                     {"function_302_4", "This cannot be done now."}});

    s().itmHandle.sevBuyItemRequest("s4001", 2, 150, false);
    ASSERT_TRUE(pumpUntil([this] { return count("4001") == 5; })) << server.output();
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), 100);
    // The listener receives the change and not the new balance: one event of -300 for 2 items at
    // 150.
    EXPECT_EQ(coins, std::vector<std::int64_t>{-300});
    EXPECT_EQ(toasts, std::vector<std::string>{"Purchase complete"});
    std::vector<std::map<std::string, std::string>> buys;
    for (const auto& e : engine::Phone::main().analytics().events())
        if (e.name == "EVENT_BUY_ITEM") buys.push_back(e.data);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].at("shopno"), "s4001");
    EXPECT_EQ(buys[0].at("count"), "2");
    // The event carries the price of one item, not the 300 paid, and its values are all text.
    EXPECT_EQ(buys[0].at("coin"), "150");
    EXPECT_EQ(buys[0].at("isGold"), "false");

    // Three items at 150 cost 450 with 100 left. The refusal arrives as an inform, and the checks
    // after it show that neither the items nor the balance moved.
    s().itmHandle.sevBuyItemRequest("s4001", 3, 150, false);
    ASSERT_TRUE(pumpUntil([this] { return ui->informs.size() == 1; })) << server.output();
    EXPECT_EQ(ui->informs[0].msgText, "You cannot pay for this.");
    EXPECT_EQ(count("4001"), 5);
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), 100);

    // The id exists in the accounts file, but under account 900001, so this checks ownership
    // rather than an unknown id.
    s().eqcHandle.eqphWareEquipRequest("other-tank", false);
    // The earlier refusal stays in the list, so the new one is the second entry, at index 1.
    ASSERT_TRUE(pumpUntil([this] { return ui->informs.size() == 2; })) << server.output();
    EXPECT_EQ(ui->informs[1].msgText, "This cannot be done now.");

    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_PLY_COIN_UPDATE), onCoin);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    // The dictionary is set by a static call and would otherwise carry over into the next test.
    Localization::Set("", Localization::Dictionary{});
}

// The second request is sent while the first level-up's time is still running, so it has to be
// refused and the level has to stay at 2.
TEST_F(InventoryRunTest, ADriverLevelUpIsPaidAndASecondOneWaitsForIt) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const auto driver = s().drcHandle.drcGetDriver("5001");
    ASSERT_TRUE(driver);
    const std::int64_t dollars = s().eccHandle.eccGetValue("dollar");
    s().drcHandle.drcDriverLvUpRequest(*driver->id());
    // The driver is fetched again on each pass and not read through the pointer taken above, so
    // the wait also works if the reply puts a new object in its place.
    ASSERT_TRUE(pumpUntil([this] { return s().drcHandle.drcGetDriver("5001")->lv() == 2; }))
        << server.output();
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), dollars - 1000);  // the row's first level cost
    // A positive value shows that the level-up's time is running, which the refusal below depends
    // on.
    EXPECT_GT(s().drcHandle.drcGetDriver("5001")->lvtime(), 0);

    Localization::Set("en", Localization::Dictionary{{"function_901_5", "A requirement is not met."}});
    s().drcHandle.drcDriverLvUpRequest(*driver->id());
    ASSERT_TRUE(pumpUntil([this] { return ui->informs.size() == 1; })) << server.output();
    EXPECT_EQ(ui->informs[0].msgText, "A requirement is not met.");
    EXPECT_EQ(s().drcHandle.drcGetDriver("5001")->lv(), 2);
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(InventoryRunTest, TheFirstSuperWeaponIsAFreeTrialAndAPurchaseAddsToItsTime) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const std::int64_t crystals = s().eccHandle.eccGetValue("crystal");
    // Holding no super weapon, the first one is the free trial of "new.super.time" (120 s).
    s().eqcHandle.eqphBuyEquipRequest("s2600", 86400, 50, true);
    ASSERT_TRUE(pumpUntil([this] { return s().eqcHandle.eqcGetEquip("2600") != nullptr; }))
        << server.output();
    // The request names a price of 50, yet the trial leaves the balance as it was.
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), crystals);
    const int left = s().eqcHandle.eqcGetLeftTime("2600");
    // The time runs on between the grant and this read, so the check allows up to a minute of
    // delay: more than 60 and at most 120 seconds.
    EXPECT_GT(left, 120 - 60);
    EXPECT_LE(left, 120);
    s().eqcHandle.eqphBuyEquipRequest("s2600", 86400, 50, true);
    // Tells adding from replacing: the bound is 86400 + 120 - 60 = 86460, and a purchase that only
    // set the time anew would give at most 86400.
    ASSERT_TRUE(pumpUntil([this] { return s().eqcHandle.eqcGetLeftTime("2600") > 86400 + 120 - 60; }))
        << server.output();
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), crystals - 50);
    // An option the row does not sell is refused, and nothing is paid.
    Localization::Set("en", Localization::Dictionary{{"function_300_2", "The request is not valid."}});
    // The same item and price as before with 3600 in place of 86400, so the duration alone makes
    // the request invalid.
    s().eqcHandle.eqphBuyEquipRequest("s2600", 3600, 50, true);
    ASSERT_TRUE(pumpUntil([this] { return ui->informs.size() == 1; })) << server.output();
    EXPECT_EQ(ui->informs[0].msgText, "The request is not valid.");
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), crystals - 50);
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(InventoryRunTest, UsingASkinPutsItAloneInUse) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    // Has to stop the test on an empty list, because front() below is undefined for one.
    ASSERT_FALSE(s().skinHandle.GetSkinList().empty());
    const auto skin = s().skinHandle.GetSkinList().front();
    // With no skin in use at the start, the non-null result awaited below can only come from the
    // request.
    EXPECT_EQ(s().skinHandle.getSkinCurUsing(), nullptr);
    s().skinHandle.sevUseSkinRequest(*skin->id());
    ASSERT_TRUE(pumpUntil([this] { return s().skinHandle.getSkinCurUsing() != nullptr; })) << server.output();
    EXPECT_EQ(s().skinHandle.getSkinCurUsing()->skinno(), skin->skinno());
}

TEST_F(InventoryRunTest, APurchaseShowsWhatItGaveInTheGotItemsWindow) {
    // The purchase opens a window, so the UI root has to stand before the request is sent.
    ASSERT_NE(openSampleUiRoot(), nullptr);
    Localization::Set("en", Localization::Dictionary{{"ui_getitem_title", "You received"}});

    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    // A new guest may already hold some of this item, so the final check compares with this number
    // instead of a fixed total.
    const std::int64_t held = count("4001");
    s().itmHandle.sevBuyItemRequest("s4001", 2, 150, false);
    ASSERT_TRUE(pumpUntil([] { return UIManager::UIMGetOpened(GetItemsWindow::kWindowName) != nullptr; }))
        << server.output();
    const auto* window = UIManager::UIMGetOpened(GetItemsWindow::kWindowName)->GetComponent<GetItemsWindow>();
    EXPECT_EQ(window->title, "You received");
    // The coins went down: only the items are a gain.
    ASSERT_EQ(window->itemDic.size(), 1u);
    EXPECT_EQ(window->itemDic[0].first, "4001");
    // The window shows the gain of 2, not the new total, which is held + 2. The item has no
    // duration, so its left time is 0.
    EXPECT_EQ(window->itemDic[0].second.count, 2);
    EXPECT_EQ(window->itemDic[0].second.lefttime, 0);
    EXPECT_EQ(count("4001"), held + 2);
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(InventoryRunTest, ALimitedOfferOpensTheGotItemsWindowWithTheRewardsOfItsItem) {
    ASSERT_NE(openSampleUiRoot(), nullptr);
    Localization::Set("en", Localization::Dictionary{{"ui_getitem_title", "You received"}});

    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const std::int64_t held = count("4201");
    // Offer bl2 sells item 4002, which has no reward rows: the toast, and no window.
    std::vector<std::string> toasts;
    Callback<std::string> onToast([&](std::string text) { toasts.push_back(std::move(text)); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    s().itmHandle.sevBuyLimitRequest("bl2");
    // The result is kept instead of asserted at once: a failed assertion would return with the
    // listener still registered and pointing at the local vector.
    const bool toasted = pumpUntil([&] { return !toasts.empty(); });
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    ASSERT_TRUE(toasted) << server.output();
    // Checked only after the toast, when the purchase has been handled; earlier, a missing window
    // would prove nothing.
    EXPECT_EQ(UIManager::UIMGetOpened(GetItemsWindow::kWindowName), nullptr);
    // Read after the first offer was paid, so that the difference checked below holds the cost of
    // bl3 alone.
    const std::int64_t dollars = s().eccHandle.eccGetValue("dollar");
    // Offer bl3 sells the chest item 4201, whose reward is 1000 dollars and a week of coating 3001.
    s().itmHandle.sevBuyLimitRequest("bl3");
    ASSERT_TRUE(pumpUntil([] { return UIManager::UIMGetOpened(GetItemsWindow::kWindowName) != nullptr; }))
        << server.output();
    const auto* window = UIManager::UIMGetOpened(GetItemsWindow::kWindowName)->GetComponent<GetItemsWindow>();
    EXPECT_EQ(window->title, "You received");
    // The two kinds of reward are shown differently: dollars have a count of 1000 and no time,
    // while the coating has a count of 0 and 7 * 86400 = 604800 seconds.
    ASSERT_EQ(window->itemDic.size(), 2u);
    EXPECT_EQ(window->itemDic[0].first, "dollar");
    EXPECT_EQ(window->itemDic[0].second.count, 1000);
    EXPECT_EQ(window->itemDic[0].second.lefttime, 0);
    EXPECT_EQ(window->itemDic[1].first, "3001");
    EXPECT_EQ(window->itemDic[1].second.count, 0);
    EXPECT_EQ(window->itemDic[1].second.lefttime, 604800);
    // The player receives the unopened chest item itself; the window shows what it holds. So the
    // balance goes down by 180 and does not rise by the 1000 dollars shown.
    EXPECT_EQ(count("4201"), held + 1);
    // Charged at the offer's sale: 90 percent of 200.
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), dollars - 180);
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(InventoryRunTest, APartLevelUpIsPaidSpedUpAndKeptOverARestart) {
    // Looks the part up anew on each call, so waits see the current state. It gives null when the
    // tank or the part is missing, which is why the test asserts on it before reading its fields.
    const auto part = [this]() -> std::shared_ptr<protocol::EquipPart> {
        const auto chassis = s().eqcHandle.eqcGetEquip("1001");
        if (!chassis) return nullptr;
        for (const auto& p : chassis->part())
            if (p->id() == "1001_2") return p;
        return nullptr;
    };
    {
        DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
        ASSERT_TRUE(server.started()) << server.output();
        ASSERT_NO_FATAL_FAILURE(logIn(server));
        ASSERT_TRUE(part());
        ASSERT_EQ(part()->lv(), 1);
        // Requests take the id of the player's own record, which is not the number 1001 used to
        // find it.
        const std::string chassis = *s().eqcHandle.eqcGetEquip("1001")->id();
        const std::int64_t dollars = s().eccHandle.eccGetValue("dollar");
        const std::int64_t crystals = s().eccHandle.eccGetValue("crystal");
        s().eqcHandle.eqphEquipPartLvUpRequest(chassis, "1001_2", 0);
        ASSERT_TRUE(pumpUntil([&] { return part()->lv() == 2; })) << server.output();
        EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), dollars - 500);  // the part row's first level
        // A positive value means that the level-up is still running; the next request ends it
        // early.
        EXPECT_GT(part()->uptime(), 0);
        // About a minute left, within the free time: finishing costs nothing and frees the slot.
        s().eqcHandle.eqphEquipPartLvSpeedRequest(chassis, "1001_2", "", 0);
        // -1 stands for no level-up in progress, and the same value is expected again after the
        // restart.
        ASSERT_TRUE(pumpUntil([&] { return part()->uptime() == -1; })) << server.output();
        EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), crystals);
        logOut();
    }
    // A new process on the same folder can only know what the first one saved, so the level and
    // the finished state below come from the file.
    DevServerProcess again(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(again.started()) << again.output();
    ASSERT_NO_FATAL_FAILURE(logIn(again));
    ASSERT_TRUE(part());
    EXPECT_EQ(part()->lv(), 2);
    EXPECT_EQ(part()->uptime(), -1);
}

TEST_F(InventoryRunTest, AChestOpensOnceForItsRewardAndAnItemGivesItsOwn) {
    {
        DevServerProcess first(DEVSERVER_PATH, {"--state", serverState.str()});
        ASSERT_TRUE(first.started()) << first.output();
        ASSERT_NO_FATAL_FAILURE(logIn(first));
        logOut();
    }
    // A player whose tank wears no paint, so the week of coating 3001 is new to it.
    seed(R"({"dollar":100,"items":{"4201":1},"chests":[{"id":"c1","chestno":"r_chest","time":0,"used":0}],
             "equips":[{"id":"t1","equipno":"1001","used":1},{"id":"t2","equipno":"2001","used":1}]})");
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    ASSERT_EQ(s().eccHandle.eccGetValue("dollar"), 100);

    // The chest's time has come: it opens without a key and gives 1000 dollars and a week of coating 3001.
    ASSERT_TRUE(GameLogicProtocolRequest::sevOpenChestRequest("c1", 0));
    // 100 seeded dollars and the chest's 1000 make 1100.
    ASSERT_TRUE(pumpUntil([this] { return s().eccHandle.eccGetValue("dollar") == 1100; })) << server.output();
    ASSERT_TRUE(s().eqcHandle.eqcGetEquip("3001"));
    // Up to a minute may pass between the grant and this read, so the range ends at the full week
    // and starts 60 seconds below it.
    const int week = s().eqcHandle.eqcGetLeftTime("3001");
    EXPECT_GT(week, 604800 - 60);
    EXPECT_LE(week, 604800);

    Localization::Set("en", Localization::Dictionary{{"function_157_4", "This cannot be done now."}});
    // The call returns true for this request as well, although the server refuses it: the result
    // tells nothing about the answer, which comes later as an inform.
    ASSERT_TRUE(GameLogicProtocolRequest::sevOpenChestRequest("c1", 0));
    ASSERT_TRUE(pumpUntil([this] { return ui->informs.size() == 1; })) << server.output();
    EXPECT_EQ(ui->informs[0].msgText, "This cannot be done now.");
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), 1100);

    // Using 4201 spends it for the same reward; the coating's week runs on from the time left.
    ASSERT_TRUE(GameLogicProtocolRequest::sevLogicUseItemRequest("4201"));
    // The reward is paid a second time, from 1100 to 2100, now from the item and not from the
    // chest, which stays spent.
    ASSERT_TRUE(pumpUntil([this] { return s().eccHandle.eccGetValue("dollar") == 2100; })) << server.output();
    // The seed gave one 4201, so using it leaves none.
    EXPECT_EQ(count("4201"), 0);
    // The second week is added to the first: the bound is 2 * 604800 - 60 = 1209540, while a week
    // that started over would give at most 604800.
    EXPECT_GT(s().eqcHandle.eqcGetLeftTime("3001"), 2 * 604800 - 60);
}

}  // namespace
}  // namespace game
