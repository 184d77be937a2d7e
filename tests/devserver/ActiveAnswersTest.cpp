/*
 * Sends schedule, sign-in, code, invite and quest requests as a logged-in player and checks the
 * reply codes, and in places the state the server keeps. Requests go out through ask or codeOf,
 * while state reads the server's own record, so a test can compare what was answered with what was
 * stored. Requests within a test build on each other: a first claim answered 1 makes the same
 * claim afterwards 4, so their order matters. A second player is logged in to give the invite test
 * another account to name.
 */
#include <ctime>

#include "Replies.h"
#include "ServerFixture.h"
#include "SocialSeeds.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/activity_sign_in.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

using namespace game::protocol;

class ActiveAnswersTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(login(me));
        ASSERT_NO_FATAL_FAILURE(login(other));
    }
    std::shared_ptr<PlayerStates::Data> state(LoopbackPlayer& p) { return stack->states().get(p.id); }
    // Sends on the Logic link and waits for a reply to the same command. Callers must test the
    // result for null before reading it. Response has to be named at the call, while Request is
    // deduced.
    template <class Response, class Request>
    std::shared_ptr<Response> ask(C cmd, Request& request) {
        me.request(L::Logic, cmd, request);
        return await<Response>(me, cmd);
    }
    // A missing reply or response base becomes 0, a code that none of the equality checks expects,
    // so a lost answer fails them instead of dereferencing null.
    template <class Response, class Request>
    int codeOf(C cmd, Request& request) {
        const auto reply = ask<Response>(cmd, request);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    LoopbackPlayer me, other;
};

TEST_F(ActiveAnswersTest, TheScheduleRunsEndsSoonAndStartsLater) {
    ActiveCfgListRequest request;
    const auto reply = ask<ActiveCfgListResponse>(C::MSG_ACTIVE_CFG_LIST, request);
    ASSERT_TRUE(reply && reply->data());
    // Read after the reply, so time spent waiting can only loosen the upper bound on the end of
    // limit1.
    const std::int64_t now = nowSeconds();
    std::map<std::string, std::shared_ptr<ClientActive>> byId;
    for (const auto& entry : reply->data()->activecfgs()) byId[text(entry->id())] = entry;
    // Must stop the test when an id is absent: operator[] below would insert a null pointer for it
    // and then dereference that.
    ASSERT_TRUE(byId.count("limit1") && byId.count("battlebonus") && byId.count("monthsign"));
    EXPECT_LT(byId["limit1"]->start(), now);
    EXPECT_LE(byId["limit1"]->endtime(), now + 600);
    EXPECT_GT(byId["battlebonus"]->start(), now);
    EXPECT_EQ(byId["monthsign"]->endtime(), 0);
    // The enter-game data holds the same schedule, the activity records and the quests: a new player
    // has won nothing yet, an achievement chain shows its first step, and the level quests count the level.
    EXPECT_EQ(state(me)->activecfgs().size(), reply->data()->activecfgs().size());
    ASSERT_TRUE(state(me)->quest());
    // The schedule is text, searched for a quoted key with its count. The search for q_ten_wins
    // uses the bare name, so it would find the quest whatever its count.
    EXPECT_NE(text(state(me)->quest()->schedule()).find("\"q_first_win\":0"), std::string::npos);
    EXPECT_EQ(text(state(me)->quest()->schedule()).find("q_ten_wins"), std::string::npos);
    EXPECT_NE(text(state(me)->quest()->schedule()).find("\"q_daily_fight\":0"), std::string::npos);
    EXPECT_NE(text(state(me)->quest()->schedule()).find("\"q_lv3\":5"), std::string::npos);
}

