#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "data/DataQuest.h"
#include "screens/startup_login/QuestMaxWindow.h"

using namespace game;

namespace {

// A quest table from rows that give only what the order reads (show type, type and target).
std::shared_ptr<DataQuest> questTable(std::string_view rows) {
    const boost::json::object defaults = boost::json::parse(R"({"preid":"","nextid":"","lv":1,"name":"n",
        "star":1,"starmax":3,"showtype":"daily","type":"win","reward":["r_exp"],"desp":"d","icon":"i",
        "order":1,"target":10,"gotowindow":"","needshow":1,"special":""})")
                                             .as_object();
    boost::json::object table = boost::json::parse(rows).as_object();
    for (auto& row : table) {
        auto& fields = row.value().as_object();
        fields["id"] = row.key();
        for (const auto& f : defaults)
            if (!fields.contains(f.key())) fields[f.key()] = f.value();
    }
    auto quests = std::make_shared<DataQuest>();
    quests->jsdInit("quest", table);
    return quests;
}

using Entries = std::vector<QuestMaxWindow::Entry>;

}  // namespace

TEST(QuestOrderTest, FinishedFirstThenPlainDailyByRatioThenOtherDailyTypesThenClaimed) {
    const auto quests = questTable(R"({
        "a":{"target":10}, "b":{"target":2}, "f":{"target":5}, "long":{"showtype":"daily_long","target":4},
        "ach":{"showtype":"achievement"}, "c":{"target":1}, "chest":{"type":"dailyfinish","target":3}})");
    const std::map<std::string, std::int32_t> progress{{"a", 3},    {"b", 1},     {"f", 5},     {"long", 3},
                                                       {"ach", 10}, {"chest", 3}, {"nosuch", 4}};
    const Entries order =
        QuestMaxWindow::orderDailyQuests(progress, {"c", "ach", "nosuch"}, *quests, {"chest"});
    // 1/2 before 3/10 although "long" (3/4) has the higher ratio: other daily show types come after; the
    // claimed "c", still in the progress set, shows once, as claimed.
    EXPECT_EQ(order, (Entries{{"f", 5}, {"b", 1}, {"a", 3}, {"long", 3}, {"c", -1}}));
}

TEST(QuestOrderTest, NothingToListGivesAnEmptyList) {
    const auto quests = questTable(R"({"a":{}})");
    EXPECT_TRUE(QuestMaxWindow::orderDailyQuests({}, {}, *quests, {}).empty());
    EXPECT_TRUE(QuestMaxWindow::orderDailyQuests({{"a", 1}}, {}, *quests, {"a"}).empty());
}
