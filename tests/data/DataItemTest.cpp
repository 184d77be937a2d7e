/*
 * Checks how the item, equipment and equipment part tables turn loosely typed columns into typed
 * fields, and what lookups answer for known and unknown ids. itemRow and partRow write the columns
 * that stay the same, and each test supplies the ones it varies. A list may arrive as a JSON array
 * or as JSON text inside a string, and both forms must load alike. Malformed rows have to fail
 * during the load, not at a later lookup.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "core/Logger.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/DataItem.h"
#include "engine/Debug.h"

using namespace game;

namespace {

// use and buffs are pasted in as raw JSON, so the caller brings any quotes: "[]" is an array,
// R"("fixed")" a string. icon is quoted by the pattern itself.
std::string itemRow(std::string_view id, std::string_view use, std::string_view buffs,
                    std::string_view icon = "holder:name") {
    return fmt::format(R"("{0}": {{"cd": 5, "id": "{0}", "name": "n{0}", "desp": "d{0}", "icon": "i{0}",
        "iconbattle": "{3}", "model": "m", "reward": "", "life": 0, "num": "2", "buffs": {2}, "color": 1,
        "clientusetype": {1}, "cost_battle_point": 0}})",
                       id, use, buffs, icon);
}

// Adds just the outer braces; callers join several rows with commas themselves.
std::shared_ptr<DataItem> items(const std::string& rows) {
    return tableFrom<DataItem>("item", "{" + rows + "}");
}

}  // namespace

TEST(DataItemTest, ClientUseTypeAndBuffForms) {
    // Row 1 has no use type, row 2 uses real arrays, and row 3 holds its lists as JSON text, one
    // of them padded with spaces.
    auto table = items(itemRow("1", R"("")", R"("")") + "," + itemRow("2", R"(["fixed"])", "[101, 102]") +
                       "," + itemRow("3", R"("[\"fly\", [1, \"2\", 3.5]]")", R"(" [\"a\"] ")"));
    auto empty = table->datGetItem("1");
    EXPECT_FALSE(empty->clientusetype);
    // Without a use type the position is the zero vector, so it can be read without a check first.
    EXPECT_EQ(empty->clientusetPosition, glm::vec3(0.0f));
    EXPECT_TRUE(empty->buffList.empty());
    EXPECT_EQ(table->datGetItem("2")->clientusetype, "fixed");
    EXPECT_EQ(table->datGetItem("2")->clientusetPosition, glm::vec3(0.0f));
    // Buff ids written as numbers come back as texts.
    EXPECT_EQ(table->datGetBuffs("2"), (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(table->datGetItem("3")->clientusetype, "fly");
    // The coordinates mix numbers and a numeric text: [1, "2", 3.5] gives (1, 2, 3.5).
    EXPECT_EQ(table->datGetItem("3")->clientusetPosition, glm::vec3(1.0f, 2.0f, 3.5f));
    EXPECT_EQ(table->datGetBuffs("3"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(table->datGetTakeNum("2"), 2);
}

TEST(DataItemTest, BadRowsStopTheLoad) {
    // Each row breaks one rule: the use type is bare text instead of a list, the position has two
    // coordinates instead of three, and the buffs are text that is not a list.
    const std::string bad[] = {itemRow("1", R"("fixed")", "[]"), itemRow("1", R"(["fly", [1, 2]])", "[]"),
                               itemRow("1", "[]", R"("x")")};
    for (const auto& row : bad) EXPECT_THROW(items(row), DataLoadError) << row;
    try {
        items(R"("7": {"cd": 1})");
        FAIL();
    } catch (const DataLoadError& e) {
        // Most columns are absent here, but id is the one reported. The whole message is compared,
        // so any change of wording fails this test.
        EXPECT_STREQ(e.what(), "game data table 'item', row '7', field 'id': required key is missing");
    }
}

TEST(DataItemTest, LookupsAndBattleIcon) {
    auto table =
        items(itemRow("1", "[]", "[]", "holder:name:extra") + "," + itemRow("2", "[]", "[]", "plain"));
    EXPECT_EQ(table->datGetItemName("1"), "n1");
    // An unknown item has no name or icon, but asking for its description throws.
    EXPECT_FALSE(table->datGetItemName("9"));
    EXPECT_FALSE(table->datGetItemIcon("9"));
    EXPECT_THROW(table->datGetItemDesc("9"), KeyNotFoundError);
    // Both outputs start with old values, which proves that the call writes them.
    std::optional<std::string> key = "stale", name = "stale";
    table->datGetBattleItemIcon("1", key, name);
    // "holder:name:extra" is split at the colons into key and name, and the third part is dropped.
    EXPECT_EQ(key, "holder");
    EXPECT_EQ(name, "name");
    // An icon without a colon must clear both outputs; otherwise the values from the call above
    // would remain.
    table->datGetBattleItemIcon("2", key, name);
    EXPECT_FALSE(key);
    EXPECT_FALSE(name);
}

TEST(DataItemTest, CoatingsByTank) {
    // The row keys a, b, c differ from the ids on purpose: the coating search answers ids, while
    // eqpGetEquip takes the row key. The padded id " 3001 " comes back trimmed.
    auto equips = tableFrom<DataEquip>("equip", withDefaults(R"({
        "a": {"id": " 3001 ", "tank_no": "1001"}, "b": {"id": "3002", "tank_no": "1001"},
        "c": {"id": "1001", "tank_no": ""}})",
                                                             kEquipDefaults));
    EXPECT_EQ(equips->eqpGetCoatingEquipsByTank_No("1001"), (std::vector<std::string>{"3001", "3002"}));
    EXPECT_TRUE(equips->eqpGetCoatingEquipsByTank_No("1002").empty());
    EXPECT_EQ(equips->eqpGetEquip("c")->id, "1001");
}

namespace {

// Each listed column gets the one-element list [1]. The object is still open when extra is
// appended, so extra must begin with a comma.
std::string partRow(std::string_view extra) {
    std::string row = R"({"id": "9001", "name": "n", "desp": "d", "icon": "i", "buff": "", "lvupEx": "")";
    for (auto key : {"maxlv",
                     "lvup",
                     "lvupsl",
                     "lvupratio",
                     "lvuptime",
                     "initbullet",
                     "clip",
                     "reloadclip",
                     "oncebullet",
                     "flyvelocity",
                     "firerange",
                     "fireinterval",
                     "attack",
                     "breakarmor",
                     "criticalharm",
                     "hit",
                     "turretrotation",
                     "lockoptime",
                     "armor",
                     "farm",
                     "barm",
                     "sarm",
                     "healthpoint",
                     "speed",
                     "chassisrotation",
                     "fight",
                     "view"})
        row += fmt::format(R"(, "{}": [1])", key);
    return row + std::string(extra) + "}";
}

}  // namespace

TEST(DataItemTest, EquipmentPartNamesAndDamping) {
    auto parts = tableFrom<DataEquipPart>(
        "equippart", R"({"p": )" + partRow(R"(, "partname": ["a","b","c"], "attackdamp": [1,2],
            "attackradiusdamp": [7,8])") +
                         R"(, "old": )" + partRow(R"(, "partname": "[\"x\"]", "attackdamp": [3])") + "}");
    // The expected names fit index (level - 1) / step, held at the last name. With step 5, level 5
    // gives 4 / 5 = 0, "a"; level 6 gives 5 / 5 = 1, "b"; level 99 gives 19, held at 2, "c".
    const struct {
        int level, step;
        const char* name;
    } cases[] = {{1, 5, "a"}, {5, 5, "a"}, {6, 5, "b"}, {99, 5, "c"}, {1, 1, "a"}};
    for (const auto& c : cases)
        EXPECT_EQ(parts->eqpGetEquipPartLvName("p", c.level, c.step), c.name) << c.level;
    EXPECT_FALSE(parts->eqpGetEquipPartLvName("none", 1, 5));
    // The radius damping reads its own column; rows without it take the damping values.
    EXPECT_EQ(parts->eqpGetEquipPart("p")->attackradiusdamp, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(parts->eqpGetEquipPart("old")->attackradiusdamp, (std::vector<std::string>{"3"}));
    EXPECT_TRUE(parts->eqpGetEquipPart("p")->lvupex.empty());

    engine::LogCapture logs;
    // The message for a missed part is logged with this switch on. It is shared by the whole
    // program, so it is turned off again straight after the lookup.
    Logger::logEnable = true;
    EXPECT_FALSE(parts->eqpGetEquipPart("9999"));
    Logger::logEnable = false;
    EXPECT_TRUE(logs.contains("equipno = 9999 miss ??"));
}

TEST(DataItemTest, EquipmentPartCostsAndEmptyArrays) {
    // partRow already writes lvupEx, so this row holds the key twice and the later value counts.
    // Its second cost is JSON text inside the array and must load like the first.
    auto parts = tableFrom<DataEquipPart>(
        "equippart",
        R"({"p": )" +
            partRow(
                R"(, "partname": ["a"], "attackdamp": "", "lvupEx": [[1,"dollar",500], "[2,\"dd\",5]"])") +
            "}");
    const auto& part = *parts->eqpGetEquipPart("p");
    ASSERT_EQ(part.lvupex.size(), 2u);
    // Every entry of a cost becomes text, numbers included.
    EXPECT_EQ(part.lvupex[1].data, (std::vector<std::string>{"2", "dd", "5"}));
    EXPECT_FALSE(part.attackdamp);
    // With no radius column the value is taken from attackdamp, which has none here, so both are
    // unset.
    EXPECT_FALSE(part.attackradiusdamp);
}
