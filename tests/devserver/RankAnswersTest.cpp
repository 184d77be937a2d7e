/*
 * Logs one player in to the test server and checks how the ranking, legion, watch and friend
 * requests are answered, both with data and with refusal codes. Each check goes over the logic
 * link: a request is sent, then the reply under the same command is awaited, so one exchange ends
 * before the next begins. The player is a new account, and the expected sizes and places rest on
 * that.
 */
#include "ServerFixture.h"
#include "SocialSeeds.h"
#include "protocol/legion/legion_requests.h"
#include "protocol/social_activity/social_friends.h"
#include "protocol/social_activity/social_player_lookup.h"
#include "protocol/social_activity/social_ranking.h"

namespace devserver {
namespace {

using namespace game::protocol;

class RankAnswersTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // A fatal assertion inside `login` returns from `login` alone; the wrapper ends this
        // set-up too.
        ASSERT_NO_FATAL_FAILURE(login(me));
    }
    std::shared_ptr<ScoreRankResponse> ranks(const std::string& type, int term, int place, int page) {
        ScoreRankRequest request;
        request.set_params(std::make_shared<ScoreRankRequest::Params>());
        request.params()->set_type(type);
        request.params()->set_term(term);
        request.params()->set_place(place);
        request.params()->set_page(page);
        me.request(L::Logic, C::MSG_GET_RANK_SCORE_LIST, request);
        return await<ScoreRankResponse>(me, C::MSG_GET_RANK_SCORE_LIST);
    }
    // Gives 0 when no reply came or it has no response base. The codes expected here are 1, 2 and
    // 4, so a lost answer fails the comparison instead of dereferencing null.
    template <class Response, class Request>
    int codeOf(C cmd, Request& request) {
        me.request(L::Logic, cmd, request);
        const auto reply = await<Response>(me, cmd);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    LoopbackPlayer me;
};

TEST_F(RankAnswersTest, TheRunningTermRanksTheWorldByTheTypesValueWithTheOwnPlace) {
    const auto reply = ranks("termscore", 0, 0, 1);
    ASSERT_TRUE(reply && reply->data());
    const auto& d = *reply->data();
    ASSERT_EQ(d.rank().size(), kSocialSeeds.size() + 1);
    // Values travel as text and are compared as numbers: as strings "900" would rank above "3350".
    // Equal neighbours are allowed.
    for (std::size_t i = 1; i < d.rank().size(); ++i)
        EXPECT_GE(std::stoll(*d.rank()[i - 1]->value()), std::stoll(*d.rank()[i]->value())) << i;
    EXPECT_EQ(d.rank().front()->guid(), 800004);
    // Places count from 1, so the last place equals the list's size, and 0 is left to mean no
    // place, as in the closed term below.
    EXPECT_EQ(d.my(), static_cast<int>(d.rank().size()));  // a new account holds no score
    EXPECT_GT(d.end(), 0);
    EXPECT_GT(d.rank().front()->time(), 0);
    EXPECT_EQ(d.rank().front()->tmp(), 800004);
    EXPECT_EQ(d.totalpage(), 1);
    // The previous term is the closed list: the same for everyone, without the new account.
    const auto last = ranks("termscore", 1, 0, 1);
    ASSERT_TRUE(last && last->data());
    EXPECT_EQ(last->data()->my(), 0);
    EXPECT_EQ(last->data()->rank().front()->value(), std::optional<std::string>("3350"));
    EXPECT_LT(last->data()->end(), d.end());
    // Friends: the account and the seed every new account follows.
    const auto friends = ranks("weekkillrecord", 0, 1, 1);
    ASSERT_TRUE(friends && friends->data());
    EXPECT_EQ(friends->data()->rank().size(), 2u);
}

TEST_F(RankAnswersTest, RefusalsCarryTheirCodes) {
    struct Case {
        const char* type;
        int term, place, page, code;
    };
    // Each row spoils one argument of a request that is otherwise answered. Page 2 is past the end
    // because this ranking has a single page, and "legionweek" is refused here although the legion
    // request below accepts it.
    for (const Case& c :
         {Case{"nosuch", 0, 0, 1, 2}, Case{"legionweek", 0, 0, 1, 2}, Case{"termscore", -1, 0, 1, 2},
          Case{"termscore", 0, 0, 0, 2}, Case{"termscore", 0, 0, 2, 2}, Case{"termscore", 0, 3, 1, 2}}) {
        const auto reply = ranks(c.type, c.term, c.place, c.page);
        ASSERT_TRUE(reply && reply->responseBase()) << c.type;
        EXPECT_EQ(reply->responseBase()->code(), c.code) << c.type << " " << c.term << " " << c.page;
    }
    // The legion rankings are public: a player in no legion gets the legions, with no place of his own.
    LegionRankRequest legion;
    legion.set_params(std::make_shared<LegionRankRequest::Params>());
    legion.params()->set_type(std::string("legionweek"));
    me.request(L::Logic, C::MSG_LEGION_RANK, legion);
    const auto board = await<LegionRankResponse>(me, C::MSG_LEGION_RANK);
    ASSERT_TRUE(board && board->responseBase() && board->data());
    EXPECT_EQ(board->responseBase()->code(), 1);
    EXPECT_FALSE(board->data()->legion().empty());
    EXPECT_EQ(board->data()->my(), 0);
    // The same request object goes out again with its type changed, so the code 2 comes from the
    // type.
    legion.params()->set_type(std::string("nosuch"));
    EXPECT_EQ(codeOf<LegionRankResponse>(C::MSG_LEGION_RANK, legion), 2);
    WatchUserRequest watch;
    watch.set_params(std::make_shared<WatchUserRequest::Params>());
    watch.params()->set_target(123456789);
    EXPECT_EQ(codeOf<WatchUserResponse>(C::MSG_WATCH_USER, watch), 2);
    // A second application to a seed that has not answered the first is refused.
    FriendApplyRequest apply;
    apply.set_params(std::make_shared<FriendApplyRequest::Params>());
    apply.params()->set_target(800004);
    EXPECT_EQ(codeOf<FriendApplyResponse>(C::MSG_FRIEND_APPLY, apply), 1);
    EXPECT_EQ(codeOf<FriendApplyResponse>(C::MSG_FRIEND_APPLY, apply), 4);
    // The refused second application leaves no trace: the seed's list holds the account once.
    EXPECT_EQ(stack->social().seedApplications(800004), std::vector<std::int64_t>{me.id});
}

}  // namespace
}  // namespace devserver
