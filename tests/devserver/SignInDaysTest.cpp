/*
 * Claims the streak and gold factory rewards through the logic server and checks that each pays
 * once a day. Claims travel as client requests, while their effects are read from the player's
 * activity records in the server's state. The day change comes from calling `openToday` with a
 * chosen time, so no clock has to move.
 */
#include "InventoryKit.h"
#include "ServerFixture.h"
#include "SignInDays.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/activity_sign_in.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

using namespace game::protocol;

class SignInDaysTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(login(me));
    }
    // Gives the server's own record, not a copy, so a test can also change it before a claim; null
    // when the player has none under `no`.
    std::shared_ptr<Active> record(const std::string& no) {
        for (const auto& active : stack->states().get(me.id)->active())
            if (active->activeno() == no) return active;
        return nullptr;
    }
    LoopbackPlayer me;
};

TEST_F(SignInDaysTest, TheStreakAndTheFactoryPayOneDayADayAndOpenAgainTheNextDay) {
    GetContinueRewardRequest streak;
    GetGoldFactoryRewardRequest gold;
    EXPECT_EQ(replyCode<GetContinueRewardResponse>(me, C::MSG_GET_CONTINUE_REWARD, streak), 1);
    EXPECT_EQ(replyCode<GetContinueRewardResponse>(me, C::MSG_GET_CONTINUE_REWARD, streak), 4);
    EXPECT_EQ(replyCode<GetGoldFactoryRewardResponse>(me, C::MSG_ACTIVE_GET_GOLDFACTORY_REWARD, gold), 1);
    EXPECT_EQ(replyCode<GetGoldFactoryRewardResponse>(me, C::MSG_ACTIVE_GET_GOLDFACTORY_REWARD, gold), 4);
    ASSERT_TRUE(record("continuelogin") && record("goldfactory"));
    EXPECT_EQ(record("continuelogin")->rewardnum(), 1);
    EXPECT_EQ(record("continuelogin")->optioninfo(), "[1,0,0]");
    EXPECT_EQ(record("goldfactory")->rewardnum(), 2);

    // Entering again the same day keeps today's claims made; the next day opens them.
    const std::int64_t now = nowSeconds();
    auto& state = *stack->states().get(me.id);
    openToday(stack->states(), me.id, state, now);
    EXPECT_EQ(record("continuelogin")->hasdone(), 1);
    EXPECT_EQ(record("goldfactory")->hasdone(), 1);
    // 86400 s is one day later: `hasdone` falls from 1 to 0, where the same-day call above left it
    // at 1.
    openToday(stack->states(), me.id, state, now + 86400);
    EXPECT_EQ(record("continuelogin")->hasdone(), 0);
    EXPECT_EQ(record("goldfactory")->hasdone(), 0);
}

TEST_F(SignInDaysTest, AStreakWhoseLastDayIsPaidPaysNoMore) {
    // Set before any claim is made, so the code 4 comes from the finished streak and not from a
    // repeat on the same day.
    record("continuelogin")->set_rewardnum(3);
    GetContinueRewardRequest streak;
    EXPECT_EQ(replyCode<GetContinueRewardResponse>(me, C::MSG_GET_CONTINUE_REWARD, streak), 4);
}

}  // namespace
}  // namespace devserver
