/*
 * Calls the ordering of daily quests directly, without opening a window, over small tables written
 * as JSON, and compares the complete list of ids and values. Rows that name no show type are plain
 * daily ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "ScreenWorld.h"
#include "data/DataQuest.h"
#include "screens/startup_login/QuestMaxWindow.h"

using namespace game;

namespace {

std::shared_ptr<DataQuest> dailyTable(std::string_view rows) {
    return questTable(rows, "daily");
}

using Entries = std::vector<QuestMaxWindow::Entry>;

}  // namespace

TEST(QuestOrderTest, FinishedFirstThenPlainDailyByRatioThenOtherDailyTypesThenClaimed) {
    const auto quests = dailyTable(R"({
        "a":{"target":10}, "b":{"target":2}, "f":{"target":5}, "long":{"showtype":"daily_long","target":4},
        "ach":{"showtype":"achievement"}, "c":{"target":1}, "chest":{"type":"dailyfinish","target":3}})");
    const std::map<std::string, std::int32_t> progress{{"a", 3},    {"b", 1},     {"f", 5},     {"long", 3},
                                                       {"ach", 10}, {"chest", 3}, {"nosuch", 4}};
    // Three ids drop out: "ach" is claimed but is no daily show type, "nosuch" has no row in the
    // table, and "chest" is excluded by the last argument. "f" leads with 5 of 5, and -1 marks a
    // claimed quest.
    const Entries order =
        QuestMaxWindow::orderDailyQuests(progress, {"c", "ach", "nosuch"}, *quests, {"chest"});
    // 1/2 before 3/10 although "long" (3/4) has the higher ratio: other daily show types come after; the
    // claimed "c", still in the progress set, shows once, as claimed.
    EXPECT_EQ(order, (Entries{{"f", 5}, {"b", 1}, {"a", 3}, {"long", 3}, {"c", -1}}));
}

TEST(QuestOrderTest, NothingToListGivesAnEmptyList) {
    const auto quests = dailyTable(R"({"a":{"target":10}})");
    EXPECT_TRUE(QuestMaxWindow::orderDailyQuests({}, {}, *quests, {}).empty());
    // The only quest with progress is the excluded one, so nothing remains.
    EXPECT_TRUE(QuestMaxWindow::orderDailyQuests({{"a", 1}}, {}, *quests, {"a"}).empty());
}
