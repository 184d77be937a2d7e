/*
 * Checks how JSON table rows become equipment, driver and driver skill records. Equipment cases
 * hand a partial row to equipFrom, which completes it and builds the record directly, while driver
 * and skill rows are loaded as whole tables and read back by key. Together the cases show which
 * fields tolerate odd input and which make the load fail with DataLoadError.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataDriver.h"
#include "data/DataDriverSkill.h"
#include "data/DataEquip.h"
#include "data/EquipInfo.h"
#include "data/JsonRow.h"

using namespace game;

namespace {

// The argument must be a complete JSON object in text form, since it is pasted unquoted under the
// key "e". withDefaults supplies the fields a case leaves out, so a case names just what it tests.
EquipInfo equipFrom(std::string_view fields) {
    const std::string text =
        withDefaults(std::string(R"({"e":)") + std::string(fields) + "}", kEquipDefaults);
    const auto table = boost::json::parse(text);
    return EquipInfo(JsonRow("equip", "e", table.at("e")));
}

}  // namespace

TEST(EquipInfoTest, ListsStepsAndStrictFields) {
    auto e = equipFrom(R"({"maxstar":5,"parts":"[\"9001\"]","attackdamp":[3],"attackradiusdamp":[9],
        "starup":[{"dollar":500,"crystal":"x"},{}],"starconsume":"[{\"4002\":2,\"4001\":\"3\"}]","cd":"",
        "star":"2.5"})");
    EXPECT_EQ(e.maxstar, "5");
    EXPECT_EQ(e.parts->as_array().size(), 1u);
    EXPECT_FALSE(e.clipCount);
    EXPECT_EQ(boost::json::serialize(*e.attackradiusdamp), "[3]");
    ASSERT_EQ(e.starUps.size(), 2u);
    EXPECT_EQ(e.starUps[0].starUpMoneyMap, (std::pair<std::string, std::int64_t>{"dollar", 500}));
    // An empty step object is accepted and still takes its place in the list, with an empty
    // currency name.
    EXPECT_EQ(e.starUps[1].starUpMoneyMap.first, "");
    // The column is a JSON array held inside a string. Its key order is kept, 4002 before 4001,
    // and the quoted "3" is read as a number.
    EXPECT_EQ(e.starConsumes.at(0).starUpItemMaps, (NamedInts{{"4002", 2}, {"4001", 3}}));
    // Empty text in cd and the fraction "2.5" in star both read as 0 instead of failing the row.
    EXPECT_EQ(e.cd, 0);
    EXPECT_EQ(e.star, 0);

    const char* bad[] = {
        R"({"cost_battle_point":""})", R"({"starup":""})", R"({"starconsume":[1]})",
        R"({"parts":"word"})",         R"({"speed":5})",   R"({"starconsume":[{"a":null}]})"};
    // Each bad field is loaded in a row of its own, so that one failure cannot hide another.
    for (const char* fields : bad) EXPECT_THROW(equipFrom(fields), DataLoadError) << fields;
}

TEST(EquipInfoTest, BattleIconBundles) {
    const std::pair<const char*, const char*> cases[] = {
        {"icon_gun", "icon_item"}, {"buff_fire", "icon_buff"}, {"battle_1", ""}};
    for (const auto& [icon, bundle] : cases) {
        auto e = equipFrom(std::string(R"({"battle_icon":")") + icon + R"("})");
        // The stale start value shows that an icon with no matching prefix, battle_1, clears the
        // bundle name instead of leaving it untouched.
        std::string bundleName = "stale", assetName;
        e.eqpGetBattleIcon(bundleName, assetName);
        EXPECT_EQ(bundleName, bundle) << icon;
        EXPECT_EQ(assetName, icon);
    }
}

TEST(EquipInfoTest, DriverAndSkillRows) {
    auto drivers = tableFrom<DataDriver>(
        "driver", withDefaults(R"({"5001":{"id":" 5001 ","name":" n ","type":" gunner ","lvtime":"[600]"}})",
                               kDriverDefaults));
    const auto& d = *drivers->driverGet("5001");
    // The lookup goes by the table key "5001", so the padded id does not disturb it. Id and type
    // keep their spaces, while the name is trimmed.
    EXPECT_EQ(d.driverId, " 5001 ");
    EXPECT_EQ(d.driverName, "n");
    EXPECT_EQ(d.driverType, " gunner ");
    EXPECT_EQ(d.driverLvtime->as_array().at(0).as_int64(), 600);

    auto skills = tableFrom<DataDriverSkill>(
        "driverskill",
        withDefaults(R"({"s":{"starlimit":"3","value":"x","space":"12345678901","mode":" Z "}})",
                     kDriverSkillDefaults));
    const auto& s = skills->driverSkillGet("s");
    EXPECT_EQ(s.driverskillstarlimit, 3);
    EXPECT_EQ(s.driverskillvalue, 0);
    // The value is larger than 32 bits can hold, so the field has to stay 64 bits wide.
    EXPECT_EQ(s.driverskillspace, 12345678901);
    EXPECT_EQ(s.driverskillmode, "Z");
}
