#include "Replies.h"
#include "ServerFixture.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/login_relays.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

using namespace game::protocol;

// The claims of the wheel, the letters and the spending steps of a new account: it starts with no time
// online, no letter and nothing spent, and earns them by the login's clock and by its purchases.
class PaneClaimsTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(login(me));
    }
    std::shared_ptr<PlayerStates::Data> state() { return stack->states().get(me.id); }
    std::shared_ptr<Active> recordOf(const std::string& no) {
        for (const auto& a : state()->active())
            if (text(a->activeno()) == no) return a;
        return nullptr;
    }
    template <class Response, class Request>
    std::shared_ptr<Response> ask(C cmd, Request& request) {
        me.request(L::Logic, cmd, request);
        return await<Response>(me, cmd);
    }
    // Buys `count` steps of the coin exchange `step` (its crystals for its coins).
    void exchange(const std::string& step, int count) {
        BuyItemRequest buy;
        buy.set_params(std::make_shared<BuyItemRequest::Params>());
        buy.params()->set_productid(step);
        buy.params()->set_num(count);
        ASSERT_EQ(codeOf<BuyItemResponse>(C::MSG_ITEM_BUY, buy), 1) << step;
    }
    template <class Response, class Request>
    int codeOf(C cmd, Request& request) {
        const auto reply = ask<Response>(cmd, request);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    LoopbackPlayer me;
};

TEST_F(PaneClaimsTest, TheWheelPaysOneOfItsSlotsForTheTurnsTheTimeOnlineUnlocks) {
    EXPECT_EQ(recordOf("dayonline")->extra(), "0");
    GetDayOnlineRewardRequest spin;
    // The first turn needs 600 seconds online; the login is just now.
    EXPECT_EQ(codeOf<GetDayOnlineRewardResponse>(C::MSG_ACTIVE_GET_DAYONLINE_REWARD, spin), 5);
    loginNow += 600'000;
    const auto first = ask<GetDayOnlineRewardResponse>(C::MSG_ACTIVE_GET_DAYONLINE_REWARD, spin);
    ASSERT_TRUE(first && first->responseBase());
    ASSERT_EQ(first->responseBase()->code(), 1);
    ASSERT_TRUE(first->data());
    ASSERT_EQ(first->data()->reward().size(), 1u);
    // The won text names what was paid: four fields, the way the wheel compares its slots.
    const std::string won = first->data()->reward()[0];
    EXPECT_EQ(std::count(won.begin(), won.end(), '_'), 3) << won;
    EXPECT_EQ(recordOf("dayonline")->rewardnum(), 1);
    EXPECT_EQ(recordOf("dayonline")->extra(), "600");
    // 600 online seconds do not reach the second threshold (1800); time online counts towards it.
    EXPECT_EQ(codeOf<GetDayOnlineRewardResponse>(C::MSG_ACTIVE_GET_DAYONLINE_REWARD, spin), 5);
    loginNow += 1'199'500;
    EXPECT_EQ(codeOf<GetDayOnlineRewardResponse>(C::MSG_ACTIVE_GET_DAYONLINE_REWARD, spin), 5);
    EXPECT_EQ(recordOf("dayonline")->rewardnum(), 1);
    loginNow += 500;  // the half second left over counts too
    EXPECT_EQ(codeOf<GetDayOnlineRewardResponse>(C::MSG_ACTIVE_GET_DAYONLINE_REWARD, spin), 1);
    EXPECT_EQ(recordOf("dayonline")->rewardnum(), 2);
    EXPECT_EQ(recordOf("dayonline")->extra(), "1800");
}

// Time online up to a logout is kept in the record for the next session.
TEST_F(PaneClaimsTest, OnlineTimeIsKeptOverALogout) {
    loginNow += 100'000;
    LogoutRequest logout;
    me.request(L::Logic, C::MSG_LOGOUT, logout);
    ASSERT_TRUE(until([&] { return recordOf("dayonline")->extra() == "100"; }));
}

