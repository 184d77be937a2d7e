/*
 * Covers what the helpers say about items and shop goods: their kind by number, money text,
 * discounts, purchase checks, requirements and fragment texts. Data flows from the loaded tables,
 * the stubbed activities and the player's holdings into the helper calls. Tests that need other
 * shop rows load changed tables first, since the helpers read what is loaded at the time. The
 * purchase test also follows the result into the window stack and the sounds played.
 */
#include "HelperWorld.h"

#include "base/Errors.h"
#include "data/DataActive.h"
#include "data/DataShop.h"
#include "engine/Debug.h"
#include "engine/ui/Text.h"
#include "helpers/ShopFragments.h"

namespace game {
namespace {

using H = HelperUtils;

// The numbers sit in and around the ranges. Item and shop kinds use different borders: 4401 is an
// out_consume item yet sold as in_consume, and 4800 has an item kind but no shop kind. Between
// 10001 and 19998 the samples are collectables, while 10000 and 19999 fall back to the skin kind.
TEST(HelperKindsTest, ItemAndShopKindsByRange) {
    struct Case {
        std::int32_t id;
        const char* item;
        std::optional<std::string> shop;
    } cases[] = {{999, "itm_type_uiskin", std::nullopt},
                 {1500, "itm_type_pd_chassis", "itm_type_pd_chassis"},
                 {2500, "itm_type_pd_turret", "itm_type_pd_turret"},
                 {4050, "itm_type_in_consume", "itm_type_in_consume"},
                 {4401, "itm_type_out_consume", "itm_type_in_consume"},
                 {4650, "itm_type_out_consume", "itm_type_other"},
                 {4750, "itm_type_out_consume", "itm_type_pd_giftbag"},
                 {4800, "itm_type_out_consume", std::nullopt},
                 {5000, "itm_type_pd_driver", std::nullopt},
                 {9500, "itm_type_uiskin", std::nullopt},
                 {10000, "itm_type_uiskin", std::nullopt},
                 {10001, "itm_type_collect", std::nullopt},
                 {19998, "itm_type_collect", std::nullopt},
                 {19999, "itm_type_uiskin", std::nullopt},
                 {-3, "itm_type_uiskin", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(H::hlpGetItemType(c.id), c.item) << c.id;
        EXPECT_EQ(H::hlpGetItemType(std::to_string(c.id)), c.item) << c.id;
        EXPECT_EQ(H::hlpGetShopItemType(std::to_string(c.id)), c.shop) << c.id;
    }
    // Text that is no number falls back to the skin kind for items but is an error for shop goods,
    // so callers cannot treat the two alike.
    EXPECT_EQ(H::hlpGetItemType("abc"), "itm_type_uiskin");
    EXPECT_THROW(H::hlpGetShopItemType("abc"), FormatError);
    EXPECT_TRUE(H::hlpIsTempEquip(2500));
    EXPECT_TRUE(H::hlpIsTempEquip(2999));
    EXPECT_FALSE(H::hlpIsTempEquip(2499));
    // Both the bare marker and a number carrying the invalid prefix are refused.
    EXPECT_FALSE(H::hlpIsValidItem("INVALID_ITM"));
    EXPECT_FALSE(H::hlpIsValidItem("ITM_INVALID_PREFIX_7"));
    EXPECT_TRUE(H::hlpIsValidItem("4001"));
}

TEST(HelperMoneyTest, AmountsInThousandsKeepTheirSign) {
    // From a magnitude of 1000 on, the amount is divided by 1000 and zeros at the end are dropped:
    // 1050 gives 1.05K and 25000 gives 25K. Below that the number stands alone.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},           {999, "999"},   {1000, "1K"},   {1050, "1.05K"},  {1500, "1.5K"},
        {12345, "12.345K"}, {25000, "25K"}, {-999, "-999"}, {-1500, "-1.5K"}, {-5000, "-5K"}};
    for (const auto& [money, text] : cases) EXPECT_EQ(H::hlpGetMoneyStr(money), text) << money;
}

class HelperItemsTest : public HelperWorld {};

TEST_F(HelperItemsTest, TheLastMatchingGroupDecidesAndWithinOneAShopNumberBeatsItsCategory) {
    // The values are the percentage still to pay. s3001 matches "all" in A and "paint" in B, and
    // the later group wins with 90 although 80 would be cheaper; s2002 matches A alone.
    activities->discounts = {{"A", {{"all", 80}}}, {"B", {{"paint", 90}}}};
    EXPECT_EQ(H::hlpGetDisCount("s3001"), 90);
    EXPECT_EQ(H::hlpGetDisCount("s2002"), 80);
    // The shop prices go through the helper service.
    const auto prices = DataAccessor::instance().shopGetData()->datGetPrice("s3001", true);
    ASSERT_EQ(prices.size(), 2u);
    // 270 and 1800 are 90 percent of 300 and 2000.
    EXPECT_EQ(prices[0].second.price, 270);
    EXPECT_EQ(prices[1].second.price, 1800);

    activities->discounts = {{"A", {{"paint", 90}, {"s3001", 70}}}};
    EXPECT_EQ(H::hlpGetDisCount("s3001"), 70);
    activities->discounts = {{"A", {{"accessory", 60}}}};
    EXPECT_EQ(H::hlpGetDisCount("no-such-shop"), 60);  // an unknown entry counts as an accessory
    activities->discounts.clear();
    // Without a discount the answer is 100, the full price, and not 0.
    EXPECT_EQ(H::hlpGetDisCount("s3001"), 100);
}

TEST_F(HelperItemsTest, ACoinShortfallShowsTheWindowAndEnoughCoinsRunOnlyThePurchase) {
    auto& ui = withUi();
    auto* audio = world->createObject("Audio")->AddComponent<AudioManager>();
    // Answers within the call itself with a clip made on the spot, so no sound file is needed and
    // the log is complete when the helper returns.
    audio->clipLoader = [](const std::string&, const std::string& asset, ClipCallback done) {
        done(engine::AudioClip::Create(asset, 1, 1, 44100));
    };
    s().eccHandle.eccUpdate("dollar", 499, false, 0);
    int bought = 0;
    {
        // The inner block ends this log before the second one starts, so their recordings do not
        // overlap.
        SoundLog sounds;
        H::hlpBuyCoinLimit(
            500, [&] { ++bought; }, false, nullptr, nullptr);
        EXPECT_EQ(sounds.names(), std::vector<std::string>{"ui_button_click"});
    }
    EXPECT_EQ(bought, 0);
    auto* go = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(ui.windowStack, std::vector<std::string>{"InformWindow"});
    EXPECT_EQ(go->GetComponent<InformWindow>()->InformText->text(), "Not enough coins");

    // Exactly the price is enough: 500 coins buy at 500, while 499 above did not.
    s().eccHandle.eccUpdate("dollar", 500, false, 0);
    SoundLog sounds;
    H::hlpBuyCoinLimit(
        500, [&] { ++bought; }, false, nullptr, nullptr);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(sounds.names(), std::vector<std::string>{"ui_levelup_btn"});
}

TEST_F(HelperItemsTest, HoldingsAndShopRequirements) {
    HelperItems::itemlimitinfo info;
    user().set_dollar(499);
    EXPECT_TRUE(H::hlpItemLimit("dollar", 500, info));
    EXPECT_EQ(info.hascount, 499);
    EXPECT_EQ(info.name, std::nullopt);
    // An unknown name gives false with a count of 0, so false alone does not prove that enough is
    // held. The count is overwritten here and does not keep the 499 of the call before.
    EXPECT_FALSE(H::hlpItemLimit("nothing-known", 5, info));
    EXPECT_EQ(info.hascount, 0);
    EXPECT_TRUE(H::hlpItemLimit("4001", 1, info));
    EXPECT_TRUE(info.name.has_value());

    loadWithConfig({}, [](boost::json::object& data) {
        auto& row = data["shop"].as_object()["s4001"].as_object();
        row["userlv"] = 30;
        row["uservip"] = 2;
    });
    // Level 10 is below the required 30 and VIP 0 below the required 2, so both requirements fail
    // at once.
    user().set_lv(10);
    user().set_vip(0);
    std::string key;
    std::any value;
    EXPECT_TRUE(H::isshopbuylimit("s4001", key, value));
    EXPECT_EQ(key, "vip");  // the last failing requirement is reported
    // The cast needs the exact stored type; a value held as another integer type would make it
    // throw.
    EXPECT_EQ(std::any_cast<std::int32_t>(value), 2);
    EXPECT_FALSE(H::isshopbuylimit("s4002", key, value));
    EXPECT_THROW(H::isshopbuylimit("no-such-shop", key, value), KeyNotFoundError);
}

TEST_F(HelperItemsTest, TheSampleNamesTheRechargeRewardEquipmentAndTheHiddenQuests) {
    // The expected values come from the loaded sample tables and have to follow when those rows
    // change.
    EXPECT_EQ(DataAccessor::instance().activeGetData()->getActRechargeRewardEquipNos(),
              std::vector<std::string>{"3001"});
    EXPECT_EQ(H::hlpGetHidQuest(), std::vector<std::string>{"q_daily_all"});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A fragment text that is no JSON is told of once for its row, however often the goods redraw, and
// again once the table is loaded anew.
TEST_F(HelperItemsTest, UnreadableFragmentsAreLoggedOnceForEachRowOfTheLoadedTable) {
    const auto load = [] {
        loadWithConfig({}, [](boost::json::object& data) {
            data["shop"].as_object()["s5001"].as_object()["frag"] = "10001:5";
        });
    };
    load();
    // Capture starts after the first load and spans the second, so the counts add up: one message
    // for the first table, two after the reload.
    engine::LogCapture log;
    // A copy of the row, because it is used again after the second load has replaced the table.
    const auto row = *DataAccessor::instance().shopGetData()->datGetShopInfo("s5001");
    for (int draw = 0; draw < 3; ++draw) EXPECT_TRUE(shopFragmentsOf(row, "driver 5001").empty());
    EXPECT_EQ(log.count("driver 5001: shop row s5001: no fragments shown"), 1u);
    load();
    EXPECT_TRUE(shopFragmentsOf(row, "driver 5001").empty());
    EXPECT_EQ(log.count("shop row s5001: no fragments shown"), 2u);
}

}  // namespace
}  // namespace game
