/*
 * Exercises equipment, items, currency, power, drivers, accessories, prizes and purchases of a
 * logged-in guest. A test either passes records straight to a handler or plays a reply through the
 * network layer, then compares the stored state with the events, analytics and messages that came
 * out. Request tests decode the last message sent instead. Event logs are created after the
 * starting state is set up, so they hold only what the tested step raised.
 */
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "core/HelperConversions.h"
#include "data/Localization.h"
#include "net/GameNet.h"
#include "protocol/CodecTestSupport.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/accessory_messages.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/prize.h"
#include "protocol/account_items/user.h"

namespace game {
namespace {

// Writes an empty slot as "null" so that the positions stay comparable. The optional is
// dereferenced unchecked, so callers must pass a set that exists.
std::vector<std::string> numbers(const std::optional<Records<protocol::Equip>>& slots) {
    std::vector<std::string> out;
    for (const auto& e : *slots) out.push_back(e ? *e->equipno() : "null");
    return out;
}

class InventoryServicesTest : public InventoryTest {};

TEST_F(InventoryServicesTest, WornSetTakesTheSuperWeaponUnlessTemporaryPiecesAreIgnored) {
    s().eqcHandle.eqcLogout();
    // After a logout there is no set at all, which differs from a set of three empty slots.
    EXPECT_FALSE(EquipCaster::eqcGetCurTankEquips(false));
    s().eqcHandle.eqcUpdate({equip("2001", 1), equip("2600", 1), equip("1001", 1), equip("3001", 1)});
    // All four pieces are marked as used, but 2600 takes the middle slot from 2001. The last slot
    // is then null although 3001 is worn: 3001 is the coating tied to 2001, as the lookup below
    // confirms. Ignoring temporary pieces brings both back.
    EXPECT_EQ(numbers(EquipCaster::eqcGetCurTankEquips(false)),
              (std::vector<std::string>{"1001", "2600", "null"}));
    EXPECT_EQ(numbers(EquipCaster::eqcGetCurTankEquips(true)),
              (std::vector<std::string>{"1001", "2001", "3001"}));
    EXPECT_EQ(s().eqcHandle.eqpGetCoatingByEquip("2001"), "3001");
    EXPECT_EQ(s().eqcHandle.eqcGetCurSuperEquip(), "2600");
}

TEST_F(InventoryServicesTest, AMergeReplacesEveryOwnedCopyAndAnEmptyOneRaisesNothing) {
    s().eqcHandle.eqcLogout();
    // Two records share the number 1001 and differ only by id, so a match by number finds both.
    s().eqcHandle.eqcUpdate({equip("1001", 0, "a"), equip("1001", 0, "b")});
    EventLog<> updates(GameEvents::EVT_EQP_UPDATE);
    s().eqcHandle.eqcUpdate({});
    EXPECT_TRUE(updates.seen.empty());
    s().eqcHandle.eqcUpdate({equip("1001", 1, "c")});
    // The single incoming record "c" takes both places: the size stays 2, each entry reads "c",
    // and the whole batch raises one event.
    ASSERT_EQ(s().eqcHandle.eqcGetEquips().size(), 2u);
    for (const auto& e : s().eqcHandle.eqcGetEquips()) EXPECT_EQ(e->id(), "c");
    EXPECT_EQ(updates.seen.size(), 1u);
}

TEST_F(InventoryServicesTest, ItemsUsedUpAreRemovedWithTheirConsumeEventAndUseRecord) {
    s().itmHandle.itmUpdate({item("4101", 5), item("4001", 3)});
    EventLog<std::string, int> consumed(GameEvents::EVT_ITM_CONSUME_ITEM);
    EventLog<std::string> autoBuy(GameEvents::EVT_ITM_AUTO_BUY);
    // One batch covers four cases: an owned item falling to 0, an owned one unchanged, a new one
    // with 0 and a new one with a negative total. Only the first counts as consumption, of 5 - 0 =
    // 5 pieces.
    s().itmHandle.itmUpdate({item("4101", 0), item("4001", 3), item("4999", 0), item("4002", -2)});
    EXPECT_EQ(s().itmHandle.itmGetItem("4101"), nullptr);
    EXPECT_EQ(consumed.seen, (std::vector<std::tuple<std::string, int>>{{"4101", 5}}));
    const auto uses = analytics("EVENT_USE_ITEM");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].at("itemno"), "4101");
    EXPECT_EQ(uses[0].at("count"), "5");
    // Unchanged and new records, a new one with 0 or a negative total included, count as received.
    EXPECT_EQ(autoBuy.seen.size(), 3u);
    // A new record with total 0 is stored, whereas an owned item that drops to 0 is removed.
    EXPECT_NE(s().itmHandle.itmGetItem("4999"), nullptr);
}

