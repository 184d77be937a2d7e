/*
 * Checks the legion service in both directions. Replies and pushes are played in through the
 * network layer, and the shown legion, the stored own legion, the lists and the raised events are
 * compared; player actions are called directly and the requests they send are decoded. The user's
 * legion record, arriving at login or in a change set, decides membership and triggers the query
 * whose reply fills the shown legion. Rights and text rules are tested first as plain functions
 * without a login, then through the service, where a refusal shows a text and sends nothing.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "InventoryFixture.h"
#include "data/Localization.h"
#include "engine/PlayerPrefs.h"
#include "net/NetResponseBase.h"
#include "protocol/CodecTestSupport.h"
#include "protocol/codec/change_sets.h"
#include "protocol/legion/legion_broadcasts.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"
#include "services/social/LegionCaster.h"
#include "services/social/LegionRights.h"

namespace game {
namespace {

using C = protocol::Commands;
using protocol::Legion;
using protocol::LegionMember;

// The player's own user id. Using it in the login snapshot, the legion record and the member lists
// is what ties the player to a member entry.
constexpr std::int64_t kOwn = 100001;

std::shared_ptr<protocol::Ulegion> ulegion(std::int64_t legionid, std::int32_t job) {
    auto u = std::make_shared<protocol::Ulegion>();
    u->set_id(kOwn);
    u->set_legionid(legionid);
    u->set_job(job);
    return u;
}

std::shared_ptr<LegionMember> member(std::int64_t id, std::int32_t job, const std::string& nickname = "m") {
    auto m = std::make_shared<LegionMember>();
    m->set_id(id);
    m->set_nickname(nickname);
    m->set_job(job);
    return m;
}

std::shared_ptr<protocol::LegionEvent> event(const std::string& id, const std::string& etype,
                                             std::int32_t ctime) {
    auto e = std::make_shared<protocol::LegionEvent>();
    e->set_id(id);
    e->set_guid(1);
    e->set_etype(etype);
    e->set_ctime(ctime);
    return e;
}

// The name and score are fixed by rule, so tests can expect "L9" for legion 9 and a starting score
// of 100.
std::shared_ptr<Legion> legion(std::int64_t id, std::vector<std::shared_ptr<LegionMember>> members = {}) {
    auto l = std::make_shared<Legion>();
    l->set_id(id);
    l->set_name("L" + std::to_string(id));
    l->set_score(100);
    l->member() = std::move(members);
    return l;
}

// A logged-in player with the real module services over the sample data, entered with a legion record.
class LegionTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        Services::current().provide<PlayerModulesFactory>(std::make_shared<ModuleServicesFactory>());
        ModuleServices::bindHandlers(*net);
        DataAccessor::instance().loadDataText(readSampleData());
        // Preferences are global and would otherwise carry the notice mark of one test into the
        // next.
        engine::PlayerPrefs::DeleteAll();
    }
    // Plays the login step by step so that the snapshot can carry the legion record from the
    // start. Setup does not log in, so each test using this fixture must call this before touching
    // the service.
    void logIn(std::shared_ptr<protocol::Ulegion> record) {
        auto snap = snapshot(kOwn, "guest");
        snap->set_ulegion(std::move(record));
        login().lghQuickLogin();
        loginReply(1, 1);
        enterGameReply(1, snap);
    }
    LegionCaster& legions() { return ModuleServices::current()->legionHandle; }
    // The requests sent under the command, decoded.
    template <class Request>
    std::vector<std::shared_ptr<Request>> sent(C cmd) const {
        // Keeps the order of sending, so back() is the latest request. Nothing clears the sent
        // list here, so counts add up over a whole test.
        std::vector<std::shared_ptr<Request>> out;
        for (const auto& [sentCmd, body] : bytes.sent)
            if (sentCmd == static_cast<int>(cmd))
                out.push_back(protocol::ProtocolSerializerTable::DeserializeData<Request>(body));
        return out;
    }
    // The undecoded bodies, for comparing the exact bytes on the wire.
    std::vector<std::string> sentBodies(C cmd) const {
        std::vector<std::string> out;
        for (const auto& [sentCmd, body] : bytes.sent)
            if (sentCmd == static_cast<int>(cmd)) out.push_back(body);
        return out;
    }
    template <class Response>
    void replyWith(C cmd, int code, std::function<void(Response&)> fill = {}) {
        Response response;
        response.set_responseBase(base(cmd, code));
        // Runs after the response base is set, so a filler can also attach a change set to that
        // base.
        if (fill) fill(response);
        receive(2, cmd, response);
    }
    // Makes the given legion the shown one by answering an info query. The reply does not say
    // whose legion it is; that follows from the record held by the player.
    void showOwn(std::shared_ptr<Legion> l) {
        replyWith<protocol::LegionInfoResponse>(C::MSG_LEGION_INFO, 1, [&](auto& r) {
            r.set_data(std::make_shared<protocol::LegionInfoResponse::Data>());
            r.data()->set_legion(std::move(l));
        });
    }
    // Applies the record directly, without a reply around it, as if some answer had brought this
    // change.
    void changeSet(std::shared_ptr<protocol::Ulegion> record) {
        protocol::ChangeData change;
        change.set_ulegion(std::move(record));
        NetResponseBase::nrbResponseBaseChange(&change);
    }
};

TEST_F(LegionTest, TheLegionRecordDecidesMembershipAndWhatIsAskedFor) {
    // Outside a legion at login nothing is asked for.
    logIn(ulegion(0, 0));
    EXPECT_TRUE(sent<protocol::LegionInfoRequest>(C::MSG_LEGION_INFO).empty());
    EXPECT_FALSE(LegionCaster::HadHostLegionId());

    // A new legion takes its id and job and is asked for.
    changeSet(ulegion(7, 100));
    auto asked = sent<protocol::LegionInfoRequest>(C::MSG_LEGION_INFO);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->params()->id(), 7);
    EXPECT_EQ(legions().hostlegionJob, 100);
    showOwn(legion(7, {member(kOwn, 100)}));
    ASSERT_TRUE(legions().GetCurLegin());

    // The same legion with another job keeps the held job and asks again.
    changeSet(ulegion(7, 10));
    EXPECT_EQ(legions().hostlegionJob, 100);
    asked = sent<protocol::LegionInfoRequest>(C::MSG_LEGION_INFO);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1]->params()->id(), 7);

    // Leaving resets everything, writes the notice mark from the empty list and asks for nothing.
    legions().UpdateCurComLegionList("com", Records<Legion>{legion(8)}, 1, 1, 0, 0);
    // The planted 99 tells a mark that was written as 0 from one left alone, and the default of -1
    // below tells it from a missing one.
    engine::PlayerPrefs::SetInt("LegionNotice", 99);
    changeSet(ulegion(0, 0));
    EXPECT_FALSE(LegionCaster::HadHostLegionId());
    EXPECT_FALSE(legions().GetCurLegin());
    EXPECT_TRUE(legions().comlegionList.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LegionNotice", -1), 0);
    EXPECT_EQ(sent<protocol::LegionInfoRequest>(C::MSG_LEGION_INFO).size(), 2u);
}

TEST_F(LegionTest, SearchTextsAreSentAsAnIdOrANameOrNotAtAll) {
    logIn(ulegion(0, 0));
    legions().sevLegionSearchRequest("123", 1);
    const auto bodies = sentBodies(C::MSG_LEGION_SEARCH);
    ASSERT_EQ(bodies.size(), 1u);
    const auto request =
        protocol::ProtocolSerializerTable::DeserializeData<protocol::LegionSearchRequest>(bodies[0]);
    const int seq = request->requestBase()->seq();
    // The expected bytes below give the header a fixed length of 5, which holds only while the
    // sequence number fits in one byte, that is below 128.
    ASSERT_LT(seq, 128);
    char seqHex[3];
    std::snprintf(seqHex, sizeof seqHex, "%02X", seq);
    // After the header come the parameters: 08 7B is the id 123 in field 1, and 18 01 is page 1 in
    // field 3. The name, field 2, is absent.
    EXPECT_EQ(codec_test::toHex(bodies[0]),
              std::string("0A 05 08 80 2F 10 ") + seqHex + " 12 04 08 7B 18 01");

    struct Case {
        const char* text;
        std::optional<std::int64_t> id;
        std::optional<std::string> name;
    };
    // Blanks around a number are trimmed, so " 42 " becomes the id 42. The value 2147483648 is one
    // above the largest 32-bit signed integer and therefore goes out as a name, like the text
    // "ab1".
    for (const Case& c : {Case{" 42 ", 42, std::nullopt}, Case{"2147483648", std::nullopt, "2147483648"},
                          Case{"ab1", std::nullopt, "ab1"}}) {
        legions().sevLegionSearchRequest(c.text, 2);
        const auto last = sent<protocol::LegionSearchRequest>(C::MSG_LEGION_SEARCH).back()->params();
        // Turning the specified flags into optionals checks both fields in each case, so a request
        // carrying an id and a name at once would fail.
        EXPECT_EQ(last->idSpecified() ? std::optional<std::int64_t>(last->id()) : std::nullopt, c.id)
            << c.text;
        EXPECT_EQ(last->nameSpecified() ? std::optional<std::string>(last->name()) : std::nullopt, c.name)
            << c.text;
        EXPECT_EQ(last->page(), 2);
    }
    for (const char* nothing : {"", "  "}) legions().sevLegionSearchRequest(nothing, 1);
    // One search for "123" plus the three cases make 4; the empty and the blank text add none.
    EXPECT_EQ(sentBodies(C::MSG_LEGION_SEARCH).size(), 4u);
}

// A refused examination still says "examined" (the application is gone either way); refused job
// changes, chat lines, donations and rankings show nothing.
TEST_F(LegionTest, FailedRepliesShowTheirOwnFailureActions) {
    logIn(ulegion(0, 0));
    // Failure texts are defined here, so the silence checked below cannot come from a text that is
    // merely absent.
    Localization::Set("en", Localization::Dictionary{{"ui_legion_had_exam", "examined"},
                                                     {"function_6009_4", "e6009"},
                                                     {"function_6018_4", "e6018"},
                                                     {"function_6029_4", "e6029"},
                                                     {"function_6034_3", "e6034"},
                                                     {"function_6027_2", "e6027"}});
    EventLog<std::string> pops(GameEvents::EVT_UI_MESSAGE_POP);
    replyWith<protocol::LegionMemberJobChangeResponse>(C::MSG_LEGION_MEMBER_JOB_CHANGE, 4);
    replyWith<protocol::LegionChatResponse>(C::MSG_LEGION_CHAT, 4);
    replyWith<protocol::LegionDonateResponse>(C::MSG_LEGION_DONATE, 3);
    replyWith<protocol::LegionRankResponse>(C::MSG_LEGION_RANK, 2);
    EXPECT_TRUE(informs().empty());
    EXPECT_TRUE(pops.seen.empty());
    for (const int code : {4, 1}) {
        replyWith<protocol::LegionJoinExamineResponse>(C::MSG_LEGION_JOIN_EXAMINE, code);
        ASSERT_FALSE(pops.seen.empty()) << code;
        EXPECT_EQ(std::get<0>(pops.seen.back()), "examined") << code;
    }
    // One message for each of the two examination replies, and none from the four refusals before
    // them.
    EXPECT_EQ(pops.seen.size(), 2u);
    EXPECT_TRUE(informs().empty());
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(LegionTest, SuccessfulRepliesRecordTheApplicationApplyTheUserAndLeaveTheClockToTheOthers) {
    logIn(ulegion(0, 0));
    EventLog<> sent(GameEvents::EVT_LEGIN_JOIN_LEGION_REQ_SENDED);
    // The first accepted application of a legion keeps its creation mark.
    legions().joinLegionCurTime = 11;
    legions().sevLegionJoinRequest(8);
    replyWith<protocol::LegionJoinResponse>(C::MSG_LEGION_JOIN, 1);
    // A second application with another value must not replace the first, so the mark for legion 8
    // stays 11.
    legions().joinLegionCurTime = 22;
    legions().sevLegionJoinRequest(8);
    // This reply also carries the legion, which becomes the shown one at once, without a further
    // info query.
    replyWith<protocol::LegionJoinResponse>(C::MSG_LEGION_JOIN, 1, [](auto& r) {
        r.set_data(std::make_shared<protocol::LegionJoinResponse::Data>());
        r.data()->set_legion(legion(8, {member(kOwn, 0)}));
    });
    EXPECT_EQ(legions().joinState.at(8), 11);
    EXPECT_EQ(sent.seen.size(), 2u);
    ASSERT_TRUE(legions().GetCurLegin());
    EXPECT_EQ(legions().GetCurLegin()->id(), 8);

    // A donation applies the paid user record.
    auto change = std::make_shared<protocol::ChangeData>();
    auto paid = user(kOwn, "guest");
    // The balance is read back through the currency service, which shows that the user record in
    // the change set reaches it.
    paid->set_dollar(4321);
    change->set_user(paid);
    replyWith<protocol::LegionDonateResponse>(C::MSG_LEGION_DONATE, 1,
                                              [&](auto& r) { r.responseBase()->set_change(change); });
    EXPECT_EQ(ModuleServices::current()->eccHandle.eccGetValue("dollar"), 4321);

    // The notice reply does not move the server clock; the others do.
    Player::current()->severTime = 5;
    replyWith<protocol::LegionSignChangeResponse>(C::MSG_LEGION_SIGN_CHANGE, 1);
    EXPECT_EQ(Player::current()->severTime, 5);
    replyWith<protocol::LegionChatResponse>(C::MSG_LEGION_CHAT, 1);
    EXPECT_NE(Player::current()->severTime, 5);
}

TEST_F(LegionTest, PushesReachTheOwnLegionAlsoWhileAnotherIsShown) {
    logIn(ulegion(7, 100));
    showOwn(legion(7, {member(kOwn, 100), member(2, 0)}));
    EventLog<> listChanges(GameEvents::EVT_CURLEGION_MEMBER_LIST_UPDATE);

    // A look at legion 9: the own legion's pushes go to its stored record, not to the one shown.
    legions().sevLegionInfoRequest(9, true);
    replyWith<protocol::LegionInfoResponse>(C::MSG_LEGION_INFO, 1, [](auto& r) {
        r.set_data(std::make_shared<protocol::LegionInfoResponse::Data>());
        r.data()->set_legion(legion(9, {member(50, 100)}));
    });
    ASSERT_EQ(legions().GetCurLegionId(), 9);
    protocol::LegionMemberBroadcast joined;
    joined.set_member(member(3, 0, "newcomer"));
    receive(2, C::MSG_LEGION_MEMBER_BROADCAST, joined);
    // Only the id and the job are set, so the push is a partial record to be merged into the
    // existing member.
    auto raised = std::make_shared<LegionMember>();
    raised->set_id(kOwn);
    raised->set_job(10);
    protocol::LegionMemberBroadcast own;
    own.set_member(raised);
    receive(2, C::MSG_LEGION_MEMBER_BROADCAST, own);
    protocol::LegionDataBroadcast renamed;
    auto partial = std::make_shared<Legion>();
    partial->set_id(7);
    partial->set_name("Seven");
    renamed.set_legion(partial);
    receive(2, C::MSG_LEGION_DATA_BROADCAST, renamed);
    // Legion 9 still has its one member and its name, so none of the three pushes leaked into the
    // view.
    EXPECT_EQ(legions().GetLegionMemberList().size(), 1u);
    EXPECT_EQ(legions().GetCurLegin()->name(), "L9");
    // The player's own job changes at once, even though the own legion is not on screen.
    EXPECT_EQ(legions().hostlegionJob, 10);
    // The list on screen did not change, so nothing told it to refresh.
    EXPECT_TRUE(listChanges.seen.empty());

    // A data push naming another legion is dropped.
    partial = std::make_shared<Legion>();
    // Legion 9 is the one on screen, so this shows that a push is matched against the own legion
    // and not against the view.
    partial->set_id(9);
    partial->set_name("Nine");
    renamed.set_legion(partial);
    receive(2, C::MSG_LEGION_DATA_BROADCAST, renamed);
    EXPECT_EQ(legions().GetCurLegin()->name(), "L9");

    // Back at the own legion: what the pushes brought is there.
    legions().RecoveryLegion(true);
    ASSERT_EQ(legions().GetCurLegionId(), 7);
    EXPECT_EQ(legions().GetCurLegin()->name(), "Seven");
    const auto& members = legions().GetLegionMemberList();
    // Members 100001 and 2 from the first reply, with the newcomer appended at the end.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[2]->nickname(), "newcomer");
    EXPECT_EQ(legions().GetSelfLegionMemberData()->job(), 10);

    // Shown again, a push is merged into the list on screen and tells it.
    receive(2, C::MSG_LEGION_MEMBER_BROADCAST, joined);
    protocol::LegionMemberRemoveBroadcast gone;
    gone.set_guid(2);
    receive(2, C::MSG_LEGION_MEMBER_REMOVE_BROADCAST, gone);
    // Member 3 is already listed, so the repeated push adds no entry, and removing member 2 leaves
    // 3 - 1 = 2.
    EXPECT_EQ(legions().GetLegionMemberList().size(), 2u);
    // The two pushes together raise a single list event.
    EXPECT_EQ(listChanges.seen.size(), 1u);
}

TEST_F(LegionTest, APartialRecordTellsByGroupAndNeverLowersTheScore) {
    logIn(ulegion(7, 100));
    showOwn(legion(7));
    EventLog<> names(GameEvents::EVT_LEGIN_LEGIN_NAME_UPDATE);
    EventLog<> looks(GameEvents::EVT_CURLEGION_UPDATE);
    EventLog<> activity(GameEvents::EVT_LEGIN_DONATE_UPDATE);
    auto lower = std::make_shared<Legion>();
    lower->set_id(7);
    // A score of 50 against the held 100 is ignored, and with no other field set no event is
    // raised either.
    lower->set_score(50);
    legions().UpdateCurLegion(lower, true);
    EXPECT_EQ(legions().GetCurLegin()->score(), 100);
    EXPECT_TRUE(names.seen.empty() && looks.seen.empty() && activity.seen.empty());

    auto named = std::make_shared<Legion>();
    named->set_id(7);
    named->set_name("N");
    named->set_sign("S");
    named->set_photo("0");
    // Three fields change but two events are raised, once each, because fields are grouped and not
    // reported one by one.
    legions().UpdateCurLegion(named, true);
    EXPECT_EQ(names.seen.size(), 1u);
    EXPECT_EQ(looks.seen.size(), 1u);
    EXPECT_TRUE(activity.seen.empty());
    // The incoming photo "0" is stored as "1".
    EXPECT_EQ(legions().GetCurLegin()->photo(), "1");
}

TEST_F(LegionTest, ListPagesLeaveOutTheOwnLegionAndAnEmptySearchFilesNoList) {
    logIn(ulegion(7, 100));
    EventLog<std::string> pops(GameEvents::EVT_UI_MESSAGE_POP);
    replyWith<protocol::LegionSuggestResponse>(C::MSG_LEGION_SUGGEST, 1, [](auto& r) {
        r.set_data(std::make_shared<protocol::LegionSuggestResponse::Data>());
        // The own legion 7 sits in the middle, so leaving it out must close the gap: the page
        // holds 8 and 9.
        r.data()->legion() = {legion(8), legion(7), legion(9)};
    });
    auto page = legions().GetComLegionList(1);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->size(), 2u);
    EXPECT_EQ((*page)[1]->id(), 9);
    // A page past the end is an empty list, whereas the empty search below leaves no list at all.
    EXPECT_TRUE(legions().GetComLegionList(2)->empty());

    replyWith<protocol::LegionSearchResponse>(C::MSG_LEGION_SEARCH, 1);
    // The list type switches to "search" even though nothing was found, and the page total still
    // reads 1.
    EXPECT_EQ(LegionCaster::legRanktype, "search");
    EXPECT_FALSE(legions().GetComLegionList(1));
    EXPECT_EQ(legions().GetComLegionTotalpage(), 1);
    ASSERT_EQ(pops.seen.size(), 1u);
    EXPECT_EQ(std::get<0>(pops.seen[0]), Localization::Get("ui_legion_search_null"));
}

TEST_F(LegionTest, AnInfoReplyWithoutItsLegionShowsNothing) {
    logIn(ulegion(7, 100));
    // Raised by hand to see which replies clear it: a successful one does, even without a legion
    // in it.
    legions().isReq = true;
    replyWith<protocol::LegionInfoResponse>(C::MSG_LEGION_INFO, 1);
    EXPECT_FALSE(legions().isReq);
    EXPECT_FALSE(legions().GetCurLegin());
    // A failed query leaves the flag set.
    legions().isReq = true;
    replyWith<protocol::LegionInfoResponse>(C::MSG_LEGION_INFO, 2);
    EXPECT_TRUE(legions().isReq);
}

TEST_F(LegionTest, ChatLookupsReadTheEventsByTime) {
    logIn(ulegion(7, 100));
    auto shown = legion(7);
    // The events are deliberately out of time order, and only "a" is a chat line.
    shown->event() = {event("b", "join", 20), event("a", "chat", 10)};
    showOwn(shown);
    // With a single chat line the lookup for the second latest falls back to that line; the later
    // "join" event is not counted.
    EXPECT_EQ(legions().GetLastSecondLegionChatEvent()->id(), std::optional<std::string>("a"));
    protocol::LegionEventBroadcast pushed;
    pushed.set_event(event("c", "chat", 30));
    receive(2, C::MSG_LEGION_EVENT_BROADCAST, pushed);
    // Pushed after "c" but with an earlier time, 25 against 30. Going by arrival would make "d"
    // the latest; going by time makes it the second.
    pushed.set_event(event("d", "chat", 25));
    receive(2, C::MSG_LEGION_EVENT_BROADCAST, pushed);
    EXPECT_EQ(legions().GetLastLegionChatEvent()->id(), std::optional<std::string>("c"));
    EXPECT_EQ(legions().GetLastSecondLegionChatEvent()->id(), std::optional<std::string>("d"));
    EXPECT_TRUE(legions().isLegionNotice());
}

TEST(LegionRights, TheMemberListOffersTheMovesOfTheJobTable) {
    using Moves = std::vector<std::int32_t>;
    struct Case {
        std::int32_t viewer, member;
        bool secretaryFree;
        Moves moves;
        bool expel;
    };
    // Each row gives the viewer's job, the member's job, whether the secretary's place is free,
    // the offered moves in display order and the right to expel. Job 100 is the leader, 10 the
    // vice-leader and 8 the secretary. When the secretary's place is taken, the leader's moves
    // skip it: from 5 the step up becomes 10 instead of 8, and from 10 the step down becomes 5.
    // The vice-leader can offer neither 10 nor 100, and only members with job 0 can be expelled.
    const Case cases[] = {
        {100, 0, true, {5}, true},      {100, 5, true, {8, 0}, false},    {100, 5, false, {10, 0}, false},
        {100, 8, true, {10, 5}, false}, {100, 10, true, {100, 8}, false}, {100, 10, false, {100, 5}, false},
        {10, 0, true, {5}, true},       {10, 5, true, {8, 0}, false},     {10, 5, false, {0}, false},
        {10, 8, true, {5}, false},      {10, 10, true, {}, false},        {10, 100, true, {}, false},
        {8, 0, true, {}, false},        {5, 0, true, {}, false},          {0, 0, true, {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegionRights::jobMoves(c.viewer, c.member, c.secretaryFree), c.moves)
            << c.viewer << " on " << c.member;
        EXPECT_EQ(LegionRights::mayExpel(c.viewer, c.member), c.expel) << c.viewer << " on " << c.member;
    }
    // The pairs sit on either side of each limit: settings need 100 where 10 is not enough, and
    // applications need 8 where 5 is not enough.
    EXPECT_TRUE(LegionRights::mayEditSettings(100));
    EXPECT_FALSE(LegionRights::mayEditSettings(10));
    EXPECT_TRUE(LegionRights::seesApplications(8));
    EXPECT_FALSE(LegionRights::seesApplications(5));
}

TEST(LegionRights, TextsAndDonationUnits) {
    const char* empty = "empty";
    // The limit is 12 units of weight, not bytes or characters. Twelve Latin letters or digits
    // pass and thirteen do not. Six of the wide characters weigh 12 and pass although they take 18
    // bytes, while seven weigh 14 and fail. A single opening or closing tag already counts as
    // markup, but loose angle brackets, as in "<3", do not.
    const std::pair<std::string, LegionRights::Refusal> cases[] = {
        {"", "empty"},
        {"Steel Rain", std::nullopt},
        {"123456789012", std::nullopt},
        {"1234567890123", LegionRights::kOverLimit},
        {"\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2",
         std::nullopt},  // six that weigh two each
        {"\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2\xE9\x92\xA2",
         LegionRights::kOverLimit},
        {"<color=red>Red</color>", LegionRights::kMarkup},
        {"a</b>", LegionRights::kMarkup},
        {"<b>", LegionRights::kMarkup},
        {"1 < 2 > 0", std::nullopt},
        {"<3", std::nullopt},
    };
    for (const auto& [text, refusal] : cases)
        EXPECT_EQ(LegionRights::checkText(text, 12, empty), refusal) << text;
    // Without a key for the empty case, an empty text is accepted.
    EXPECT_EQ(LegionRights::checkText("", 12, nullptr), std::nullopt);

    // The arguments are the units, the balance and the price of one unit. Zero units are refused,
    // 10 x 100 = 1000 uses up the balance exactly and passes, and 11 x 100 = 1100 exceeds it.
    EXPECT_EQ(LegionRights::checkDonateUnits(0, 1000, 100), "ui_legion_donate_notice1");
    EXPECT_EQ(LegionRights::checkDonateUnits(10, 1000, 100), std::nullopt);
    EXPECT_EQ(LegionRights::checkDonateUnits(11, 1000, 100), "ui_legion_donate_notice2");
}

TEST_F(LegionTest, TheClientsChecksRefuseWithTheirTextAndSendNothing) {
    logIn(ulegion(7, 0));
    ModuleServices::current()->eccHandle.eccUpdate("dollar", 1000, false, 0);
    auto own = legion(7, {member(kOwn, 0), member(2, 100)});
    own->set_lv(1);
    showOwn(own);
    EventLog<std::string> pops(GameEvents::EVT_UI_MESSAGE_POP);
    // Expects a false result and the given text as the latest message, then clears the log so that
    // the next call cannot pass on an old message.
    const auto refused = [&](bool sentIt, const char* key) {
        EXPECT_FALSE(sentIt) << key;
        ASSERT_FALSE(pops.seen.empty()) << key;
        EXPECT_EQ(std::get<0>(pops.seen.back()), Localization::Get(std::string_view(key)));
        pops.seen.clear();
    };
    // A member may neither rename, nor change the notice, nor move or expel anyone.
    refused(legions().legionRename("Mine now"), LegionRights::kNoRight);
    refused(legions().legionChangeSign("Mine now"), LegionRights::kNoRight);
    refused(legions().legionChangeJob(2, 0), LegionRights::kNoRight);
    refused(legions().legionExpel(2), LegionRights::kNoRight);
    EXPECT_TRUE(sent<protocol::LegionBaseChangeRequest>(C::MSG_LEGION_BASE_CHANGE).empty());
    EXPECT_TRUE(sent<protocol::LegionSignChangeRequest>(C::MSG_LEGION_SIGN_CHANGE).empty());
    // Checked before the leave below, because that sends this same command.
    EXPECT_TRUE(sent<protocol::LegionOutRequest>(C::MSG_LEGION_OUT).empty());
    EXPECT_TRUE(legions().legionLeave());  // a member may leave

    // As the leader of a level 1 legion (one secretary, one vice-leader at most).
    changeSet(ulegion(8, 100));
    // Members 4 and 5 already fill the only secretary and vice-leader places, so moving 3 to job 8
    // and 4 to job 10 must both fail on the maximum.
    auto led = legion(8, {member(kOwn, 100), member(2, 0), member(3, 5), member(4, 8), member(5, 10)});
    led->set_lv(1);
    led->set_sign("Old");
    showOwn(led);
    refused(legions().legionLeave(), "ui_legion_host_notout");
    refused(legions().legionChangeJob(3, 8), "ui_legion_secretary_max");
    refused(legions().legionChangeJob(4, 10), "ui_legion_secondhost_max");
    // Even the leader may not expel the secretary directly, since only job 0 can be expelled.
    refused(legions().legionExpel(4), LegionRights::kNoRight);
    refused(legions().legionRename(""), LegionRights::kNameEmpty);
    refused(legions().legionRename("A name far too long"), LegionRights::kOverLimit);
    refused(legions().legionRename("<color=red>L8</color>"), LegionRights::kMarkup);
    refused(legions().legionChangeSign("<b>Old</b>"), LegionRights::kMarkup);
    refused(legions().legionChat(std::string(81, 'x')), LegionRights::kOverLimit);
    refused(legions().legionDonate(0), "ui_legion_donate_notice1");
    refused(legions().legionDonate(11), "ui_legion_donate_notice2");
    EXPECT_FALSE(legions().legionRename("L8"));  // the same name: nothing to send, nothing shown
    // An empty chat line returns false without a message, so it cannot go through the helper
    // above.
    EXPECT_FALSE(legions().legionChat(""));
    EXPECT_TRUE(pops.seen.empty());
    EXPECT_TRUE(sent<protocol::LegionBaseChangeRequest>(C::MSG_LEGION_BASE_CHANGE).empty());
    EXPECT_TRUE(sent<protocol::LegionMemberJobChangeRequest>(C::MSG_LEGION_MEMBER_JOB_CHANGE).empty());
    EXPECT_EQ(sent<protocol::LegionOutRequest>(C::MSG_LEGION_OUT).size(), 1u);  // the member's leave
    EXPECT_TRUE(sent<protocol::LegionDonateRequest>(C::MSG_LEGION_DONATE).empty());
    EXPECT_TRUE(sent<protocol::LegionChatRequest>(C::MSG_LEGION_CHAT).empty());

    // What passes goes out as it is.
    EXPECT_TRUE(legions().legionRename("Iron"));
    const auto renamed = sent<protocol::LegionBaseChangeRequest>(C::MSG_LEGION_BASE_CHANGE);
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0]->params()->name(), "Iron");
    // Renaming leaves the notice unspecified, so the request does not carry it along.
    EXPECT_FALSE(renamed[0]->params()->signSpecified());
    // Handing over the leadership is a permitted move from job 10, as the table of moves lists 100
    // for it.
    EXPECT_TRUE(legions().legionChangeJob(5, 100));
    EXPECT_TRUE(legions().legionExpel(2));
    EXPECT_TRUE(legions().legionDonate(10));
    // The request carries the amount and not the units: 10 units of 100 each.
    EXPECT_EQ(sent<protocol::LegionDonateRequest>(C::MSG_LEGION_DONATE).at(0)->params()->donate(), 1000);
    EXPECT_TRUE(legions().legionChat("hello"));
}

TEST_F(LegionTest, JoiningAsksForTheLevelTheRankAnOpenLegionAndAPlace) {
    logIn(ulegion(0, 0));
    EventLog<std::string> pops(GameEvents::EVT_UI_MESSAGE_POP);
    Legion target;
    target.set_id(9);
    target.set_lv(1);
    target.set_jointype(1);
    target.set_ctime(77);
    // One level below the required 12, while the target poses no other obstacle. The following
    // steps then lift one obstacle and set up the next.
    Player::current()->user->set_lv(11);
    Localization::Set("en", Localization::Dictionary{{"ui_legion_create_limit", "Reach level {0} first."}});
    EXPECT_FALSE(legions().legionJoin(target));
    Localization::Set("", Localization::Dictionary{});
    ASSERT_EQ(pops.seen.size(), 1u);
    EXPECT_EQ(std::get<0>(pops.seen[0]), "Reach level 12 first.");
    Player::current()->user->set_lv(12);
    target.set_jointype(0);
    EXPECT_FALSE(legions().legionJoin(target));
    EXPECT_EQ(std::get<0>(pops.seen.back()),
              Localization::Get(std::string_view("ui_legion_not_anyone_join")));
    target.set_jointype(2);
    target.set_membernum(15);  // the level's cap
    EXPECT_FALSE(legions().legionJoin(target));
    EXPECT_EQ(std::get<0>(pops.seen.back()), Localization::Get(std::string_view("ui_legion_member_hadmax")));
    EXPECT_TRUE(sent<protocol::LegionJoinRequest>(C::MSG_LEGION_JOIN).empty());
    // One place below the cap of 15 is enough to join.
    target.set_membernum(14);
    EXPECT_TRUE(legions().legionJoin(target));
    // A join that goes out copies the target's creation time, the value later filed when the
    // application is accepted.
    EXPECT_EQ(legions().joinLegionCurTime, 77);
    EXPECT_EQ(sent<protocol::LegionJoinRequest>(C::MSG_LEGION_JOIN).at(0)->params()->id(), 9);
}

}  // namespace
}  // namespace game
