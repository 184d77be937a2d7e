#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "ScreenWorld.h"
#include "data/DataQuest.h"
#include "screens/startup_login/AchievementMaxWindow.h"

using namespace game;

namespace {

std::shared_ptr<DataQuest> achievements(std::string_view rows) {
    return questTable(rows, "achievement");
}

using Entries = std::vector<AchievementMaxWindow::Entry>;

}  // namespace

// A chain a1 -> a2 -> a3 beside the steps b (1/2), c (3/10) and the finished chain d.
TEST(AchievementOrderTest, AFinishedStepKeepsItsPlaceAndItsChainsNextStepTakesItAfterTheClaim) {
    const auto quests = achievements(R"({"a1":{"nextid":"[\"a2\"]"},"a2":{"star":2,"nextid":"[\"a3\"]"},
        "a3":{"star":3,"target":5},"b":{"target":2},"c":{"target":10},"d":{"nextid":"[\"d\"]"},
        "daily":{"showtype":"daily"}})");
    Entries carried;
    // First refresh: plain ratio order, the finished step at the top, the completed chain last.
    EXPECT_EQ(AchievementMaxWindow::orderAchievements({{"a1", 1}, {"b", 1}, {"c", 3}, {"daily", 0}}, {"d"},
                                                      *quests, {}, carried),
              (Entries{{"a1", 1}, {"b", 1}, {"c", 3}, {"d", -1}}));
    EXPECT_EQ(carried, (Entries{{"a1", 1}}));
    // c finishes: it sorts to the top of the steps in progress, below the finished a1 that keeps its place.
    EXPECT_EQ(AchievementMaxWindow::orderAchievements({{"a1", 1}, {"b", 1}, {"c", 10}}, {"d"}, *quests, {},
                                                      carried),
              (Entries{{"a1", 1}, {"c", 10}, {"b", 1}, {"d", -1}}));
    // a1 claimed (still in the progress set): a2 takes its place; a claimed step with a next is not listed.
    EXPECT_EQ(AchievementMaxWindow::orderAchievements({{"a1", 1}, {"a2", 0}, {"b", 1}, {"c", 10}},
                                                      {"d", "a1"}, *quests, {}, carried),
              (Entries{{"a2", 0}, {"c", 10}, {"b", 1}, {"d", -1}}));
    // A carried entry whose chain has no step left in progress goes; completed chains in claim order.
    EXPECT_EQ(AchievementMaxWindow::orderAchievements({{"b", 1}}, {"d", "a1", "c"}, *quests, {}, carried),
              (Entries{{"b", 1}, {"d", -1}, {"c", -1}}));
    EXPECT_TRUE(carried.empty());
}
