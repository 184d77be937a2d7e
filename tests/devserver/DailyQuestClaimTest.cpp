#include "Replies.h"
#include "ServerFixture.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

using namespace game::protocol;

class DailyQuestClaimTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(login(me));
        // A veteran's day: three battles fought, two kills.
        stack->states().get(me.id)->quest()->set_schedule(
            R"({"q_daily_fight":3,"q_daily_kill":2,"q_daily_all":0})");
    }
    int claim(const std::string& questNo) {
        GetQuestRewardRequest quest;
        quest.set_params(std::make_shared<GetQuestRewardRequest::Params>());
        quest.params()->set_quested(questNo);
        me.request(L::Logic, C::MSG_QUEST_GET_REWARD, quest);
        const auto reply = await<GetQuestRewardResponse>(me, C::MSG_QUEST_GET_REWARD);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    std::int64_t crystals() { return stack->states().get(me.id)->user()->crystal(); }
    LoopbackPlayer me;
};

// The finished daily quest (3 of 3 battles, 50 crystals) pays once and counts towards the quest of all
// the day's quests; a forged second claim, an unfinished quest and an unknown one get their codes and
// leave the crystals as they are.
TEST_F(DailyQuestClaimTest, AFinishedDailyQuestPaysOnceAndEveryOtherClaimIsRefused) {
    const std::int64_t before = crystals();
    EXPECT_EQ(claim("q_daily_fight"), 1);
    EXPECT_EQ(crystals(), before + 50);
    EXPECT_NE(text(stack->states().get(me.id)->quest()->schedule()).find("\"q_daily_all\":1"),
              std::string::npos);
    const std::pair<const char*, int> refused[] = {{"q_daily_fight", 4}, {"q_daily_kill", 5}, {"nosuch", 2}};
    for (const auto& [questNo, code] : refused) {
        EXPECT_EQ(claim(questNo), code) << questNo;
        EXPECT_EQ(crystals(), before + 50) << questNo;
    }
}

// An achievement chain opens one step at a time: claiming the first victory opens the ten victories with
// the one win so far, which is then short of its target; a step already listed is not opened again.
TEST_F(DailyQuestClaimTest, ClaimingAnAchievementStepOpensTheNextWithTheCountSoFar) {
    auto quest = stack->states().get(me.id)->quest();
    quest->set_schedule(R"({"q_first_win":1})");
    EXPECT_EQ(claim("q_first_win"), 1);
    EXPECT_EQ(text(quest->schedule()), R"({"q_first_win":1,"q_ten_wins":1})");
    EXPECT_EQ(claim("q_ten_wins"), 5);
    quest->set_schedule(R"({"q_first_win":1,"q_ten_wins":10,"q_hundred_wins":40})");
    EXPECT_EQ(claim("q_ten_wins"), 1);
    EXPECT_NE(text(quest->schedule()).find("\"q_hundred_wins\":40"), std::string::npos);
}

}  // namespace
}  // namespace devserver
