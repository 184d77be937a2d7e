/*
 * Checks how the accessory and equipment tables turn JSON rows into typed records and what they
 * answer for odd or unknown input. Each test builds its own table through tableFrom, handing it a
 * table name and JSON text, and then queries the result. Faults surface at two moments, so the
 * place of an EXPECT_THROW matters: around tableFrom the load itself rejects the row, around a
 * getter the row was accepted and fails on use.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataAccessory.h"
#include "data/DataAccessoryBase.h"
#include "data/DataAccessoryEquipProperty.h"
#include "data/DataAccessoryExtra.h"
#include "data/DataAccessorySuite.h"
#include "data/DataEquipProperty.h"

using namespace game;

namespace {

// step and tankType are pasted in as raw JSON, so the caller picks the JSON type: `5` becomes a
// number, `"[]"` with its quotes becomes a string. The result is a bare `"id": {...}` member,
// which callers join with commas and wrap in braces.
std::string baseRow(std::string_view id, std::string_view step, std::string_view tankType = "[]") {
    return fmt::format(
        R"("{0}": {{"id":"{0}","name":"n","desp":"d","icon":"i{0}","head":"h","star":2,"type":"gun",
        "tank_type":{2},"tank_lv":1,"extattr_lvup_step":{1}}})",
        id, step, tankType);
}

}  // namespace

TEST(DataAccessorySuiteTest, ExtraAttributeLevels) {
    auto base = tableFrom<DataAccessoryBase>(
        "accessory_base", "{" + baseRow("a", "5") + "," + baseRow("z", "0") + "," + baseRow("n", "-5") + "}");
    // With a step of 5, levels 5, 10 and 15 are multiples and answer true. Level 0 is also a
    // multiple arithmetically, yet must answer false.
    const std::pair<int, bool> levels[] = {{5, true}, {10, true}, {15, true}, {4, false}, {0, false}};
    for (const auto& [level, up] : levels) EXPECT_EQ(base->accessoryIsUpAttr("a", level), up) << level;
    // A negative step still matches its multiples: 10 is divisible by -5.
    EXPECT_TRUE(base->accessoryIsUpAttr("n", 10));
    // A step of 0 must answer false without being used as a divisor.
    EXPECT_FALSE(base->accessoryIsUpAttr("z", 5));
    EXPECT_FALSE(base->accessoryIsUpAttr("missing", 5));
    EXPECT_EQ(base->accessoryIconGet("a"), "ia");
    EXPECT_FALSE(base->accessoryIconGet("missing"));
    EXPECT_EQ(base->accessoryGetAll().size(), 3u);
}

TEST(DataAccessorySuiteTest, TextListsMustBeArrayText) {
    // tank_type holds texts, so the numbers 1 and 2 arrive as "1" and "2". A string is accepted if
    // it contains an array, even an empty one, but an empty string is no array and stops the load.
    auto numbers = tableFrom<DataAccessoryBase>("accessory_base", "{" + baseRow("a", "5", "[1, 2]") + "}");
    EXPECT_EQ(numbers->accessoryGet("a")->tank_type, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(tableFrom<DataAccessoryBase>("accessory_base", "{" + baseRow("a", "5", "\"[]\"") + "}")
                    ->accessoryGet("a")
                    ->tank_type.empty());
    EXPECT_THROW(tableFrom<DataAccessoryBase>("accessory_base", "{" + baseRow("a", "5", "\"\"") + "}"),
                 DataLoadError);
    auto extra =
        tableFrom<DataAccessoryExtra>("extrasattr", R"({"e":{"id":"e","maxlv":"x","property_key":"attack",
        "value_type":"N","property_value":"[1.5,2]","desp":"d"}})");
    // Elements keep their written form: 1.5 stays "1.5" and 2 does not become "2.0".
    EXPECT_EQ(extra->accessoryGet("e")->property, (std::vector<std::string>{"1.5", "2"}));
    EXPECT_EQ(extra->accessoryGet("e")->maxlv, 0);
}

TEST(DataAccessorySuiteTest, SuiteBonusesByPieceCount) {
    // The third suite_attr entry is a string holding an array and counts as a list like the first,
    // which leaves two entries once the empty one is gone.
    auto suites = tableFrom<DataAccessorySuite>("accessory_suite", R"({
        "s": {"id":"s","name":"n","desp":"d","icon":"i","suite_attr":[["2","a","b","c"],[],"[\"x\",\"p\",\"q\",\"r\"]"],
              "buffs":[["2","101"],["4","102"],[]]},
        "short": {"id":"short","name":"n","desp":"d","icon":"i","suite_attr":[],"buffs":[["2"]]}})");
    EXPECT_EQ(suites->accessoryGet("s")->suite_attr.size(), 2u);         // the empty inner list is dropped
    EXPECT_EQ(suites->accessoryGet("s")->buffs.size(), 3u);              // buff lists all stay
    EXPECT_THROW(suites->accessoryGetSuitItemData("s"), DataLoadError);  // the empty buff entry
    // A buff entry needs a count and an id; `["2"]` has no id. It loads, and the error comes when
    // the bonuses are built.
    EXPECT_THROW(suites->accessoryGetSuitItemData("short"), DataLoadError);
    EXPECT_TRUE(suites->accessoryGetSuitItemData("none").empty());
}

TEST(DataAccessorySuiteTest, SuiteBonusOrder) {
    auto suites = tableFrom<DataAccessorySuite>("accessory_suite", R"({
        "s": {"id":"s","name":"n","desp":"d","icon":"i","suite_attr":[["2","a","b","c"],["many","x","y","z"]],
              "buffs":[["2","101"],["4","102"]]}})");
    // Buffs go in before attributes, and a count takes its place on first appearance. Buffs open 2
    // and 4, the attribute for "2" joins the first group behind buff 101, and "many" reads as 0
    // and opens a third group. The groups are therefore not sorted by count.
    auto bonuses = suites->accessoryGetSuitItemData("s");
    ASSERT_EQ(bonuses.size(), 3u);
    EXPECT_EQ(bonuses[0].first, 2);
    ASSERT_EQ(bonuses[0].second.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<AccessorySuiteBuff>(bonuses[0].second[0])->buffid, "101");
    EXPECT_EQ(std::dynamic_pointer_cast<AccessorySuiteAttr>(bonuses[0].second[1])->attrdata,
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(bonuses[1].first, 4);
    EXPECT_EQ(bonuses[2].first, 0);  // a count that is not a number
    EXPECT_EQ(bonuses[2].second[0]->type, "attr");
}

TEST(DataAccessorySuiteTest, PropertiesAndShopAccessories) {
    auto props = tableFrom<DataAccessoryEquipProperty>(
        "property",
        R"({"attack":{"id":"attack","name":" ui_atk ","content":"","showaccessorytype":"gun","type":"N"}})");
    // The property name loses its outer spaces, while the shop accessory's type further down keeps
    // them.
    EXPECT_EQ(props->GetProperty("attack")->name, "ui_atk");
    EXPECT_FALSE(props->GetProperty("armor"));
    auto shop =
        tableFrom<DataAccessory>("accessory", R"({"6001":{"id":"6001","name":"n","desp":"d","icon":"i",
        "head":"h","skill":"[\"k1\"]","type":" gun ","buytype":1,"cost":"500","limit":"x"}})");
    EXPECT_EQ(shop->accessoryGet("6001")->skillLst, (std::vector<std::string>{"k1"}));
    EXPECT_EQ(shop->accessoryGet("6001")->type, " gun ");
    EXPECT_EQ(shop->accessoryGet("6001")->cost, 500);
    // A limit that is not a number reads as 0 instead of failing the load.
    EXPECT_EQ(shop->accessoryGet("6001")->limit, 0);
}

TEST(DataAccessorySuiteTest, EquipmentPropertyRowsParseListsOfCounts) {
    auto rows = tableFrom<DataEquipProperty>(
        "equipproperty",
        R"({"p1":{"id":"p1","maxlv":5,"property":"[[\"attack\",\"10\"]]","desp":"d","cost":"[]"}})");
    const auto& row = rows->accessoryGet("p1");
    // An empty object stays in the list as an empty map, so positions match the source text.
    // Counts must be whole: 1.5 throws instead of being cut to 1.
    EXPECT_EQ(row.getListDic(R"([{"a":1,"b":2},{}])"), (std::vector<NamedInts>{{{"a", 1}, {"b", 2}}, {}}));
    EXPECT_TRUE(row.getListDic("[]").empty());
    EXPECT_THROW(row.getListDic(R"([{"a":1.5}])"), FormatError);
}
