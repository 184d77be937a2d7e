/*
 * Checks the tables for NPCs, PVE NPCs and skills: how their columns are converted at load and how
 * lookups treat a missing id, an unknown id and an absent list. Rows give just the columns under
 * test, and withDefaults supplies the others for the NPC and skill tables. Some bad values stop
 * the load while others quietly become a neutral value, and the tests fix which is which.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataNpc.h"
#include "data/DataPveNpc.h"
#include "data/DataSkill.h"

using namespace game;

namespace {

// name and icon are both padded so that one test can show that they are treated differently.
constexpr std::string_view kNpcDefaults =
    R"({"lv":1,"type":2,"name":" n ","desp":"d","icon":" i ","equipno":"",
    "assets":"a","attacktype":"ap","healthpoint":100})";
constexpr std::string_view kSkillDefaults = R"({"name":"n","desp":"d","assets":"a","casttime":0,"duration":0,
    "hardpoint":""})";

}  // namespace

TEST(DataNpcTest, KindsEquipmentAndTexts) {
    auto npcs =
        tableFrom<DataNpc>("building", withDefaults(R"({"b1":{"type":1},"b2":{"type":"2"},"b3":{"type":3},
        "b4":{"type":"2.0"},"e1":{"equipno":[]},"e2":{"equipno":["2001",2002]}})",
                                                    kNpcDefaults));
    using T = NpcInfo::NpcType;
    // The number 1 and the text "2" are understood. The unknown 3 and the text "2.0" become
    // NT_NONE without stopping the load.
    const std::pair<const char*, T> kinds[] = {
        {"b1", T::NT_BOSS}, {"b2", T::NT_BUILDING}, {"b3", T::NT_NONE}, {"b4", T::NT_NONE}};
    for (const auto& [id, kind] : kinds) EXPECT_EQ(npcs->npcGet(id).getType(), kind) << id;
    // No equipment and an empty list are different answers: b1 has no value, while e1 has a list
    // with nothing in it. Check for a value before reading the list.
    EXPECT_FALSE(npcs->npcGetEquips("b1"));
    EXPECT_TRUE(npcs->npcGetEquips("e1")->empty());
    EXPECT_EQ(*npcs->npcGetEquips("e2"), (std::vector<std::string>{"2001", "2002"}));
    // The name is trimmed, but the icon keeps its spaces.
    EXPECT_EQ(npcs->npcGetName("b1"), "n");
    EXPECT_EQ(npcs->npcGetIcon("b1"), " i ");
    // No id gives no name, while an id that is not in the table throws.
    EXPECT_FALSE(npcs->npcGetName(std::nullopt));
    EXPECT_THROW(npcs->npcGetName("zz"), KeyNotFoundError);
    EXPECT_THROW(tableFrom<DataNpc>("building", withDefaults(R"({"x":{"equipno":"2001"}})", kNpcDefaults)),
                 DataLoadError);
}

TEST(DataNpcTest, PveTanksReadTheirEquipment) {
    // t1 holds this as a JSON object, and t2 holds the same text as a quoted string; both must
    // read alike.
    const std::string equips = R"({"chassis":[["1001",1,1]],"turret":[["2001",2,1]],"paint":[]})";
    auto npcs = tableFrom<DataPveNpc>(
        "pvenpc", R"({"t1":{"id":"t1","name":"n","desc":"d","type":" tank ","icon":"i","equips":)" + equips +
                      R"(},"t2":{"id":"t2","name":"n","desc":"d","type":"tank","icon":"i","equips":)" +
                      boost::json::serialize(boost::json::value(equips)) +
                      R"(},"b":{"id":"b","name":"n","desc":"d","type":"Tank","icon":"i"}})");
    for (const char* id : {"t1", "t2"}) {
        const auto& turret = npcs->npcGet(id).getEquips("turret");
        ASSERT_EQ(turret.size(), 1u) << id;
        // Entries stay as JSON, so the id is still a text and the other two are still numbers.
        EXPECT_EQ(boost::json::serialize(*turret[0]), R"(["2001",2,1])");
        EXPECT_TRUE(npcs->npcGet(id).getEquips("paint").empty());
        // paint is present but empty and answers an empty list; a kind that the row does not have
        // throws.
        EXPECT_THROW(npcs->npcGet(id).getEquips("wheels"), KeyNotFoundError);
    }
    // The type is trimmed but its case matters: " tank " is a tank and "Tank" is not, so b loads
    // without equips and has none to read.
    EXPECT_THROW(npcs->npcGet("b").getEquips("chassis"), KeyNotFoundError);
    EXPECT_FALSE(npcs->npcGetIcon(std::nullopt));
    // A tank lacking one of the lists, here paint, fails at load.
    EXPECT_THROW(
        tableFrom<DataPveNpc>("pvenpc", R"({"t":{"id":"t","name":"","desc":"","type":"tank","icon":"",
        "equips":{"chassis":[],"turret":[]}}})"),
        DataLoadError);
}

TEST(DataNpcTest, SkillTimesAndHardPoints) {
    auto skills = tableFrom<DataSkill>("skill", withDefaults(R"({"a":{"casttime":1500,"duration":250,
        "hardpoint":["gun_l","gun_r"]},"b":{"casttime":"fast"}})",
                                                             kSkillDefaults));
    // The table counts in thousandths: 1500 is answered as 1.5 and 250 as 0.25.
    EXPECT_FLOAT_EQ(skills->skillGetCastTime("a"), 1.5f);
    EXPECT_FLOAT_EQ(skills->skillGetDuration("a"), 0.25f);
    // A time that is not a number becomes 0 instead of stopping the load.
    EXPECT_FLOAT_EQ(skills->skillGetCastTime("b"), 0.0f);
    EXPECT_EQ(skills->skillGetHP("a"), (std::vector<std::string>{"gun_l", "gun_r"}));
    // A skill without hard points answers an empty list, which the fire routines walk safely.
    EXPECT_TRUE(skills->skillGetHP("b").empty());
    // Neither the row nor the defaults have a level column, and the answer is 0.
    EXPECT_EQ(skills->skillGetLv("a"), 0);
    EXPECT_THROW(skills->skillGetHP("zz"), KeyNotFoundError);
    EXPECT_FALSE(skills->skillGetName(std::nullopt));
}