TEST_F(PaneClaimsTest, ACompleteLetterGroupPaysOnceAndUsesItsLetters) {
    GetCollectRewardRequest claim;
    claim.set_params(std::make_shared<GetCollectRewardRequest::Params>());
    claim.params()->set_id("nosuch");
    EXPECT_EQ(codeOf<GetCollectRewardResponse>(C::MSG_ACTIVE_GET_COLLECT_REWARD, claim), 2);
    claim.params()->set_id("collectletters");
    // A new account holds no letter: no group is complete.
    EXPECT_EQ(recordOf("collectletters")->optioninfo(), "{}");
    const std::int64_t crystal = state()->user()->crystal();
    EXPECT_EQ(codeOf<GetCollectRewardResponse>(C::MSG_ACTIVE_GET_COLLECT_REWARD, claim), 5);
    EXPECT_EQ(state()->user()->crystal(), crystal);
    // A veteran's letters (the wheel's letter slot is drawn by chance): one of each group.
    recordOf("collectletters")->set_optioninfo(R"({"collects":{"10011":1,"10012":1}})");
    const auto paid = ask<GetCollectRewardResponse>(C::MSG_ACTIVE_GET_COLLECT_REWARD, claim);
    ASSERT_TRUE(paid && paid->responseBase());
    EXPECT_EQ(paid->responseBase()->code(), 1);
    ASSERT_TRUE(paid->responseBase()->change());
    EXPECT_EQ(paid->responseBase()->change()->active().size(), 1u);
    EXPECT_GT(state()->user()->crystal(), crystal);
    // The one-letter group is used up; the letter of the two-letter group stays.
    EXPECT_EQ(recordOf("collectletters")->optioninfo(), R"({"collects":{"10011":1}})");
    EXPECT_EQ(codeOf<GetCollectRewardResponse>(C::MSG_ACTIVE_GET_COLLECT_REWARD, claim), 4);
}

// The crystals a purchase pays count towards the running spending steps, in the purchase's change set.
TEST_F(PaneClaimsTest, ASpendingStepPaysOnceWhenTheCrystalsSpentReachIt) {
    EXPECT_EQ(recordOf("cost1")->optioninfo(), "{}");
    GetTotalCostRewardRequest claim;
    claim.set_params(std::make_shared<GetTotalCostRewardRequest::Params>());
    claim.params()->set_id("cost1");
    claim.params()->set_index(0);
    EXPECT_EQ(codeOf<GetTotalCostRewardResponse>(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD, claim), 5);
    BuyItemRequest buy;
    buy.set_params(std::make_shared<BuyItemRequest::Params>());
    buy.params()->set_productid("c2");  // 100 crystals for 12000 coins
    buy.params()->set_num(1);
    const auto bought = ask<BuyItemResponse>(C::MSG_ITEM_BUY, buy);
    ASSERT_TRUE(bought && bought->responseBase() && bought->responseBase()->change());
    ASSERT_EQ(bought->responseBase()->code(), 1);
    const auto& changed = bought->responseBase()->change()->active();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->optioninfo(), R"({"cost":{"crystal":100}})");
    const struct { int index, code; } steps[] = {{1, 5}, {3, 2}, {-1, 2}, {0, 1}, {0, 4}};
    for (const auto& s : steps) {
        claim.params()->set_index(s.index);
        const auto reply = ask<GetTotalCostRewardResponse>(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD, claim);
        ASSERT_TRUE(reply && reply->responseBase()) << s.index;
        EXPECT_EQ(reply->responseBase()->code(), s.code) << s.index;
        if (s.code == 1) {
            ASSERT_TRUE(reply->data());
            EXPECT_EQ(reply->data()->index(), 0);
        }
    }
    // Five more steps of 10 crystals; a purchase the player cannot pay counts nothing.
    ASSERT_NO_FATAL_FAILURE(exchange("c1", 5));
    buy.params()->set_num(1000);
    EXPECT_NE(codeOf<BuyItemResponse>(C::MSG_ITEM_BUY, buy), 1);
    EXPECT_EQ(recordOf("cost1")->optioninfo(), R"({"cost":{"crystal":150},"rewards":[1]})");
}

}  // namespace
}  // namespace devserver