TEST_F(InventoryServicesTest, CurrencyChangesRaiseTheirEventOrTheDelayedOne) {
    s().eccHandle.eccUpdate("crystal", 100, false, 0);
    EventLog<std::int64_t> dd(GameEvents::EVT_PLY_DD_UPDATE);
    EventLog<std::int64_t, std::string, float> delayed(GameEvents::EVT_PLY_ECC_UPDATE);
    // Fills both rankings. It is called again further down because the first spending drops one of
    // them, and the delayed case needs it present to show that it survives.
    const auto cacheRanks = [this] {
        for (const char* type : {"crystalcost", "termscore"})
            s().socHandle.socSetRanks(type, 0, 0, 1, {}, 1, 0, "", 0);
    };
    cacheRanks();
    // The event carries the signed difference, 90 - 100 = -10, while the analytics record below
    // holds the cost as a positive "10".
    s().eccHandle.eccUpdate("crystal", 90, true, 0);
    s().eccHandle.eccUpdate("crystal", 90, true, 0);  // unchanged: nothing
    EXPECT_EQ(dd.seen, (std::vector<std::tuple<std::int64_t>>{{-10}}));
    // Only the crystal-spending ranking is dropped.
    EXPECT_FALSE(s().socHandle.socGetRanks("crystalcost_0_0"));
    EXPECT_TRUE(s().socHandle.socGetRanks("termscore_0_0"));
    cacheRanks();
    const auto costs = analytics("EVENT_MONEY_DD_COST");
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0].at("value"), "10");
    // A delay above 0 sends the same difference, 80 - 90 = -10, to the other event together with
    // the currency key and the delay. The immediate event stays at one entry.
    s().eccHandle.eccUpdate("crystal", 80, true, 1.5f);
    EXPECT_EQ(dd.seen.size(), 1u);
    EXPECT_EQ(delayed.seen,
              (std::vector<std::tuple<std::int64_t, std::string, float>>{{-10, "crystal", 1.5f}}));
    EXPECT_TRUE(s().socHandle.socGetRanks("crystalcost_0_0"));  // a delayed change drops nothing
    // An unknown key reads 0 and is never stored or added.
    s().eccHandle.eccAdd("gems", 5, true);
    s().eccHandle.eccUpdate("gems", 5, true, 0);
    EXPECT_EQ(s().eccHandle.eccGetValue("gems"), 0);
}

TEST_F(InventoryServicesTest, TimeToFullPowerCountsThePartIntervalAndEachMissingPoint) {
    Player& player = *Player::current();
    player.user->set_powerlimit(5);
    player.user->set_vip(0);
    player.user->set_viptime(0);
    // The player's clock counts milliseconds, while porLogin takes seconds.
    const std::int64_t nowSeconds = player.plyGetCurSeverTime() / 1000;
    s().powerHandle.porLogin(3, static_cast<std::int32_t>(nowSeconds - 100), 0);
    // Two points are missing and 100 seconds of the current interval are gone. With an interval of
    // 360 seconds that gives 260 for the running one plus 360 for the next, 620 in all.
    EXPECT_EQ(s().powerHandle.PorGetMaxLeftTime(), 620);
    s().powerHandle.porLogin(5, static_cast<std::int32_t>(nowSeconds - 100), 0);
    // At the limit no point is missing, so the 100 elapsed seconds do not matter.
    EXPECT_EQ(s().powerHandle.PorGetMaxLeftTime(), 0);
}

