#include <gtest/gtest.h>

#include "ClientRunFixture.h"
#include "protocol/social_activity/social_records.h"

namespace game {
namespace {

using ActiveRunTest = ClientRunTest;

TEST_F(ActiveRunTest, TodaysSignInPaysOnceAndDailyAndQuestRewardsArriveAgainstTheDevServer) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const std::string refusal = "This reward was already taken.";
    Localization::Set("en", Localization::Dictionary{{"function_105_4", refusal}});
    ActiveCaster& act = s().activeHandle;
    // The enter-game schedule is the playing window: running activities play, one not started does not.
    const auto playing = [&](const std::string& id) {
        const auto& list = act.curActives();
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->id() == id; });
    };
    EXPECT_TRUE(playing("limit1"));
    EXPECT_FALSE(playing("battlebonus"));

    // Today's sign-in: paid once, the month record carries the day.
    const std::int64_t dollar = s().eccHandle.eccGetValue("dollar");
    act.actSignRequest(0);
    ASSERT_TRUE(pumpUntil([&] { return s().eccHandle.eccGetValue("dollar") == dollar + 1000; }))
        << server.output();
    const auto month = act.actGetActiveByNo("monthsign");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->hasdone(), 1);
    act.actSignRequest(0);
    ASSERT_TRUE(pumpUntil([this] { return !ui->informs.empty(); })) << server.output();
    EXPECT_EQ(ui->informs.back().msgText, refusal);
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), dollar + 1000);

    // The gold factory pays today's gold and marks it taken.
    act.actGetGoldFactoryRewardRequest();
    ASSERT_TRUE(pumpUntil([&] { return act.HasDoneGoldCurDay(); })) << server.output();
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), dollar + 2000);

    // A level quest the new player has reached: its reward is taken and the quest is finished.
    s().questHandle.qstGetQuestRewardRequest("q_lv3");
    ASSERT_TRUE(pumpUntil([&] { return s().questHandle.IsFinishQuest("q_lv3"); })) << server.output();
    Localization::Set("", Localization::Dictionary{});
}

}  // namespace
}  // namespace game