TEST_F(ActiveAnswersTest, TodaysSignInPaysOnceWithItsRecordAndReSignsHoldTheirLimits) {
    SignRequest request;
    request.set_params(std::make_shared<SignRequest::Params>());
    // Day 0 stands for today: once it is paid, the explicit number of today is answered 4 in the
    // table below.
    request.params()->set_day(0);
    const std::int64_t dollar = state(me)->user()->dollar();
    const auto paid = ask<SignResponse>(C::MSG_DAY_SIGN, request);
    ASSERT_TRUE(paid && paid->responseBase() && paid->responseBase()->change());
    EXPECT_EQ(paid->responseBase()->code(), 1);
    const auto& change = *paid->responseBase()->change();
    ASSERT_EQ(change.active().size(), 1u);
    EXPECT_EQ(text(change.active()[0]->activeno()), "monthsign");
    ASSERT_TRUE(change.user());
    // The change carries the new balance, not the amount added: a start of 500 would need 1500
    // here.
    EXPECT_EQ(change.user()->dollar(), dollar + 1000);
    EXPECT_EQ(codeOf<SignResponse>(C::MSG_DAY_SIGN, request), 4);
    EXPECT_EQ(state(me)->user()->dollar(), dollar + 1000);

    const std::time_t now = static_cast<std::time_t>(nowSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // Outside the month's range the code is 2, today gives 4 and a later day 5. On the 10th the
    // last row asks for day 11 and expects 5; on the 31st min(32, 31) is today again, so it
    // expects 4.
    const struct {
        int day;
        int code;
    } refused[] = {
        {-1, 2}, {32, 2}, {utc.tm_mday, 4}, {std::min(utc.tm_mday + 1, 31), utc.tm_mday < 31 ? 5 : 4}};
    for (const auto& r : refused) {
        request.params()->set_day(r.day);
        EXPECT_EQ(codeOf<SignResponse>(C::MSG_DAY_SIGN, request), r.code) << r.day;
    }
    SignExtraRequest milestone;
    milestone.set_params(std::make_shared<SignExtraRequest::Params>());
    // With a single day signed, milestone 7 is refused as 5, while 8 gets 2 like the days out of
    // range above.
    milestone.params()->set_day(7);
    EXPECT_EQ(codeOf<SignExtraResponse>(C::MSG_DAY_SIGNEXTRA, milestone), 5);
    milestone.params()->set_day(8);
    EXPECT_EQ(codeOf<SignExtraResponse>(C::MSG_DAY_SIGNEXTRA, milestone), 2);
}

TEST_F(ActiveAnswersTest, CodesInvitesAndQuestsPayOnce) {
    GetPlatformCodeRewardRequest code;
    code.set_params(std::make_shared<GetPlatformCodeRewardRequest::Params>());
    for (const char* refused : {"BND:x", "nosuchcode"}) {
        code.params()->set_code(refused);
        EXPECT_NE(codeOf<GetPlatformCodeRewardResponse>(C::MSG_PLATFORM_CODE_REWARD_GET, code), 1) << refused;
    }
    code.params()->set_code("WELCOME100");
    EXPECT_EQ(codeOf<GetPlatformCodeRewardResponse>(C::MSG_PLATFORM_CODE_REWARD_GET, code), 1);
    // No request here asks for this message: redeeming the code makes the server send it.
    ASSERT_TRUE(await<NewMailResponse>(me, C::MSG_NEW_MAIL_NOTICE));
    EXPECT_EQ(codeOf<GetPlatformCodeRewardResponse>(C::MSG_PLATFORM_CODE_REWARD_GET, code), 4);

    GetInviteRewardRequest invite;
    invite.set_params(std::make_shared<GetInviteRewardRequest::Params>());
    // Rows run in order. The twenty nines exceed 64 bits and must be refused like the text that is
    // no number, while 999999999 fits in 32 bits and still gets 2. Once the other player's id has
    // paid, both its repeat and a different seeded id get 4, so one invite is all a player can
    // use.
    const std::pair<std::string, int> invites[] = {{std::to_string(me.id), 4},
                                                   {"abc", 2},
                                                   {"99999999999999999999", 2},
                                                   {"999999999", 2},
                                                   {std::to_string(other.id), 1},
                                                   {std::to_string(other.id), 4},
                                                   {std::to_string(kSocialSeeds[0].id), 4}};
    // Within this loop the name text hides the text() helper.
    for (const auto& [text, expected] : invites) {
        invite.params()->set_code(text);
        EXPECT_EQ(codeOf<GetInviteRewardResponse>(C::MSG_GET_INVITE_REWARD, invite), expected) << text;
    }

    GetQuestRewardRequest quest;
    quest.set_params(std::make_shared<GetQuestRewardRequest::Params>());
    // The new player's level count already satisfies q_lv3, so it pays at once and its repeat gets
    // 4. The count of q_first_win is still 0, hence 5.
    const std::pair<const char*, int> quests[] = {
        {"q_lv3", 1}, {"q_lv3", 4}, {"q_first_win", 5}, {"q_victory_chest", 5}, {"nosuch", 2}};
    for (const auto& [questNo, expected] : quests) {
        quest.params()->set_quested(questNo);
        EXPECT_EQ(codeOf<GetQuestRewardResponse>(C::MSG_QUEST_GET_REWARD, quest), expected) << questNo;
    }
    EXPECT_NE(text(state(me)->quest()->completed()).find("q_lv3"), std::string::npos);
}

}  // namespace
}  // namespace devserver
