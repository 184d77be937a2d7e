/*
 * Follows a reward id to its reward lines: the reward row lists group keys, and each key is looked
 * up in the base table that the test passes in. A missing group is skipped and logged, and a line
 * that fails part-way keeps the fields read so far. The last test reads rank brackets, which name
 * their reward by id.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "core/Logger.h"
#include "data/DataRank.h"
#include "data/DataReward.h"
#include "data/DataRewardBase.h"
#include "engine/Debug.h"

using namespace game;

namespace {

// Flattens each line to type:count:lift so that one comparison covers the values and their order.
std::vector<std::string> types(const std::vector<RewardBaseData>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        out.push_back(l.type + ":" + std::to_string(l.count) + ":" + std::to_string(l.lift));
    return out;
}

struct RewardTables {
    std::shared_ptr<DataRewardBase> bases = tableFrom<DataRewardBase>("rewardbase", R"({
        "g1":[{"id":"a","count":5,"msgid":"","percent":100,"star":0,"life":"","type":"exp","showType":"s"},
              {"id":"b","count":0,"msgid":"","percent":100,"star":0,"life":"86400","type":"dollar","showType":"s"}],
        "g2":[{"id":"c","count":"2","msgid":"","percent":100,"star":1,"life":"soon","type":"3001","showType":"s"}],
        "1":[{"id":"d","count":1,"msgid":"","percent":100,"star":0,"life":"","type":"dd","showType":"s"}]})");
    // "inline" holds its keys as an array with the number 1, "text" holds the same keys as JSON
    // text, so both must lead to the same lines.
    std::shared_ptr<DataReward> rewards = tableFrom<DataReward>("reward", R"({
        "inline":{"desp":"d1","rewardbase":[1,"g2"]},"text":{"desp":"d2","rewardbase":"[\"1\",\"g2\"]"},
        "none":{"desp":"","rewardbase":[]},"gap":{"desp":"","rewardbase":["g1","gx","g2"]}})");
};

}  // namespace

TEST(DataRewardTest, RewardLinesByGroup) {
    // The flag is a static member and outlives the test, which is why it is set back to false once
    // the log checks are done.
    Logger::logEnable = true;
    engine::LogCapture logs;
    RewardTables t;
    EXPECT_EQ(types(t.rewards->drbGetReward("inline", *t.bases)),
              types(t.rewards->drbGetReward("text", *t.bases)));
    // The empty life of group "1" reads as -1, while "soon" in g2 is no number and reads as 0. The
    // count "2" is text and still becomes 2.
    EXPECT_EQ(types(t.rewards->drbGetReward("text", *t.bases)),
              (std::vector<std::string>{"dd:1:-1", "3001:2:0"}));
    EXPECT_TRUE(t.rewards->drbGetReward("none", *t.bases).empty());
    EXPECT_TRUE(t.rewards->drbGetReward("zz", *t.bases).empty());
    // Must come before the "gap" lookup, which logs: neither an empty key list nor an unknown
    // reward id is reported.
    EXPECT_TRUE(logs.entries().empty());

    // The missing gx does not stop g2 from being read. The dollar line of g1 has count 0 and is
    // absent here, though the direct group lookup below still returns it.
    EXPECT_EQ(types(t.rewards->drbGetReward("gap", *t.bases)),
              (std::vector<std::string>{"exp:5:-1", "3001:2:0"}));
    EXPECT_EQ(logs.count("DataRewardBase --> miss key gx"), 1u);
    EXPECT_EQ(types(t.bases->drbGetRewardBySimpleKey("g1")),
              (std::vector<std::string>{"exp:5:-1", "dollar:0:86400"}));
    EXPECT_TRUE(t.bases->drbGetRewardBySimpleKey("gy").empty());
    EXPECT_TRUE(logs.contains("<color=red>DataRewardBase --> miss key gy"));
    Logger::logEnable = false;

    EXPECT_EQ(t.rewards->dtrGetRewardBaseKey("text"), (std::vector<std::string>{"1", "g2"}));
    // This getter wants the key list as text, so the array in "inline" throws even though
    // drbGetReward accepts it.
    EXPECT_THROW(t.rewards->dtrGetRewardBaseKey("inline"), DataLoadError);
    EXPECT_THROW(t.rewards->dtrGetRewardDesp("zz"), KeyNotFoundError);
}

TEST(DataRewardTest, BrokenLineKeepsWhatItReadAndOnlyALineWithNothingReadIsLeftOut) {
    engine::LogCapture logs;
    auto bases = tableFrom<DataRewardBase>("rewardbase", R"({
        "g":[{"id":"w","count":1,"msgid":"","percent":100,"star":0,"life":"","type":"exp","showType":"s"},
             {"id":"x","count":3,"msgid":"m","percent":100,"star":0,"life":"60","type":"dollar"},
             {"id":"y","count":2,"msgid":"","percent":100,"star":0,"life":"","type":"crystal","showType":"s"}],
        "h":[{"id":"z","count":"many","type":"exp"},
             {"id":"v","count":4,"msgid":"","percent":"half","type":"exp"}]})");
    EXPECT_TRUE(logs.contains("[RewardBase Data Bug] x >"));
    // The line without "showType" is used as usual, with the fields it read.
    EXPECT_EQ(types(bases->drbGetRewardBySimpleKey("g")),
              (std::vector<std::string>{"exp:1:-1", "dollar:3:60", "crystal:2:-1"}));
    // No amount read: that line goes, with a line in the log; one that failed later keeps its amount.
    EXPECT_EQ(types(bases->drbGetRewardBySimpleKey("h")), (std::vector<std::string>{":4:-1"}));
    EXPECT_TRUE(logs.contains("neither kind nor amount"));
    // The single line of this table yields nothing, and then the load itself fails instead of
    // leaving an empty table.
    EXPECT_THROW(tableFrom<DataRewardBase>("rewardbase", R"({"g":[{"count":"x"}]})"), DataLoadError);
    EXPECT_THROW(tableFrom<DataRewardBase>("rewardbase", R"({"g":{"id":"x"}})"), DataLoadError);
    EXPECT_THROW(tableFrom<DataReward>("reward", R"({"r":{"desp":"d"}})"), DataLoadError);
}

TEST(DataRewardTest, RankBracketsKeepDataOrder) {
    auto ranks = tableFrom<DataRank>("rank", R"({
        "weekkillrecord":{"id":"weekkillrecord","reward":[{"start":1,"to":1,"reward":"r1"},{"start":2,"to":10,"reward":"r2"}]},
        "text":{"id":"text","reward":" [{\"start\":\"3\",\"to\":4,\"reward\":\"r3\"}] "}})");
    const auto& brackets = ranks->rankGetRewardInfo("weekkillrecord");
    ASSERT_EQ(brackets.size(), 2u);
    EXPECT_EQ(brackets[1].from, 2);
    EXPECT_EQ(brackets[1].to, 10);
    EXPECT_EQ(brackets[1].rewardId, "r2");
    // The bracket list may also be JSON text with blanks around it, and its start "3" becomes the
    // number 3.
    EXPECT_EQ(ranks->rankGet("text").rankRewards.at(0).from, 3);
    EXPECT_THROW(ranks->rankGet("zz"), KeyNotFoundError);
    // One unreadable start fails the whole load; brackets are not dropped singly as reward lines
    // are.
    EXPECT_THROW(
        tableFrom<DataRank>("rank", R"({"r":{"id":"r","reward":[{"start":"a","to":1,"reward":""}]}})"),
        DataLoadError);
}
