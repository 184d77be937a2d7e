/*
 * Checks buffs and several smaller tables: chat report reasons, coin exchanges, captures, letters
 * and bullets. The tests load small rows through tableFrom and look at sorting, at text kept or
 * converted, and at unreadable numbers. That last rule differs by field: some read as 0, some stop
 * the load and some throw when asked for, so each case is fixed separately.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataBuff.h"
#include "data/DataBullet.h"
#include "data/DataCapture.h"
#include "data/DataChatRule.h"
#include "data/DataCoinexchange.h"
#include "data/DataCollect.h"

using namespace game;

namespace {

// value always ends up as a JSON string, while show and last are pasted in raw, so a caller can
// pass a number, a boolean or a quoted text.
std::string buff(std::string_view id, std::string_view mode, std::string_view value, std::string_view show,
                 std::string_view last = "1000") {
    return fmt::format(
        R"("{0}": {{"id":"{0}","name":"n{0}","desp":"d{0}","icon":"i","assets":"a","attachpoint":"turret_base",
        "effectkey":"ADD_HP","effect_property":"hp","mode":"{1}","value":"{2}","add":"x","last":{4},"show":{3}}})",
        id, mode, value, show, last);
}

}  // namespace

TEST(DataBuffTest, ValuesShowAndDuration) {
    auto buffs = tableFrom<DataBuff>(
        "buff", "{" + buff("n", "N", "30", "1") + "," + buff("p1", "P", "125", "true") + "," +
                    buff("p2", "P", "100", "2") + "," + buff("p3", "P", "5", "1", "\"soon\"") + "," +
                    buff("p4", "P", "-30", "1") + "," + buff("bad", "P", "x", "1") + "}");
    // Mode N shows the value as it is. Mode P counts tenths of a percent: 125 becomes 12.5%, 100
    // becomes 10% with no ".0", and the sign survives, so -30 becomes -3%.
    const std::pair<const char*, const char*> shown[] = {
        {"n", "30"}, {"p1", "12.5%"}, {"p2", "10%"}, {"p3", "0.5%"}, {"p4", "-3%"}};
    for (const auto& [id, text] : shown) EXPECT_EQ(buffs->buffGetStrValue(id), text) << id;
    // The value "x" passes the load and fails when it has to be divided for display.
    EXPECT_THROW(buffs->buffGetStrValue("bad"), FormatError);
    // A show value of 1 makes the buff visible; true and 2 both count as hidden.
    EXPECT_TRUE(buffs->buffIsShow("n"));
    EXPECT_FALSE(buffs->buffIsShow("p1"));
    EXPECT_FALSE(buffs->buffIsShow("p2"));
    // The duration was given as the text "soon" and falls back to 0.
    EXPECT_EQ(buffs->buffGetDuration("p3"), 0);
    EXPECT_FALSE(buffs->buffExist("zz"));
    EXPECT_THROW(buffs->buffGet("zz"), KeyNotFoundError);
    // No id at all gives no name, whereas an id that is not in the table is an error.
    EXPECT_FALSE(buffs->buffGetBuffName(std::nullopt));
    EXPECT_THROW(buffs->buffGetBuffName("zz"), KeyNotFoundError);
    EXPECT_EQ(buffs->buffGetAdd("n"), "x");
    EXPECT_EQ(buffs->buffGet().size(), 6u);
}

TEST(DataBuffTest, ChatReasonsSortAsTexts) {
    auto rules = tableFrom<DataChatRule>(
        "chatreport", R"({"2":{"id":"2","name":"b"},"10":{"id":"10","name":"c"},"1":{"id":"1","name":"a"}})");
    std::vector<std::string> ids;
    for (const auto& r : rules->GetChatRuleInfoSortList()) ids.push_back(r->chatRuleId);
    // Ids are compared as texts, which puts "10" before "2".
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "10", "2"}));
    // The row is filed under "x" but its id is "1". Loading accepts this, and building the sorted
    // list throws, so key and id have to agree.
    auto misfiled = tableFrom<DataChatRule>("chatreport", R"({"x":{"id":"1","name":"a"}})");
    EXPECT_THROW(misfiled->GetChatRuleInfoSortList(), KeyNotFoundError);
}

TEST(DataBuffTest, CoinExchangesGroupByPrice) {
    auto exchanges = tableFrom<DataCoinexchange>(
        "coinexchange",
        R"({"A":{"id":"A","dd":100,"coin":1},"B":{"id":"B","dd":"50","coin":2},"C":{"id":"C","dd":100,"coin":3}})");
    std::vector<std::string> ids;
    for (const auto& r : exchanges->getAllDatas()) ids.push_back(r->CoinexchangeId);
    // Ascending dd puts B with 50 first, its text price read as a number. A and C share 100 and
    // keep their order.
    EXPECT_EQ(ids, (std::vector<std::string>{"B", "A", "C"}));
    // An unreadable price stops the load instead of becoming 0, unlike the capture score below.
    EXPECT_THROW(tableFrom<DataCoinexchange>("coinexchange", R"({"A":{"id":"A","dd":"x","coin":1}})"),
                 DataLoadError);
}

TEST(DataBuffTest, CaptureCollectAndBullets) {
    auto capture =
        tableFrom<DataCapture>("capture", R"({"c1":{"id":"c1","name":" A ","radius":3.5,"score":"many"}})");
    EXPECT_FLOAT_EQ(capture->getModInfo("c1").radius, 3.5f);
    EXPECT_EQ(capture->getModInfo("c1").scorelimit, 0);
    // Names keep their outer spaces here.
    EXPECT_EQ(capture->getModInfo("c1").name, " A ");

    auto letters = tableFrom<DataCollect>("collect", R"({"L1":{"id":"L1","show":"s","model":"m"}})");
    // Asking for an unknown letter gives an empty result; asking for its model path throws.
    EXPECT_FALSE(letters->lettersGet("L2"));
    EXPECT_THROW(letters->datGetModelPath("L2"), KeyNotFoundError);

    auto bullets =
        tableFrom<DataBullet>("bullet", R"({"b":{"id":"b","name":"n","desp":"d","icon":"ic","pierce":1,
        "pierce_min":1,"pierce_max":1,"apattck":1,"heatattack":2,"heattack":3,"ap_pierce_threshold":1,
        "heat_pierce_threshold":1,"he_pierce_threshold":1,"pierce_c":1,"unpierce_c":1,"attack_max":1,"attack_min":"x"}})");
    EXPECT_EQ(bullets->accessoryIconGet("b"), "ic");
    EXPECT_FALSE(bullets->accessoryIconGet("z"));
    EXPECT_EQ(bullets->bulletGet("b")->heattack, 3);
    EXPECT_EQ(bullets->bulletGet("b")->attack_min, 0);
    // An element may be an object or a string that holds one, and both give the same kind of map.
    auto lists = bullets->bulletGet("b")->getListDic(R"([{"a":1}, "{\"b\":2}"])");
    EXPECT_EQ(lists, (std::vector<NamedInts>{{{"a", 1}}, {{"b", 2}}}));
    // Inside these lists a bad number throws, while attack_min "x" in the row itself read as 0.
    EXPECT_THROW(bullets->bulletGet("b")->getListDic(R"([{"a":"x"}])"), FormatError);
}