TEST_F(InventoryServicesTest, RequestParamsCarryTheFieldsOnTheWire) {
    s().drcHandle.drcChangeDriverRequest("d1", "", 2);
    auto driver = bytes.last<protocol::ChangeDriverRequest>(902);
    ASSERT_TRUE(driver && driver->params());
    // The empty second argument is still written, as a field of length 0 (12 00), rather than left
    // out.
    EXPECT_EQ(codec_test::toHex(protocol::ProtocolSerializerTable::SerializeData(*driver->params())),
              "0A 02 64 31 12 00 18 02");
    s().accHandle.accChangeAccessoryRequest("eq9", 2, "acc7");
    auto acc = bytes.last<protocol::ChangeAccessoryRequest>(1002);
    ASSERT_TRUE(acc && acc->params());
    // The wire order differs from the argument order: "acc7" goes first as field 1, then "eq9" as
    // field 3 and the place 2 as field 4.
    EXPECT_EQ(codec_test::toHex(protocol::ProtocolSerializerTable::SerializeData(*acc->params())),
              "0A 04 61 63 63 37 1A 03 65 71 39 20 02");
    s().eqcHandle.eqphEquipPartLvSpeedRequest("equip", "part", "item", 0);
    auto speed = bytes.last<protocol::EquipPartLvSpeedRequest>(306);
    ASSERT_TRUE(speed && speed->params());
    // With a count of 0 neither the item number nor the count is sent, yet the pending entry under
    // the request's sequence number keeps all four arguments, "item" and "0" included.
    EXPECT_FALSE(speed->params()->itemnoSpecified());
    EXPECT_FALSE(speed->params()->itemnumSpecified());
    EXPECT_EQ(EquipCaster::requestLvupQuickFinishMap.at(speed->requestBase()->seq()),
              (std::vector<std::string>{"equip", "part", "item", "0"}));
}

TEST_F(InventoryServicesTest, ABuyGrantingTwoDriversRecordsEachBeforeTheOneUpdate) {
    std::vector<std::string> order;
    // Reads the analytics count at the moment of the update, which an event log could not show. An
    // update per driver would add a second line, and one raised too early would show a lower
    // number.
    Callback<> onUpdate(
        [&] { order.push_back("update after " + std::to_string(analytics("EVENT_DRIVER_BUY").size())); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_DRV_UPDATE), onUpdate);
    auto change = std::make_shared<protocol::ChangeData>();
    for (const char* id : {"n1", "n2"}) {
        auto d = std::make_shared<protocol::Driver>();
        d->set_id(id);
        d->set_driverno("8001");
        change->driver().push_back(d);
    }
    reply<protocol::BuyDriverResponse>(protocol::Commands::MSG_DRIVER_BUY, 1, change);
    // The callback refers to locals of this test, so it must be removed before they go out of
    // scope.
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_DRV_UPDATE), onUpdate);
    EXPECT_EQ(order, std::vector<std::string>{"update after 2"});
}

TEST_F(InventoryServicesTest, ARemovedSeatedDriverLeavesItsPlaceEmpty) {
    auto d = std::make_shared<protocol::Driver>();
    d->set_id("seated");
    d->set_driverno("8001");
    // The used value is the place, so this driver sits in place 2.
    d->set_used(2);
    s().drcHandle.drcUpdate({d});
    ASSERT_EQ(s().drcHandle.drcGetDriverByPlace(2), d);
    s().drcHandle.drcRmoveDriver({"seated"});
    EXPECT_EQ(s().drcHandle.drcGetDriverByPlace(2), nullptr);
}

