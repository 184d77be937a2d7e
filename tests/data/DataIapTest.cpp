/*
 * Checks the product maps sold in the app and the price rows of a sales channel. products() loads
 * a default map and a EUR map into one DataIap; resetIapMap chooses between them and the product
 * lookups read the chosen one. The first test also records what each choice sends to the script
 * side through a fake script machine. The price test works on the shared ChannelHelper, whose
 * platform decides which rows are kept, so it resets that object before and after.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "core/ChannelHelper.h"
#include "core/ScriptBridge.h"
#include "data/DataIap.h"
#include "data/DataIapChannel.h"
#include "engine/Debug.h"
#include "support/TestServices.h"

using namespace game;

namespace {

// This is a fmt pattern, so literal braces are doubled. idx goes in unquoted as a number, unlike
// id and itemno.
std::string product(std::string_view id, int idx, std::string_view itemno = "") {
    return fmt::format(R"({{"id": "{}", "idx": {}, "icon": "i", "dollar": "0.99", "itemno": "{}", "name": "n",
        "money": 99, "off": 100, "count": 60, "client_type": "dd", "vipexp": 1, "isactive": 0}})",
                       id, idx, itemno);
}

std::shared_ptr<DataIap> products() {
    auto iap = std::make_shared<DataIap>();
    auto load = [&](std::string_view key, const std::string& text) {
        iap->jsdInit(key, boost::json::parse(text).as_object());
    };
    // a and c share idx 3 to force a tie in the sorting, and the key of b is padded with spaces.
    load("iap", "{\"a\":" + product("a", 3) + ",\" b \":" + product("b", 1, "dollar") +
                    ",\"c\":" + product("c", 3) + ",\"d\":" + product("d", 2) + "}");
    load("iap_EUR", "{\"e\":" + product("e", 1) + "}");
    return iap;
}

}  // namespace

TEST(DataIapTest, MapsAndCurrentChoice) {
    auto iap = products();
    std::vector<std::string> keys;
    // The optional lets the test end the fake services midway with reset(). keys is declared
    // earlier, so it outlives the lambda that refers to it.
    auto world = std::make_optional<TestServices>();
    world->fake<ScriptMachine, fakes::Scripts>().answer = [&](std::string_view, const ScriptValues& args) {
        keys.push_back(std::get<std::string>(args.at(0)));
        return ScriptValues{};
    };
    EXPECT_TRUE(iap->getCurIapMap().contains("b"));  // member names are trimmed
    iap->resetIapMap("EUR");
    EXPECT_EQ(iap->getCurProductIds(), (std::vector<std::string>{"e"}));
    // There is no JPY map, so the choice stays on iap_EUR instead of going back to the default.
    // The script is still told, which is why iap_EUR appears twice in keys.
    iap->resetIapMap("JPY");
    EXPECT_EQ(iap->curIapMapKey(), "iap_EUR");
    iap->resetIapMap("");
    EXPECT_EQ(iap->curIapMapKey(), "iap");
    EXPECT_EQ(keys, (std::vector<std::string>{"iap_EUR", "iap_EUR", "iap"}));
    world.reset();

    std::vector<std::string> order;
    for (const auto& row : iap->getAllDatas()) order.push_back(row->IapId);
    // Sorted by idx: b has 1, d has 2, then a and c tie on 3 and follow their ids.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_FALSE(iap->getIapItemno("a"));
    EXPECT_EQ(iap->getIapItemno("b"), "dollar");
    EXPECT_FALSE(iap->getIapIsactive("a"));
    EXPECT_THROW(iap->getIapIcon("zz"), KeyNotFoundError);
}

TEST(DataIapTest, LookupsByPostfixAndSku) {
    auto iap = products();
    // A store id matches by its ending: com.example.a finds a, and a bare c finds c. An ending
    // with nothing after the dot finds no product.
    EXPECT_EQ(iap->IapGetInfoByPostfix("com.example.a")->IapId, "a");
    EXPECT_EQ(iap->IapGetInfoByPostfix("c")->IapId, "c");
    EXPECT_FALSE(iap->IapGetInfoByPostfix("com.example."));
    EXPECT_FALSE(iap->IapGetInfoByPostfix(std::nullopt));
    // Writing through the returned record changes what the SKU lookup sees, so callers share the
    // table's record. c is written before a, to show that the order of writing does not decide the
    // match.
    iap->IapGetInfo("c")->sku = "shared";
    iap->IapGetInfo("a")->sku = "shared";
    EXPECT_EQ(iap->IapGetInfoBySKU("shared")->IapId, "a");  // first in id order
    EXPECT_FALSE(iap->IapGetInfoBySKU("none"));
    // The capture has to exist before the failing lookup, or the message would be missed.
    engine::LogCapture logs;
    EXPECT_FALSE(iap->IapGetInfo("zz"));
    EXPECT_TRUE(logs.contains("Miss iapno = zz"));

    // With just a currency map loaded and no choice made, the current map is the absent default,
    // so reading it throws.
    DataIap noDefault;
    noDefault.jsdInit("iap_EUR", boost::json::parse("{\"e\":" + product("e", 1) + "}").as_object());
    EXPECT_THROW(noDefault.getAllDatas(), KeyNotFoundError);
    // A bad row keeps the whole map out.
    EXPECT_THROW(noDefault.jsdInit("iap", boost::json::parse(R"({"x":{"id":"x","idx":"one"}})").as_object()),
                 DataLoadError);
    EXPECT_FALSE(noDefault.maps().contains("iap"));
}

TEST(DataIapTest, ChannelPricesOfThePlatform) {
    auto& channelConfig = ChannelHelper::instance();
    channelConfig.reset();
    channelConfig.androidInfo.ptName = "gp";
    channelConfig.CurRuntimePlatform = ChannelHelper::CRuntimePlatform::Android;
    // id is used three times: entry 3 gives price p3, iapid 3 and sku3.
    auto entry = [](const char* platform, const char* country, const char* sign, const char* id) {
        return fmt::format(
            R"({{"platform":"{}","pricedesc":"p{}","pricevalue":"1","iapid":"{}","productid":"sku{}",
            "country":"{}","currentcycode":"{}"}})",
            platform, id, id, id, country, sign);
    };
    // On Android the US group keeps entry 1, which names no platform, and entry 3, but drops the
    // ios entry 2. France keeps entry 4, so there are two groups.
    auto channel = tableFrom<DataIapChannel>(
        "iap_channel", "{\"gp\":[" + entry("", "US", "$", "1") + "," + entry("ios", "US", "$", "2") + "," +
                           entry("android", "US", "US$", "3") + "," + entry("", "FR", "€", "4") +
                           "],\"other\":[" + entry("", "US", "$", "9") + "]}");
    auto maps = channel->GetIapMap("gp");
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].country, "US");
    // Entries 1 and 3 disagree on the sign; the group takes "$" from the first one kept.
    EXPECT_EQ(maps[0].currencySign, "$");
    ASSERT_EQ(maps[0].item.size(), 2u);
    EXPECT_EQ(maps[0].item[1].sku, "sku3");
    EXPECT_EQ(maps[1].item[0].price, "p4");
    // Entry 9 has the same platform and country as the kept entry 1, yet nothing is returned, as
    // the current platform name is gp.
    EXPECT_TRUE(channel->GetIapMap("other").empty());
    EXPECT_THROW(tableFrom<DataIapChannel>("iap_channel", R"({"gp": {}})"), DataLoadError);
    channelConfig.reset();
}
