/*
 * Covers the score tiers, the military ranks and the table of maxima. A tier can be reached by id,
 * where an absent id falls back to a lower stored one, or by a score that is matched against the
 * min and max of each row. Further tests gather tiers into stages, pick the top tier and check
 * which bad rows already fail on load.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataMax.h"
#include "data/DataMilitary.h"
#include "data/DataScore.h"

using namespace game;

namespace {

// No id is given here: the tests expect scoreId to be the row's key when the row sets none.
constexpr std::string_view kTierDefaults =
    R"({"min":0,"max":0,"name":"n","desp":"d","icon":"i","step_icon":"s",
    "num":"a","termpkreward":0,"scorereward":"","dayreward":""})";

std::shared_ptr<DataScore> tiersFrom(std::string_view rows) {
    return tableFrom<DataScore>("score", withDefaults(rows, kTierDefaults));
}

std::vector<std::string> ids(const std::vector<DataScore::Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->scoreId);
    return out;
}

}  // namespace

TEST(DataScoreTest, TierByIdSearchesTheStoredIds) {
    auto tiers = tiersFrom(R"({"10001":{},"10002":{},"10003":{},"0100":{}})");
    EXPECT_EQ(tiers->ScoreGet("10002")->scoreId, "10002");
    // An absent id falls to the nearest stored id below it, so 10007 and 2000000000 both end at
    // 10003.
    EXPECT_EQ(tiers->ScoreGet("10007")->scoreId, "10003");
    EXPECT_EQ(tiers->ScoreGet("2000000000")->scoreId, "10003");
    EXPECT_EQ(tiers->ScoreGet("10001")->scoreId, "10001");
    // Only plain decimal ids take part in the search below an absent id.
    EXPECT_FALSE(tiers->ScoreGet("5000"));
    // The leading zero keeps this row out of the search, which is why 5000 found nothing, but the
    // exact text still matches.
    EXPECT_EQ(tiers->ScoreGet("0100")->scoreId, "0100");
    EXPECT_FALSE(tiers->ScoreGet("5"));
    EXPECT_FALSE(tiers->ScoreGet("-2"));
    // An absent id that is not a number throws, whereas -2 can be read and merely finds no tier.
    EXPECT_THROW(tiers->ScoreGet("top"), FormatError);
}

TEST(DataScoreTest, BandSearch) {
    // The first band that holds the score wins, so 75 gives tier 1 where 0-100 and 50-150 overlap.
    // A score above every band goes to the tier with the highest max, the first one on a tie: 60
    // gives 1. Below the bands, or in a gap such as 25 between 20 and 30, the answer is "0".
    struct Case {
        const char* rows;
        std::int32_t score;
        const char* id;
    } cases[] = {
        {R"({"1":{"min":0,"max":99},"2":{"min":100,"max":199},"3":{"min":200,"max":299}})", 150, "2"},
        {R"({"1":{"min":0,"max":99},"2":{"min":100,"max":199},"3":{"min":200,"max":299}})", 500, "3"},
        {R"({"1":{"min":0,"max":99},"2":{"min":100,"max":199}})", -5, "0"},
        {R"({"1":{"min":0,"max":100},"2":{"min":50,"max":150}})", 75, "1"},
        {R"({"1":{"min":10,"max":20},"2":{"min":30,"max":40}})", 25, "0"},
        {R"({"1":{"min":0,"max":50},"2":{"min":0,"max":50}})", 60, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(tiersFrom(c.rows)->ScoreSelect(c.score), c.id) << c.rows << c.score;

    // The upper bound 1099511627776 does not fit in 32 bits, so the limits and the score searched
    // for need a wider type. The rows run from highest to lowest to show that the list comes out
    // ascending.
    auto military = tableFrom<DataMilitary>("military", R"({
        "20010":{"id":"20010","min":2000,"max":1099511627776,"name":"","icon":"i3"},
        "20002":{"id":"20002","min":100,"max":1999,"name":"","icon":"i2"},
        "20001":{"id":"20001","min":0,"max":99,"name":"","icon":"i1"}})");
    EXPECT_EQ(military->MilitaryIdSelect(1099511627777), "20010");
    EXPECT_EQ(military->MilitaryIdSelect(150), "20002");
    EXPECT_EQ(military->MilitaryMaxValue(), 1099511627776);
    const auto& all = military->GetALLMilitary();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->militaryId, "20001");
    EXPECT_EQ(all[2]->militaryId, "20010");
    // Both calls must return the same list object, not a fresh one each time.
    EXPECT_EQ(&military->GetALLMilitary(), &all);
    EXPECT_FALSE(military->MilitaryGet("1"));
    // An unknown id gives an empty row lookup, but asking for its icon throws.
    EXPECT_THROW(military->MilitaryIconName("1"), KeyNotFoundError);
    EXPECT_THROW(
        tableFrom<DataMilitary>("military", R"({"x":{"id":"x","min":"low","max":1,"name":"","icon":""}})"),
        DataLoadError);
}

TEST(DataScoreTest, StagesAndTheTopTier) {
    auto tiers = tiersFrom(R"({"10003":{"num":"b","icon":"silver","max":300},"10001":{"num":"a","max":100},
        "10002":{"num":"a","max":200},"10004":{"num":"b","icon":"silver","max":400},"10005":{"num":"b","max":500},
        "10006":{"num":"c","max":500}})");
    EXPECT_EQ(ids(tiers->ScoreALLStage()),
              (std::vector<std::string>{"10001", "10002", "10003", "10004", "10005", "10006"}));
    // 10005 shares num "b" with these two but has another icon, and it is not part of this stage.
    // ScorePartStage below goes by num alone and so counts three tiers for "b".
    EXPECT_EQ(ids(tiers->ScoreStage("10004")), (std::vector<std::string>{"10003", "10004"}));
    const auto stages = tiers->ScorePartStage();
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[0].size(), 2u);
    EXPECT_EQ(stages[1].size(), 3u);
    EXPECT_EQ(stages[2].size(), 1u);
    // 10005 and 10006 share the highest max, 500; the earlier one is the top tier.
    EXPECT_EQ(tiers->KingScoreGet()->scoreId, "10005");
    EXPECT_EQ(tiers->KingScoreGet(), tiers->ScoreGet("10005"));

    auto empty = tiersFrom("{}");
    EXPECT_TRUE(empty->ScoreStage("10001").empty());
    // Without tiers there is no top one to return, so this throws while the stage lookup gives an
    // empty list.
    EXPECT_THROW(empty->KingScoreGet(), InvalidOperationError);
    // The row under 10001 calls itself 10002, which has no row, and that lookup error comes out of
    // the load in place of a DataLoadError.
    EXPECT_THROW(tiersFrom(R"({"10001":{"id":"10002"}})"), KeyNotFoundError);
    EXPECT_THROW(tiersFrom(R"({"10001":{"min":"low"}})"), DataLoadError);
}

TEST(DataScoreTest, Maxima) {
    auto maxima = tableFrom<DataMax>("max", R"({"speed":{"id":"speed","value":"80.5","Unit":" km/h "},
        "blank":{"id":"blank","value":1,"Unit":"   "}})");
    EXPECT_FLOAT_EQ(maxima->MaxGetValue("speed"), 80.5f);
    EXPECT_EQ(maxima->MaxGetUnit("speed"), "km/h");
    // A unit made of blanks has nothing left after trimming and counts as no unit.
    EXPECT_FALSE(maxima->MaxGetUnit("blank"));
    EXPECT_THROW(maxima->MaxGet("zz"), KeyNotFoundError);
    EXPECT_THROW(tableFrom<DataMax>("max", R"({"x":{"id":"x","value":"big","Unit":""}})"), DataLoadError);
}
