/*
 * Checks the activity table and the advert table: row order, defaults for unreadable fields,
 * banner layouts and the payloads that particular activities carry in their extr text. Rows come
 * from the activity helper and are loaded by activities, so a test states just the fields it cares
 * about. Most payload errors appear when the matching getter runs, not at load. The recharge tests
 * also depend on state outside the table, namely the reward tables in the shared DataAccessor and
 * the helper service registered through TestServices.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataAd.h"
#include "support/TestServices.h"

using namespace game;

namespace {

// extr is stored as a JSON string even when its content is an array or object, so the table has to
// parse it itself. Several defaults are deliberately odd for their field, such as start "x" and
// showsad 2, and RowsAndOrder relies on them.
std::string activity(std::string_view id, int order, std::string_view extr,
                     std::string_view component = "\"\"", std::string_view type = "t",
                     std::string_view targettype = "tt", int num = 0, std::string_view target = "") {
    boost::json::object row{{"id", id},
                            {"name", "n"},
                            {"desp", "d"},
                            {"type", type},
                            {"targettype", targettype},
                            {"target", target},
                            {"reward", ""},
                            {"num", num},
                            {"extr", extr},
                            {"showsad", 2},
                            {"window", "w"},
                            {"start", "x"},
                            {"last", 99},
                            {"smallicon", "s"},
                            {"bigicon", "b"},
                            {"bigiconad", ""},
                            {"changeicon", ""},
                            {"componentad", ""},
                            {"onlyclintad", 0},
                            {"onlyclintadtargetmap", ""},
                            {"isshowbigad", 0},
                            {"order", order},
                            {"index", 0},
                            {"uitype", "u"},
                            {"showtime", 0}};
    // Unlike extr, component is parsed first and stored as real JSON. The default argument is a
    // quoted empty string, since an empty text would not parse.
    row["component"] = boost::json::parse(component);
    return "\"" + std::string(id) + "\":" + boost::json::serialize(row);
}

std::shared_ptr<DataActive> activities(const std::string& rows) {
    return tableFrom<DataActive>("active", "{" + rows + "}");
}

}  // namespace

TEST(DataActiveTest, RowsAndOrder) {
    auto table =
        activities(activity("a", 5, "") + "," + activity("b", 1, "") + "," + activity("c", 3, "[1]"));
    std::vector<std::string> ids;
    for (const auto& r : table->actGetAllActiveInfo()) ids.push_back(r->id);
    // Rows come back by ascending order value, 1, 3, 5, not in the sequence they were written.
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "c", "a"}));
    // Looking up an unknown row gives an empty result, while the field getters throw for the same
    // id.
    EXPECT_FALSE(table->actGetActiveInfo("zz"));
    EXPECT_THROW(table->getActName("zz"), KeyNotFoundError);
    // The helper writes showsad 2, which does not count as true, and start "x", which reads as 0.
    EXPECT_FALSE(table->getActshowsad("a"));
    EXPECT_EQ(table->getActStart("a"), 0);
    EXPECT_EQ(table->getActLast("a"), 99);
    // An empty extr leaves extrJson unset, so code using it must test it first; "[1]" sets it.
    EXPECT_FALSE(table->actGetActiveInfo("a")->extrJson);
    EXPECT_TRUE(table->actGetActiveInfo("c")->extrJson);
    EXPECT_TRUE(table->getActChangeIcon("a").empty());
    // A component may be an empty string or a layout object; the bare number 5 is rejected while
    // loading.
    EXPECT_THROW(activities(activity("a", 1, "", "5")), DataLoadError);
}

TEST(DataActiveTest, BannerDescriptors) {
    auto table = activities(
        activity("none", 1, "") + "," +
        activity(
            "t", 2, "",
            R"({"text":[{"key":"k","point":[1,2,3],"textsize":20,"width":100,"high":"30","align":"center",
                     "font":"f","color":[1,1,1,1],"outline":[1,0,0,1]}]})") +
        "," + activity("short", 3, "", R"({"button":[{"key":"k","point":[1,2],"textsize":1,"width":1,"high":1,
                     "font":"f","color":[1,1,1,1]}]})"));
    EXPECT_TRUE(DataActive::getActInitButtons(table->actGetActiveInfo("none")->component).empty());
    const auto& layout = table->actGetActiveInfo("t")->component;
    // A layout that has texts but no button list yields no buttons and no error.
    EXPECT_TRUE(DataActive::getActInitButtons(layout).empty());
    auto texts = DataActive::getActInitTexts(layout);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].localposition, glm::vec3(1, 2, 3));
    // high was given as the text "30" and is still read as a number.
    EXPECT_FLOAT_EQ(texts[0].high, 30.0f);
    EXPECT_EQ(texts[0].outline, glm::vec4(1, 0, 0, 1));
    // The layout gives an outline but no shadow, and the absent colour becomes four zeros.
    EXPECT_EQ(texts[0].shadow, glm::vec4(0.0f));
    // The button's point has two numbers where three are needed. The table loaded with it, so the
    // error belongs to the call that builds the descriptors.
    EXPECT_THROW(DataActive::getActInitButtons(table->actGetActiveInfo("short")->component), DataLoadError);
}

TEST(DataActiveTest, SpecialPayloads) {
    auto table = activities(
        activity("goldfactory", 1, R"(["a","b","c"])") + "," +
        activity("dayonline", 2, R"({"time":[600,60,300]})") + "," +
        activity("collectletters", 3, R"({"target":[{"L1":[2,0,0,10,0]},{"L2":[1,5,5],"L3":[1.5]}]})") + "," +
        activity("spend", 4, R"({"cost":[{"dd":100},{"x":1,"dd":300},{}],"rewards":["r1","r2","r3"]})") +
        "," + activity("bonus", 5, R"({"scene_a":1,"scene_b":2})", "\"\"", "battle", "rewardadd") + "," +
        activity("limit", 6, "", "\"\"", "t", "tt", 3, "s1") + "," +
        activity("newbag", 7, "", "\"\"", "t", "tt", 1, "s2"));
    // Rewards are numbered from 1 by position in the list.
    EXPECT_EQ(table->getGoldActiveRewards(),
              (std::map<std::int32_t, std::string>{{1, "a"}, {2, "b"}, {3, "c"}}));
    // The times are written as 600, 60, 300 and come back ascending.
    EXPECT_EQ(table->getDayOnlineRewardtime(), (std::vector<std::int32_t>{60, 300, 600}));
    auto letters = table->getLettersActive();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].second, (std::vector<float>{2, 0, 0, 10, 0}));
    // The first number of a letter is how often it is repeated in its group: L1 has 2 and appears
    // twice, L2 has 1 and appears once. L3 has 1.5, which is not a whole count, so it adds nothing
    // here although it is among the three letters above. Groups are numbered from 0 by their
    // position in target.
    EXPECT_EQ(table->getLettersActiveGroup(),
              (std::map<std::int32_t, std::vector<std::string>>{{0, {"L1", "L1"}}, {1, {"L2"}}}));
    // Costs and rewards are paired by position. The second cost has two keys and answers "dd" with
    // 300, and the empty third one still makes a step, with an empty type and 0.
    auto steps = table->getConditionReward("spend");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].type, "dd");
    EXPECT_EQ(steps[1].num, 300);
    EXPECT_EQ(steps[1].rewardId, "r2");
    EXPECT_EQ(steps[2].type, "");
    EXPECT_EQ(steps[2].num, 0);
    EXPECT_TRUE(table->getConditionReward("nothing").empty());
    // The scene ids are the keys of the extr object; their values 1 and 2 do not appear in the
    // answer.
    EXPECT_EQ(table->getActScenceIds(), (std::vector<std::string>{"scene_a", "scene_b"}));
    EXPECT_EQ(table->getActLimitIds(), (std::vector<std::string>{"s1"}));

    // A letter may occur once in the whole target list. Here L1 stands in two different groups and
    // still counts as a duplicate.
    auto duplicate = activities(activity("collectletters", 1, R"({"target":[{"L1":[1]},{"L1":[1]}]})"));
    EXPECT_THROW(duplicate->getLettersActive(), ArgumentError);
    // Two costs with a single reward leave the second step without a partner, which is an error,
    // not a shortened list.
    auto shortRewards = activities(activity("spend", 1, R"({"cost":[{"dd":1},{"dd":2}],"rewards":["r1"]})"));
    EXPECT_THROW(shortRewards->getConditionReward("spend"), DataLoadError);
    EXPECT_TRUE(activities(activity("x", 1, ""))->getGoldActiveRewards().empty());
}

TEST(DataActiveTest, RechargeEquipmentOfRowsWithoutRewardsIsEmptyWithoutItemKinds) {
    // The row's reward is empty, so there is no item whose kind would have to be looked up.
    TestServices world;  // no helper families: item kinds cannot be asked
    auto table = activities(activity("r", 1, "", "\"\"", "recharge", "any"));
    EXPECT_TRUE(table->getActRechargeRewardEquipNos().empty());
}

TEST(DataActiveTest, RechargeEquipmentIsTheRewardTablesEquipmentByItemKind) {
    DataAccessor::instance().loadDataText(R"({
        "rewardbase": {"g": [
            {"id":"a","count":1,"msgid":"","percent":100,"star":0,"life":"","type":"3001","showType":"s"},
            {"id":"b","count":1,"msgid":"","percent":100,"star":0,"life":"","type":"4001","showType":"s"},
            {"id":"c","count":1,"msgid":"","percent":100,"star":0,"life":"","type":"5001","showType":"s"}]},
        "reward": {"pack": {"desp":"","rewardbase":["g"]}}})");
    std::string row = activity("r", 1, "", "\"\"", "recharge", "any");
    // The helper always writes an empty reward, so the serialized text is patched. The 11 is the
    // length of `"reward":""`, and the search relies on the serializer putting no space after the
    // colon.
    row.replace(row.find(R"("reward":"")"), 11, R"("reward":"pack")");
    auto table = activities(row);

    TestServices world;
    // The reward now leads from "pack" through group "g" to three item types, so kinds are needed,
    // and without a helper service the call throws.
    EXPECT_THROW(table->getActRechargeRewardEquipNos(), InvalidOperationError);  // no item kinds
    world.fake<HelperService, fakes::Helpers>().kinds = {
        {3001, "itm_type_coating"}, {4001, "itm_type_gold"}, {5001, "itm_type_pd_turret"}};
    // 4001 is of the gold kind and drops out; the coating and the turret remain, in the order of
    // the reward group.
    EXPECT_EQ(table->getActRechargeRewardEquipNos(), (std::vector<std::string>{"3001", "5001"}));
    // The accessor is a single instance that outlives this test, so its maps are initialised again
    // after the tables loaded above.
    DataAccessor::instance().resInitMap();
}

TEST(DataActiveTest, AdvertIndexes) {
    auto ads = tableFrom<DataAd>("ad", R"({
        "a1": {"id":"a1","type":"","activeid":"x","extr":"w","clicktype":"openwindow","component":"","order":1,"uitype":"g","showtime":0},
        "a2": {"id":"a2","type":3,"activeid":"m1","extr":{"k":1},"clicktype":"recharge","component":{"image":"p"},"order":2,"uitype":"rank","showtime":0},
        "a3": {"id":"a3","type":"3","activeid":"m1","extr":"","clicktype":"","component":"","order":3,"uitype":"g","showtime":0}})");
    EXPECT_EQ(ads->adGetAdInfo("a1")->type, 0);
    // a2 and a3 share the activity id m1, and the later row wins the index.
    EXPECT_EQ(ads->adGetIdByMatchid("m1"), "a3");
    EXPECT_FALSE(ads->adGetAdInfoBymatchId("m2"));
    // Type 0 asks for every advert instead of those whose type is 0; a1 alone would match
    // otherwise. Type 3 finds both the number 3 and the text "3".
    EXPECT_EQ(ads->adGetAllAdInfos(0).size(), 3u);
    EXPECT_EQ(ads->adGetAllAdInfos(3).size(), 2u);
    // Despite the method's name, the group comes from uitype: a1 and a3 have "g" there, while
    // their type values are 0 and 3.
    auto group = ads->adGetAdInfoByType("g");
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[1]->id, "a3");
    EXPECT_TRUE(ads->adGetAdInfoByType("none").empty());
    EXPECT_TRUE(ads->adGetAdInfo("a2")->component);
    EXPECT_TRUE(ads->adGetAdInfo("a2")->extr->is_object());
    // An empty type text reads as 0, as a1 shows, but a single space fails the load.
    EXPECT_THROW(tableFrom<DataAd>("ad", R"({"a":{"id":"a","type":" ","activeid":"","extr":"","clicktype":"",
        "component":"","order":1,"uitype":"","showtime":0}})"),
                 DataLoadError);
}
