/*
 * Tests the shop table along with limited offers and skins. Shop rows are loaded and then
 * completed by jsdAllFinished before they are listed, priced or searched. A discounted price
 * depends on the current helper service, and the choice of a show animation depends on the shared
 * random generator, so those tests prepare the service or the seed first. Bad numbers mostly fail
 * on load, whereas some text fields are parsed on lookup and fail there.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataLimitItem.h"
#include "data/DataShop.h"
#include "data/DataSkin.h"
#include "engine/Random.h"
#include "helpers/HelperFamilies.h"
#include "support/TestServices.h"

using namespace game;

namespace {

// The shared id "s" is not what rows are known by: the tests expect shopno to be the row's key.
// The default itemid 4001 places a row among the consumables unless it sets another.
constexpr std::string_view kShopDefaults = R"({"id":"s","itemid":"4001","shoptype":"CONSUME","idx":1,
    "price":[[0,100,1]],"userlv":1,"uservip":0,"usertermlv":0,"militaryrank":"0","activelimit":0,"goldcup":0,
    "lgoldcup":0,"star":0,"frag":"{}","show":"","particle":"","isnew":0,"ishot":0,"num":1,"legionlv":0,
    "achievement":"","activedesp":""})";

// Tests that look something up go through this helper, because it adds the jsdAllFinished call
// after the load. The one direct load of a shop table below expects the load to fail.
std::shared_ptr<DataShop> shopFrom(std::string_view rows) {
    auto shop = tableFrom<DataShop>("shop", withDefaults(rows, kShopDefaults));
    shop->jsdAllFinished();
    return shop;
}

std::vector<std::string> ids(const std::vector<DataShop::Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->shopno);
    return out;
}

}  // namespace

TEST(DataShopTest, PricesRoundToSevenDigitsBeforeTheCeiling) {
    auto shop =
        shopFrom(R"({"a":{"price":[[0,100,1]]},"b":{"price":"[[0,99,2]]"},"c":{"price":[[0,12345678,1]]},
        "d":{"price":[[600,10,1],[0,20,1],[600,30,2]]}})");
    // The charge is the price times the percentage, rounded up: 99 at 85 percent is 84.15 and
    // costs 85. For 100 at 15 percent a tiny binary excess over 15 must be rounded away before the
    // ceiling, or the charge would become 16.
    struct Case {
        const char* shopno;
        std::int32_t percent;
        std::int32_t charged;
    } cases[] = {{"a", 100, 100}, {"a", 15, 15}, {"b", 85, 85}, {"a", 0, 0}};
    TestServices world;
    // datGetPrice takes no percentage; it gets one through the helper service, so changing this
    // fake between calls changes the charge.
    auto& helpers = world.fake<HelperService, fakes::Helpers>();
    for (const auto& c : cases) {
        helpers.discount = c.percent;
        EXPECT_EQ(shop->datGetPrice(c.shopno, true).front().second.price, c.charged)
            << c.shopno << " " << c.percent;
    }
    // The rounding applies without a discount as well: the eight digits of 12345678 come out as
    // 12345680.
    EXPECT_EQ(shop->datGetPrice("c", false).front().second.price, 12345680);
    // No discount group is active: the full price.
    world.services().provide<HelperService>(std::make_shared<HelperFamilies>());
    EXPECT_EQ(shop->datGetPrice("b", true).front().second.price, 99);

    // Each price entry holds a key, a price and a price type. The key 600 occurs twice: the later
    // entry replaces 10 of type 1 with 30 of type 2, but keeps the first place in the order.
    const auto options = shop->datGetPrice("d", false);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].first, 600);
    EXPECT_EQ(options[0].second.price, 30);
    EXPECT_EQ(options[0].second.priceType, 2);
    EXPECT_EQ(options[1].second.price, 20);
    EXPECT_THROW(shop->datGetPrice("zz", false), KeyNotFoundError);
}

TEST(DataShopTest, ListingsAndTabs) {
    auto shop = shopFrom(R"({"a":{"idx":5,"shoptype":"CONSUME,DRIVER"},"b":{"idx":1},"c":{"idx":5},
        "d":{"idx":3,"shoptype":"SUPERWEAPON"},"e":{"itemid":"8001","shoptype":"SKIN","idx":""},
        "f":{"itemid":"5001","shoptype":"DRIVER","userlv":3}})");
    // Sorted by idx; a and c share 5 and stay in table order.
    EXPECT_EQ(ids(shop->datGetShopItemsByShopType("CONSUME")), (std::vector<std::string>{"b", "a", "c"}));
    // This grouping goes by itemid and not by shop type, so d is listed here with its default item
    // although it is sold under SUPERWEAPON.
    EXPECT_EQ(ids(shop->datGetShopItemsByItemType("itm_type_in_consume")),
              (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_TRUE(shop->datGetShopItemsByShopType("NONE").empty());
    // An item type without rows gives no list at all, whereas an unknown shop type gives an empty
    // one.
    EXPECT_FALSE(shop->datGetShopNosByType("itm_type_coating"));
    EXPECT_EQ(*shop->datGetShopNosByType("itm_type_pd_driver"), (std::vector<std::string>{"f"}));

    EXPECT_TRUE(shop->datIsShopTypes("a", "DRIVER"));
    EXPECT_FALSE(shop->datIsShopTypes("a", "DRIV"));
    EXPECT_FALSE(shop->datIsShopTypes("zz", "DRIVER"));
    // Tabs match on a part of the shop type, so DRIV finds DRIVER and WEAPON finds SUPERWEAPON.
    // datIsShopTypes above accepts whole entries, which is why DRIV fails there.
    EXPECT_EQ(shop->datGetShopNosByTabType("DRIV"), (std::vector<std::string>{"a", "f"}));
    EXPECT_EQ(shop->datGetShopNosByTabType("WEAPON"), (std::vector<std::string>{"d"}));

    EXPECT_EQ(shop->getSkinItemInfo("8001")->shopno, "e");
    // Row f does sell 5001, but that item is a driver and not a skin.
    EXPECT_FALSE(shop->getSkinItemInfo("5001"));
    // The level must be equal, not merely reached: the five rows with level 1 are left out here
    // and form their own list below.
    EXPECT_EQ(ids(shop->datGetUnlockShops(3)), (std::vector<std::string>{"f"}));
    EXPECT_EQ(shop->getDatLimitLvList().at(1).size(), 5u);
    EXPECT_EQ(shop->datGetItemno("zz"), "");
    EXPECT_FALSE(shop->datGetShopInfo("zz"));
}

TEST(DataShopTest, RowFieldsAndTheirLookups) {
    TestServices world;
    auto& random = engine::Random::current();
    std::uint64_t seed = 0;  // one whose first draw of two picks the second
    for (random.seed(seed); random.below(2) != 1; random.seed(++seed)) {
    }
    // Trying a seed uses up its first draw, so the seed is set again to make that draw available
    // to datGetAnimationShow. Any other draw before that call would shift the result.
    random.seed(seed);
    auto shop =
        shopFrom(R"({"a":{"frag":"{\"10001\":5,\"10002\":\"x\"}","show":"spin,glow","particle":"p1,p2",
        "goldcup":2,"activelimit":1},"b":{"star":" "},"c":{"frag":""},"d":{"frag":"[1]"}})");
    // The field is JSON text inside the row, and an amount that is no number, such as "x", reads
    // as 0 instead of throwing.
    EXPECT_EQ(shop->datGetFrag("a"),
              (std::vector<std::pair<std::string, std::int32_t>>{{"10001", 5}, {"10002", 0}}));
    EXPECT_TRUE(shop->datGetFrag("b").empty());
    EXPECT_TRUE(shop->datGetFrag("c").empty());  // an empty field: no fragments needed
    // A list where an object is expected gets through the load and throws on lookup.
    EXPECT_ANY_THROW(shop->datGetFrag("d"));
    EXPECT_EQ(shop->datGetAnimationShow("a"), "glow");
    EXPECT_EQ(shop->datGetAnimationShow("b"), "");
    EXPECT_EQ(*shop->datGetParticle("a"), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_FALSE(shop->datGetParticle("b"));
    EXPECT_TRUE(shop->datIsLimitByGoldCup("a"));
    EXPECT_FALSE(shop->datIsLimitByLGoldCup("a"));
    EXPECT_TRUE(shop->datGetActiveLimit("a"));
    // A star value of blanks reads as 0.
    EXPECT_EQ(shop->datGetStar("b"), 0);
    EXPECT_THROW(shop->datGetUserLimit("zz"), KeyNotFoundError);

    EXPECT_THROW(shopFrom(R"({"a":{"idx":"first"}})"), DataLoadError);
    EXPECT_THROW(shopFrom(R"({"a":{"price":[[0,"x",1]]}})"), DataLoadError);
    EXPECT_THROW(tableFrom<DataShop>("shop", R"({"a":{"id":"a"}})"), DataLoadError);
    EXPECT_EQ(DataShop::itemTypeOf("8500"), "itm_type_uiskin");
    // Text that is no number gets the same type as 8500 rather than an error.
    EXPECT_EQ(DataShop::itemTypeOf("abc"), "itm_type_uiskin");
    EXPECT_EQ(DataShop::itemTypeOf("10001"), "itm_type_collect");
}

TEST(DataShopTest, LimitedOffersAnswerDefaultsForAbsentIds) {
    auto offers = tableFrom<DataLimitItem>("buylimit", R"({"bl1":{"id":"bl1","itemno":" 4001 ","shoptype":"",
        "costtype":"crystal","idx":1,"num":5,"sale":80,"cost":150,"random":1,"ishot":2}})");
    EXPECT_EQ(offers->datGetItemNo("bl1"), "4001");
    EXPECT_EQ(offers->datGetItemType("bl1"), "crystal");
    EXPECT_EQ(offers->datGetItemDiscount("bl1"), 80);
    // A nonzero ishot is not enough: the 2 in this row counts as not hot.
    EXPECT_FALSE(offers->datGetItemHot("bl1"));
    EXPECT_EQ(offers->datGetItemDiscount("x"), 100);
    EXPECT_EQ(offers->datGetItemRandom("x"), -1);
    EXPECT_EQ(offers->datGetItemNum("x"), 0);
    EXPECT_FALSE(offers->datGetItemNo("x"));
}

TEST(DataShopTest, TabListsOfShopRowsAndOffersSplitAtEveryCommaAndMatchByPart) {
    auto shop = shopFrom(R"({"a":{"shoptype":"CONSUME,,DRIVER"}})");
    auto offers =
        tableFrom<DataLimitItem>("buylimit", R"({"o":{"id":"o","itemno":"4001","shoptype":" LIMIT,,CONSUME",
        "costtype":"crystal","idx":"x","num":1,"sale":100,"cost":10,"random":1,"ishot":0}})");
    const auto offer = offers->datGetLimitInfo("o");
    // Splitting drops nothing: two commas in a row leave an empty entry, and the offer's first
    // entry keeps its leading blank.
    EXPECT_EQ(shop->datGetShopInfo("a")->getShopTypes(), (std::vector<std::string>{"CONSUME", "", "DRIVER"}));
    EXPECT_EQ(offer->getShopTypes(), (std::vector<std::string>{" LIMIT", "", "CONSUME"}));
    // An offer's idx that is no number becomes 0, although the same mistake in num, or in a shop
    // row's idx, fails the load.
    EXPECT_EQ(offer->itemOrder, 0);
    // The key is sought in the undivided text, which is how ",," can match although no single
    // entry contains it.
    for (const char* key : {"CONS", "DRIVER", ",,"})
        EXPECT_TRUE(shop->datGetShopInfo("a")->isMatchShopType(key)) << key;
    EXPECT_TRUE(offer->isMatchShopType("CONS"));
    EXPECT_FALSE(offer->isMatchShopType("SKIN"));
    EXPECT_THROW(tableFrom<DataLimitItem>("buylimit", R"({"o":{"id":"o","itemno":"4001","shoptype":"",
        "costtype":"crystal","idx":1,"num":"x","sale":100,"cost":10,"random":1,"ishot":0}})"),
                 DataLoadError);
}

TEST(DataShopTest, SkinsSortByIdAsText) {
    auto skins = tableFrom<DataSkin>("skin", R"({"8001":{"id":"8001","itemid":"1","name":" n ","icon":"i"},
        "900":{"id":"900","itemid":"","name":"","icon":""},"8000":{"id":"8000","itemid":"","name":"","icon":""}})");
    std::vector<std::string> order;
    for (const auto& s : skins->skinListGet()) order.push_back(s->skinID);
    // Ids are compared character by character, so 900 comes last because 9 sorts after 8.
    EXPECT_EQ(order, (std::vector<std::string>{"8000", "8001", "900"}));
    EXPECT_EQ(skins->skinGet("8001")->skinName, " n ");
    EXPECT_FALSE(skins->skinGet("1"));
}

TEST(DataShopTest, WholeNumbersAsNumbersOrTexts) {
    // Blank text counts as 0, and 7.0 is accepted because it has no fractional part.
    const std::pair<const char*, std::int32_t> read[] = {
        {"7", 7}, {"\"7\"", 7}, {"\" 7 \"", 7}, {"\" \"", 0}, {"7.0", 7}, {"-2147483648", INT32_MIN}};
    for (const auto& [value, expected] : read) {
        // Doubled braces are literal ones for fmt, and {0} puts the same value into idx and price,
        // so both fields are held to one rule.
        auto shop = shopFrom(fmt::format(R"({{"a":{{"idx":{0},"price":[[0,{0},1]]}}}})", value));
        EXPECT_EQ(shop->datGetShopInfo("a")->itemOrder, expected) << value;
        EXPECT_EQ(shop->datGetShopInfo("a")->shopPrices.at(0).price, expected) << value;
    }
    // The first value is one above the 32-bit maximum; the others have trailing text, a fraction
    // or the wrong JSON type.
    for (const char* value : {"2147483648", "\"7x\"", "7.5", "true"}) {
        EXPECT_THROW(shopFrom(fmt::format(R"({{"a":{{"idx":{}}}}})", value)), DataLoadError) << value;
        EXPECT_THROW(shopFrom(fmt::format(R"({{"a":{{"price":[[0,{},1]]}}}})", value)), DataLoadError)
            << value;
    }
}