TEST_F(InventoryServicesTest, SuiteLookupsCompareWholeIdsAndMergesKeepTheSelectionMark) {
    auto accessory = [](const std::string& id, const std::string& no, const std::string& suite) {
        auto a = std::make_shared<protocol::Accessory>();
        a->set_id(id);
        a->set_accessoryno(no);
        a->set_suiteids(suite);
        return a;
    };
    Accessory_Caster& acc = s().accHandle;
    acc.AccessoryChange(
        {accessory("a", "6001", "su1"), accessory("b", "6002", "su11"), accessory("c", "9999", "su1")});
    const auto suite = acc.AccGetAccBySuite("su1");
    ASSERT_EQ(suite.size(), 1u);  // "su11" is another suite; an accessory without a row is left out
    EXPECT_EQ(*suite[0]->accessoryinfo->id(), "a");
    acc.AccSetBaseSelectState("a", "sale");
    // Merges a fresh record for "a" that carries no mark itself, so the "sale" found afterwards
    // was carried over.
    acc.AccessoryChange({accessory("a", "6001", "su1")});
    EXPECT_EQ(acc.AccGetAccessory("a")->sign, "sale");
    EXPECT_EQ(acc.AccGetOwnSlipAccessorys().size(), 2u);
}

TEST_F(InventoryServicesTest, AFailedReplyShowsItsTextAndChangesNothing) {
    auto change = std::make_shared<protocol::ChangeData>();
    change->item().push_back(item("4001", 50));
    // The key is built from the command number and the reply code: 200 for the purchase, 3 for
    // this failure.
    Localization::Set("en", Localization::Dictionary{{"function_200_3", "You cannot pay for this."}});
    reply<protocol::BuyItemResponse>(protocol::Commands::MSG_ITEM_BUY, 3, change);
    // The texts are global, so they are cleared for the tests that follow.
    Localization::Set("", Localization::Dictionary{});
    EXPECT_EQ(s().itmHandle.itmGetItem("4001"), nullptr);
    EXPECT_EQ(informs(), std::vector<std::string>{"You cannot pay for this."});
}

TEST_F(InventoryServicesTest, APrizeReplyWithoutChangeKeepsTheListAndWithoutDataEmptiesIt) {
    s().itmHandle.Prizerewards = {"old"};
    EventLog<> drawn(GameEvents::EVT_SHOP_DRIVER_REWAEDS);
    reply<protocol::PrizeResponse>(protocol::Commands::MSG_PRIZE_GET, 1, nullptr);
    EXPECT_EQ(s().itmHandle.itmGetPrize(), std::vector<std::string>{"old"});
    // Here a change set is present but holds no prizes, which replaces the old list with an empty
    // one.
    reply<protocol::PrizeResponse>(protocol::Commands::MSG_PRIZE_GET, 1,
                                   std::make_shared<protocol::ChangeData>());
    EXPECT_TRUE(s().itmHandle.itmGetPrize().empty());
    EXPECT_TRUE(drawn.seen.empty());
}

TEST_F(InventoryServicesTest, APendingPurchaseReplacesOneLeftUnderItsNumber) {
    // A limited offer without its row sends nothing.
    const std::size_t sent = bytes.sent.size();
    s().itmHandle.sevBuyLimitRequest("no-such-offer");
    EXPECT_EQ(bytes.sent.size(), sent);
    s().itmHandle.sevBuyItemRequest("s4001", 1, 150, false);
    const int seq = bytes.last<protocol::BuyItemRequest>(200)->requestBase()->seq();
    // Plants a leftover under the number the next request will take.
    ItemCaster::buyItemInfo[seq + 1] = {"from before the wrap", 9, 9, true};
    GameNet::ReleaseAllRequestHolds();  // as after the answer
    s().itmHandle.sevBuyItemRequest("s4001", 2, 150, false);
    ASSERT_EQ(bytes.last<protocol::BuyItemRequest>(200)->requestBase()->seq(), seq + 1);
    // A plain insert would have kept the planted entry, so these values show that it is
    // overwritten.
    EXPECT_EQ(ItemCaster::buyItemInfo.at(seq + 1).shopno, "s4001");
    EXPECT_EQ(ItemCaster::buyItemInfo.at(seq + 1).buyCount, 2);
}

}  // namespace
}  // namespace game
