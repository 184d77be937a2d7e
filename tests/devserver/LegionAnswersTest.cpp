/*
 * Plays legion requests through two logged-in loopback players and checks the reply codes, the
 * pushes that follow and the state the server keeps. The helpers send on the Logic link and wait
 * for the reply under the same command, while pushes come under commands of their own and must be
 * awaited separately. Messages of one kind are read in order of arrival, so a push left unread by
 * one step is what a later step finds first. Tests also reach into the server's player states, to
 * prepare a player or to confirm a result.
 */
#include "ServerFixture.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/legion/legion_broadcasts.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"
#include "protocol/room/room_relay.h"

namespace devserver {
namespace {

using namespace game::protocol;

class LegionAnswersTest : public ServerFixture {
protected:
    // The base set-up comes first because login() needs its servers running. The wrapper stops
    // here when a login fails, so no test goes on with an account id of 0.
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(login(me));
        ASSERT_NO_FATAL_FAILURE(login(other));
    }
    // Lifts a player to the level and military points that creating and joining ask for.
    void qualify(LoopbackPlayer& p) {
        // Edits the state the server itself holds instead of sending a request, so the player must
        // be logged in: p.id is the key.
        auto user = stack->states().get(p.id)->user();
        user->set_lv(12);
        user->set_militaryrank(1500);
    }
    // Only Response has to be named by the caller. The request is taken by non-const reference
    // because sending it writes a fresh envelope with the next sequence number, which also lets a
    // test change one parameter and send the same object again.
    template <class Response, class Request>
    std::shared_ptr<Response> ask(LoopbackPlayer& p, C cmd, Request& request) {
        p.request(L::Logic, cmd, request);
        return await<Response>(p, cmd);
    }
    // A missing reply or envelope becomes 0, which no test here expects, so silence fails the
    // comparison instead of dereferencing null. The tests see 1 for success, 2 for a value that is
    // not accepted, and 4 or 5 for a refusal by circumstances.
    template <class Response, class Request>
    int codeOf(LoopbackPlayer& p, C cmd, Request& request) {
        const auto reply = ask<Response>(p, cmd, request);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    // The default photo and empty country are acceptable values: legionWithTwo() gets 1 with them.
    // A test therefore needs to pass only the argument it wants refused.
    int create(LoopbackPlayer& p, const std::string& name, const std::string& photo = "3",
               const std::string& country = "") {
        LegionCreateRequest request;
        request.set_params(std::make_shared<LegionCreateRequest::Params>());
        request.params()->set_name(name);
        request.params()->set_photo(photo);
        request.params()->set_jointype(1);
        request.params()->set_country(country);
        request.params()->set_sign("");
        return codeOf<LegionCreateResponse>(p, C::MSG_LEGION_CREATE, request);
    }
    // The player's legion record as its 121 push brings it.
    std::shared_ptr<ChangeData> membership(LoopbackPlayer& p) {
        // Takes one push, so call it once after each change of membership; one left unread would
        // be returned for the next change.
        const auto pushed = await<RoomUserDataChangeResponse>(p, C::MSG_ROOM_USER_DATA_CHANGE);
        return pushed && pushed->responseBase() ? pushed->responseBase()->change() : nullptr;
    }
    // `p` is the one asking and `guid` the member whose job changes; they may be the same player.
    int jobChange(LoopbackPlayer& p, std::int64_t guid, int job) {
        LegionMemberJobChangeRequest request;
        request.set_params(std::make_shared<LegionMemberJobChangeRequest::Params>());
        request.params()->set_guid(guid);
        request.params()->set_jobtype(job);
        return codeOf<LegionMemberJobChangeResponse>(p, C::MSG_LEGION_MEMBER_JOB_CHANGE, request);
    }
    // One request serves both cases: with the player's own id it leaves, with another's id it puts
    // that member out.
    int out(LoopbackPlayer& p, std::int64_t guid) {
        LegionOutRequest request;
        request.set_params(std::make_shared<LegionOutRequest::Params>());
        request.params()->set_guid(guid);
        return codeOf<LegionOutResponse>(p, C::MSG_LEGION_OUT, request);
    }
    // A created legion of `me` that `other` has joined; its id.
    std::int64_t legionWithTwo() {
        qualify(me);
        qualify(other);
        EXPECT_EQ(create(me, "Steel Rain"), 1);
        const auto change = membership(me);
        // A missing push gives id 0. The checks here are EXPECT because ASSERT cannot be used in a
        // function that returns a value, so the caller has to test the id.
        const std::int64_t id = change && change->ulegion() ? change->ulegion()->legionid() : 0;
        LegionJoinRequest join;
        join.set_params(std::make_shared<LegionJoinRequest::Params>());
        join.params()->set_id(id);
        EXPECT_EQ(codeOf<LegionJoinResponse>(other, C::MSG_LEGION_JOIN, join), 1);
        EXPECT_TRUE(membership(other));
        // Reading the join's member broadcast here leaves the next one to the job change. The
        // join's event broadcast is not read and stays queued for the tests.
        EXPECT_TRUE(await<LegionMemberBroadcast>(me, C::MSG_LEGION_MEMBER_BROADCAST));
        return id;
    }
    LoopbackPlayer me, other;
};

// Each refused attempt leaves the player without a legion, so the next one can test another limit;
// after a success every further attempt would meet the membership check.
TEST_F(LegionAnswersTest, CreatingIsHeldToTheLimitsAndChangesTheMembershipByPush) {
    EXPECT_EQ(create(me, "Steel Rain"), 5);  // below the level
    qualify(me);
    EXPECT_EQ(create(me, "Steel Rain", "not_an_icon"), 2);
    EXPECT_EQ(create(me, "iron wolves"), 5);  // a seed legion's name, whatever the case
    EXPECT_EQ(create(me, ""), 2);
    // A country is a player's own code or one the picker offers from the configured areas.
    EXPECT_EQ(create(me, "Steel Rain", "3", "XX"), 2);
    EXPECT_EQ(create(me, "Steel Rain", "3", "../x"), 2);
    // Read before the paid creation, so the fee of 500 is checked without relying on the starting
    // balance.
    const std::int64_t dollars = stack->states().get(me.id)->user()->dollar();
    EXPECT_EQ(create(me, "Steel Rain", "3", "CA"), 1);
    const auto change = membership(me);
    ASSERT_TRUE(change && change->ulegion() && change->user());
    EXPECT_EQ(change->ulegion()->job(), 100);
    EXPECT_GT(change->ulegion()->legionid(), 0);
    // The id is held in 64 bits but must stay below 2147483648, the range of a signed 32-bit
    // integer.
    EXPECT_LT(change->ulegion()->legionid(), std::int64_t{1} << 31);
    EXPECT_EQ(change->user()->dollar(), dollars - 500);
    EXPECT_EQ(create(me, "Second"), 4);  // in a legion already
    // Without this the level would also answer 5, and the check of the taken name would prove
    // nothing.
    qualify(other);
    EXPECT_EQ(create(other, "STEEL RAIN"), 5);
}

TEST_F(LegionAnswersTest, TheJobTableDecidesWhoMayMoveOrPutOutWhom) {
    const std::int64_t id = legionWithTwo();
    ASSERT_NE(id, 0);
    EXPECT_EQ(out(other, me.id), 4);                // a member putting out the leader
    EXPECT_EQ(jobChange(other, other.id, 100), 4);  // a member raising itself
    EXPECT_EQ(jobChange(me, other.id, 7), 2);       // no such job
    EXPECT_EQ(jobChange(me, 123, 5), 2);            // no such member
    EXPECT_EQ(jobChange(me, other.id, 100), 4);     // a member is not handed the lead
    EXPECT_EQ(out(me, me.id), 4);                   // the leader while others remain
    // The refused requests above must have changed nothing: the stored job is still the plain
    // member's 0.
    EXPECT_EQ(stack->states().get(other.id)->ulegion()->job(), 0);

    EXPECT_EQ(jobChange(me, other.id, 5), 1);
    const auto pushed = await<LegionMemberBroadcast>(me, C::MSG_LEGION_MEMBER_BROADCAST);
    ASSERT_TRUE(pushed && pushed->member());
    EXPECT_EQ(pushed->member()->id(), other.id);
    EXPECT_EQ(pushed->member()->job(), 5);
    // This is the event left over from legionWithTwo(); it has to be taken before the job change's
    // own event can be read.
    const auto told = await<LegionEventBroadcast>(me, C::MSG_LEGION_EVENT_BROADCAST);
    ASSERT_TRUE(told && told->event());
    EXPECT_EQ(told->event()->etype(), std::optional<std::string>("join"));
    const auto raised = await<LegionEventBroadcast>(me, C::MSG_LEGION_EVENT_BROADCAST);
    ASSERT_TRUE(raised && raised->event());
    EXPECT_EQ(raised->event()->etype(), std::optional<std::string>("jobchangeup"));
    // The parameters are, in order, the raised member's nickname, the nickname of the one who
    // raised it, and the new job as text.
    EXPECT_EQ(raised->event()->cparam(),
              (std::vector<std::string>{stack->states().get(other.id)->user()->nickname().value_or(""),
                                        stack->states().get(me.id)->user()->nickname().value_or(""), "5"}));

    // The elite member leaves; the leader, alone again, may leave too, and the legion closes.
    EXPECT_EQ(out(other, other.id), 1);
    // The push of the join was already taken in legionWithTwo(), so this one tells of the leaving,
    // shown by legion id 0.
    const auto left = membership(other);
    ASSERT_TRUE(left && left->ulegion());
    EXPECT_EQ(left->ulegion()->legionid(), 0);
    // The same request was answered with 4 while the other member remained.
    EXPECT_EQ(out(me, me.id), 1);
    LegionInfoRequest info;
    info.set_params(std::make_shared<LegionInfoRequest::Params>());
    info.params()->set_id(id);
    // The closed legion's id now answers like an id that never existed.
    EXPECT_EQ(codeOf<LegionInfoResponse>(me, C::MSG_LEGION_INFO, info), 2);
}

TEST_F(LegionAnswersTest, LookupsChatAndDonationsAnswerFromTheRecords) {
    LegionInfoRequest info;
    info.set_params(std::make_shared<LegionInfoRequest::Params>());
    info.params()->set_id(7001);
    const auto seed = ask<LegionInfoResponse>(me, C::MSG_LEGION_INFO, info);
    ASSERT_TRUE(seed && seed->data() && seed->data()->legion());
    EXPECT_EQ(seed->data()->legion()->member().size(), 2u);
    EXPECT_FALSE(seed->data()->legion()->event().empty());
    EXPECT_FALSE(seed->data()->legion()->battle().empty());
    info.params()->set_id(0);
    EXPECT_EQ(codeOf<LegionInfoResponse>(me, C::MSG_LEGION_INFO, info), 2);

    LegionSearchRequest search;
    search.set_params(std::make_shared<LegionSearchRequest::Params>());
    search.params()->set_name("dawn");
    search.params()->set_page(1);
    const auto found = ask<LegionSearchResponse>(me, C::MSG_LEGION_SEARCH, search);
    ASSERT_TRUE(found && found->data());
    ASSERT_EQ(found->data()->legion().size(), 1u);
    EXPECT_EQ(found->data()->legion()[0]->id(), 7002);
    // A search result gives only the number of members, while the info reply above carries the
    // member list itself.
    EXPECT_TRUE(found->data()->legion()[0]->member().empty());
    EXPECT_EQ(found->data()->legion()[0]->membernum(), 1);

    legionWithTwo();
    LegionChatRequest chat;
    chat.set_params(std::make_shared<LegionChatRequest::Params>());
    chat.params()->set_chat("hello");
    EXPECT_EQ(codeOf<LegionChatResponse>(other, C::MSG_LEGION_CHAT, chat), 1);
    std::shared_ptr<LegionEventBroadcast> line;
    // Skips events queued earlier, such as the join. A null from await() also ends the loop, so a
    // chat line that never comes fails the assertion below instead of looping forever.
    while ((line = await<LegionEventBroadcast>(me, C::MSG_LEGION_EVENT_BROADCAST)) && line->event() &&
           line->event()->etype() != std::optional<std::string>("chat")) {
    }
    ASSERT_TRUE(line && line->event());
    ASSERT_EQ(line->event()->cparam().size(), 5u);
    EXPECT_EQ(line->event()->cparam()[1], "0");
    EXPECT_EQ(line->event()->cparam()[3], "hello");

    LegionDonateRequest donate;
    donate.set_params(std::make_shared<LegionDonateRequest::Params>());
    // 150 is refused though 300 is accepted below, so being positive is not enough.
    for (const int amount : {0, -100, 150}) {
        donate.params()->set_donate(amount);
        EXPECT_EQ(codeOf<LegionDonateResponse>(me, C::MSG_LEGION_DONATE, donate), 2) << amount;
    }
    // Taken after the creation fee, so only the donation lies between the two balances.
    const std::int64_t dollars = stack->states().get(me.id)->user()->dollar();
    donate.params()->set_donate(300);
    const auto paid = ask<LegionDonateResponse>(me, C::MSG_LEGION_DONATE, donate);
    ASSERT_TRUE(paid && paid->responseBase() && paid->responseBase()->change());
    // Here the payer's change set comes in the reply itself, not in a separate push as with
    // creation.
    EXPECT_EQ(paid->responseBase()->change()->user()->dollar(), dollars - 300);
    const auto data = await<LegionDataBroadcast>(other, C::MSG_LEGION_DATA_BROADCAST);
    ASSERT_TRUE(data && data->legion());
    // The legion is new, so its money is exactly this one donation.
    EXPECT_EQ(data->legion()->money(), 300);
}

}  // namespace
}  // namespace devserver
