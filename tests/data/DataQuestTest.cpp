/*
 * Checks the quest table: the ordered list of level-up quests, star totals over chains of quests,
 * quest kinds, reward keys and the parsing of target texts. questsFrom completes each short row
 * from kQuestDefaults, so a row shows just what matters to its test. By default a quest is an
 * achievement worth one star with the reward r1.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "core/Logger.h"
#include "data/DataQuest.h"
#include "engine/Debug.h"

using namespace game;

namespace {

constexpr std::string_view kQuestDefaults = R"({"preid":"","nextid":"","lv":1,"name":"n","star":1,"starmax":3,
    "showtype":"achievement","type":"win","reward":["r1"],"desp":"d","icon":"i","order":1,"target":1,
    "gotowindow":"","needshow":1,"special":""})";

std::shared_ptr<DataQuest> questsFrom(std::string_view rows) {
    return tableFrom<DataQuest>("quest", withDefaults(rows, kQuestDefaults));
}

}  // namespace

TEST(DataQuestTest, LevelUpQuestsInOrder) {
    // a and b are listed against their order values to show the sorting. c is left out because
    // "LVUP" differs in case.
    auto quests = questsFrom(R"({"a":{"type":"userlv","special":"lvup","order":3},
        "b":{"type":"userlv","special":"lvup","order":1},"c":{"type":"userlv","special":"LVUP"}})");
    auto list = quests->getQuestLv();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->questNo, "b");
    EXPECT_EQ(list[1]->questNo, "a");
    // Emptying the returned list must not empty the table's own, so the second call still finds
    // both quests.
    list.clear();
    EXPECT_EQ(quests->getQuestLv().size(), 2u);
    EXPECT_TRUE(questsFrom("{}")->getQuestLv().empty());
}

TEST(DataQuestTest, StarTotalsCountTheEndOfEachChain) {
    // 1001 leads to 1002 and then 1003, and only the last counts, with 3 stars. 2001 points to an
    // absent quest and 2002 to itself, so each ends its own chain and adds 10 and 20, making 33.
    // The types of h1 and h2 keep them out, and x1 and d1 have another show type.
    auto quests = questsFrom(R"({"1001":{"star":1,"nextid":"[\"1002\"]"},"1002":{"star":2,"nextid":[1003]},
        "1003":{"star":3},"2001":{"star":10,"nextid":"[\"9999\"]"},"2002":{"star":20,"nextid":"[\"2002\"]"},
        "h1":{"star":100,"type":"userlv"},"h2":{"star":100,"type":"dailyfinish"},
        "x1":{"star":1000,"showtype":"Achievement"},"d1":{"star":1000,"showtype":"daily"}})");
    EXPECT_EQ(quests->GetQuestAllStars("achievement"), 3 + 10 + 20);
    EXPECT_EQ(quests->hiddenQuests(), (std::vector<std::string>{"h1", "h2"}));
    EXPECT_EQ(quests->getNextQuestNo("1002"), (std::vector<std::string>{"1003"}));
    EXPECT_TRUE(quests->getNextQuestNo("1003").empty());
    EXPECT_THROW(quests->getNextQuestNo("zz"), KeyNotFoundError);
    // A nextid text holding a bare number instead of a list ends in an error.
    EXPECT_THROW(questsFrom(R"({"a":{"nextid":"1002"}})")->GetQuestAllStars("achievement"), GameError);
}

TEST(DataQuestTest, ShowTypesRewardKeysAndMisses) {
    // Logging is switched on for the message about zz and off again afterwards, as the switch is
    // shared by the whole program.
    Logger::logEnable = true;
    engine::LogCapture logs;
    auto quests = questsFrom(R"({"d":{"showtype":"daily_long"},"m":{"showtype":"mainline","reward":[]},
        "n":{"reward":[5,"r"]},"t":{"reward":"[\"r2\"]"}})");
    // "daily_long" counts as common, and n is an achievement through the defaults.
    EXPECT_TRUE(quests->isCommonQuest("d"));
    EXPECT_FALSE(quests->isCommonQuest("m"));
    EXPECT_TRUE(quests->isAchievementQuest("n"));
    EXPECT_FALSE(quests->isCommonQuest("zz"));
    EXPECT_TRUE(logs.contains("[BUG] Client miss questno zz"));
    Logger::logEnable = false;

    // The key is the first reward. An empty list or an unknown quest gives an empty text, but a
    // first entry that is not text, like the 5 in n, gives no value at all.
    EXPECT_EQ(quests->questGetRewardKey("t"), "r2");
    EXPECT_EQ(quests->questGetRewardKey("m"), "");
    EXPECT_EQ(quests->questGetRewardKey("zz"), "");
    EXPECT_FALSE(quests->questGetRewardKey("n"));
    EXPECT_FALSE(quests->datGetQuest("zz"));
    EXPECT_THROW(quests->getForwardQuestNo("zz"), KeyNotFoundError);
    // A reward must be a list and order must be a number, or the load stops.
    EXPECT_THROW(questsFrom(R"({"a":{"reward":"r1"}})"), DataLoadError);
    EXPECT_THROW(questsFrom(R"({"a":{"order":"first"}})"), DataLoadError);
}

TEST(DataQuestTest, TargetTexts) {
    // The empty object in the middle is dropped, so three entries give two targets, and the text
    // "2" is read as 2.
    EXPECT_EQ(DataQuest::_dqtGetAchievementTarget(R"([{"kill":3},{},{"win":"2","lv":5}])"),
              (std::vector<NamedInts>{{{"kill", 3}}, {{"win", 2}, {"lv", 5}}}));
    EXPECT_TRUE(DataQuest::_dqtGetAchievementTarget("[]").empty());
    EXPECT_THROW(DataQuest::_dqtGetAchievementTarget("[1]"), DataLoadError);
    EXPECT_TRUE(DataQuest::_dqtGetCommonTarget("{}").empty());
    // A bad number in a common target raises FormatError, not the DataLoadError seen for
    // achievement targets above, so a caller of both must expect either.
    EXPECT_THROW(DataQuest::_dqtGetCommonTarget(R"({"kill":"many"})"), FormatError);
}
