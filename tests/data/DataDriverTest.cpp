/*
 * Loads small JSON texts into the driver, driver skill and legion tables and compares the typed
 * lookups with answers written by hand. The first test joins two tables: a driver row holds buff
 * ids, and the buff table passed into the call supplies the records. The legion tests build full
 * rows with legionRow, then check the fallback level, the accepted number forms and the text of a
 * load error. Each test loads its own tables, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataBuff.h"
#include "data/DataDriver.h"
#include "data/DataDriverSkill.h"
#include "data/DataLegion.h"

using namespace game;

TEST(DataDriverTest, SkillsAndNeeds) {
    // Row 5001 has skills, costs and a padded icon, which must come back trimmed as "i". Row 5002
    // has neither skills nor costs, and both lookups answer an empty list for it.
    auto drivers = tableFrom<DataDriver>("driver", withDefaults(R"({
        "5001": {"icon": " i ", "head": "h", "skill": ["b2", "b1"], "lvcost": [{"dollar": 100}, {"dd": "x", "score": 3}]},
        "5002": {"icon": "i", "head": "h", "skill": "", "lvcost": ""}})",
                                                                kDriverDefaults));
    // The buffs are listed b1, b2 while the driver names b2, b1, so the result shows that the
    // driver's order wins over the buff table's.
    auto buffs = tableFrom<DataBuff>("buff", R"({
        "b1": {"id":"b1","name":"","desp":"","icon":"","assets":"","attachpoint":"","effectkey":"","effect_property":"",
               "mode":"N","value":"1","add":"","last":0,"show":0},
        "b2": {"id":"b2","name":"","desp":"","icon":"","assets":"","attachpoint":"","effectkey":"","effect_property":"",
               "mode":"N","value":"1","add":"","last":0,"show":0}})");
    auto skills = drivers->driverGetSkillInfos("5001", *buffs);
    // ASSERT ends the test on a wrong size; the next lines would otherwise index past the end.
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->buffId, "b2");
    EXPECT_EQ(skills[1]->buffId, "b1");
    // One lvcost element gives one level. The text "x" counts as 0 and its key stays, so {"dd":
    // "x", "score": 3} becomes dd 0, score 3.
    EXPECT_EQ(drivers->driverGetLvUpNeeds("5001"),
              (std::vector<LevelNeeds>{{{"dollar", 100}}, {{"dd", 0}, {"score", 3}}}));
    EXPECT_TRUE(drivers->driverGetLvUpNeeds("5002").empty());
    EXPECT_TRUE(drivers->driverGetSkillInfos("5002", *buffs).empty());
    EXPECT_EQ(drivers->driverIconGet("5001"), "i");

    // Misses are not uniform: the record and head icon lookups answer nothing, while the icon
    // lookup throws.
    EXPECT_FALSE(drivers->driverGet("9"));
    EXPECT_FALSE(drivers->driverHeadIconGet("9"));
    EXPECT_THROW(drivers->driverIconGet("9"), KeyNotFoundError);
    // A skill naming an absent buff passes the load and fails only when the two tables are joined.
    auto unknownSkill = tableFrom<DataDriver>(
        "driver", withDefaults(R"({"1": {"skill":["zz"],"lvcost":[]}})", kDriverDefaults));
    EXPECT_THROW(unknownSkill->driverGetSkillInfos("1", *buffs), KeyNotFoundError);

    // Here needs is JSON text inside a string, so it has to be parsed a second time to give one
    // level costing 5 dollar.
    auto driverSkills = tableFrom<DataDriverSkill>(
        "driverskill",
        withDefaults(R"({"s": {"icon": "si", "needs": "[{\"dollar\":5}]"}})", kDriverSkillDefaults));
    EXPECT_EQ(driverSkills->driverSkillGetNeeds("s"), (std::vector<LevelNeeds>{{{"dollar", 5}}}));
    EXPECT_THROW(driverSkills->driverSkillIconGet("t"), KeyNotFoundError);
}

// A legion level row with every key, its id and activity total given as JSON text.
std::string legionRow(const std::string& id, const std::string& lvcost = "1000") {
    // Both arguments go in without quotes, so the caller picks the JSON type: 1000 is a number,
    // "\"one\"" a string.
    std::string row = "{\"id\":" + id + ",\"lvcost\":" + lvcost +
                      ",\"maxmember\":15,\"dleadernum\":1,\"secretarynum\":2,"
                      "\"equipadd\":0,\"expadd\":5,\"dollaradd\":3,\"legionlvicon\":\"lv1\"";
    return row + "}";
}

TEST(DataDriverTest, LegionLevelsFallBackToTheHighest) {
    std::string rows = "{";
    for (int level = 1; level <= 5; ++level)
        rows += (level > 1 ? "," : "") + ("\"" + std::to_string(level) + "\":") +
                legionRow(std::to_string(level));
    auto legion = tableFrom<DataLegion>("legion", rows + "}");
    EXPECT_EQ(legion->GetLegionInfo(3).legionlv, 3);
    // Levels 9 and 0 have no row and both get level 5. The fallback is the highest level, not the
    // nearest, or 0 would give 1.
    EXPECT_EQ(legion->GetLegionInfo(9).legionlv, 5);
    EXPECT_EQ(legion->GetLegionInfo(0).legionlv, 5);
    EXPECT_EQ(legion->getlegionMaxLv(), 5);

    // With no rows there is nothing to fall back to, so the lookup throws while the maximum is 0.
    DataLegion empty;
    EXPECT_EQ(empty.getlegionMaxLv(), 0);
    EXPECT_THROW(empty.GetLegionInfo(1), KeyNotFoundError);
    EXPECT_THROW(tableFrom<DataLegion>("legion", "{\"1\":" + legionRow("\"one\"") + "}"), DataLoadError);
}

TEST(DataDriverTest, LegionRowsTakeNumbersOrNumericTextsAndNameAMissingKey) {
    // 5000000000 does not fit in 32 bits, so this fails if lvcost is ever narrowed.
    auto plain = tableFrom<DataLegion>("legion", "{\"2\":" + legionRow("2", "5000000000") + "}");
    const LegionInfo& row = plain->GetLegionInfo(2);
    EXPECT_EQ(row.lvcost, 5000000000);
    EXPECT_EQ(row.maxmember, 15);
    // The field names differ from the columns: dleadernum fills maxAdjutant and secretarynum fills
    // maxSecretary. The row has no scoreadd column, and that field stays 0.
    EXPECT_EQ(row.maxAdjutant, 1);
    EXPECT_EQ(row.maxSecretary, 2);
    EXPECT_EQ(row.expadd, 5);
    EXPECT_EQ(row.dollaradd, 3);
    EXPECT_EQ(row.scoreadd, 0);
    EXPECT_EQ(row.legionlvicon, "lv1");
    auto texts = tableFrom<DataLegion>(
        "legion",
        R"({"2":{"id":"2","lvcost":"5000000000","maxmember":"15","dleadernum":"1","secretarynum":"2",)"
        R"("equipadd":"0","expadd":"5","dollaradd":"3","legionlvicon":"lv1"}})");
    EXPECT_EQ(texts->GetLegionInfo(2).lvcost, row.lvcost);
    EXPECT_EQ(texts->GetLegionInfo(2).maxSecretary, row.maxSecretary);

    // The old row form (without the level keys) stops the load naming the table, the row and the key.
    try {
        tableFrom<DataLegion>("legion", R"({"1":{"id":1,"exp":1000,"members":15}})");
        FAIL() << "a row without its keys loaded";
    } catch (const DataLoadError& error) {
        // Only the table, row and key are looked for, so the rest of the wording may change.
        const std::string what = error.what();
        EXPECT_NE(what.find("'legion'"), std::string::npos) << what;
        EXPECT_NE(what.find("row '1'"), std::string::npos) << what;
        EXPECT_NE(what.find("'lvcost'"), std::string::npos) << what;
    }
}
