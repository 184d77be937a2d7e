/*
 * Drives the current player's team and room state from both ends and checks what comes out. Tests
 * call the sev... methods to send requests, hand back server answers and broadcasts with inject,
 * then compare the messages the peer received, the events raised through Messenger and the state
 * left behind. Because much of this state outlives a single call, the order of steps matters:
 * formTeam comes before tests that need members, and listeners are removed before the objects they
 * write to go away.
 */
#include <functional>

#include "RoomTeamFixture.h"
#include "data/UiService.h"
#include "protocol/room/room_battle_win_reward.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_type_list.h"
#include "protocol/team/team_duel_online.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_lifecycle.h"
#include "protocol/team/team_members.h"

namespace game {
namespace {

using C = protocol::Commands;

class TeamTest : public RoomTeamTest {
protected:
    std::vector<std::pair<std::int64_t, bool>> readyEvents;
    // Captures this, so a test that registers it must remove it before the fixture is destroyed,
    // or a later event would write into a dead vector. Add and remove are given this same object.
    Callback<std::int64_t, bool> onReady{
        [this](std::int64_t id, bool ready) { readyEvents.emplace_back(id, ready); }};
};

// A prepare broadcast carries the full list of ready ids, not a change. Going from {5, 6, 7} to
// {6} therefore has to be turned into one event for each id that vanished, here 5 and 7.
TEST_F(TeamTest, APrepareBroadcastThatDropsTwoAnnouncesBothNotReady) {
    formTeam();
    Messenger::AddListener(gameEventKey(GameEvents::EVT_FOUCE_STATE_UPDATE), onReady);
    protocol::PrepareTeamBroadcast ready;
    ready.guids() = {5, 6, 7};
    inject(kLogic, C::MSG_ROOM_TEAM_PREPARE_BROADCAST, ready);
    // Drops the events of the first broadcast, so that only those caused by the shrinking list are
    // compared.
    readyEvents.clear();
    ready.guids() = {6};
    inject(kLogic, C::MSG_ROOM_TEAM_PREPARE_BROADCAST, ready);
    // Vectors compare by position, so this also fixes the order: 5 is announced before 7, as in
    // the earlier list. Id 6 stays ready and raises no second event.
    EXPECT_EQ(readyEvents, (std::vector<std::pair<std::int64_t, bool>>{{5, false}, {7, false}}));
    EXPECT_EQ(team().prepareGUIDs, std::vector<std::int64_t>{6});
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_FOUCE_STATE_UPDATE), onReady);
}

TEST_F(TeamTest, JoiningAsksOnlyAboveTheAlertPingAndGivingUpLeavesTheTeamBeingJoined) {
    peer.pings[kRoom] = 100;
    // Ping equal to the limit: 100 is not above 100, so the join goes out at once and no note is
    // shown.
    flow->alert = 100;
    team().sevAddTeamRequest("t1", 55, "", 0);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_ADD), 1u);
    EXPECT_TRUE(screens->notes.empty());

    // One below the ping, so 100 > 99 and the player is asked first. The count of joins stays at 1
    // until there is a reply.
    flow->alert = 99;
    team().sevAddTeamRequest("t2", 66, "", 0);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_ADD), 1u);
    // Stops the test here if no question was shown, as the next line calls the handler.
    ASSERT_TRUE(screens->close);
    screens->close();
    const auto out = peer.last<protocol::OutTeamRequest>(C::MSG_ROOM_TEAM_OUT);
    ASSERT_TRUE(out);
    // Giving up must name t2, the team of the pending join, and not t1 from the earlier request
    // that was sent.
    EXPECT_EQ(out->params()->teamid(), std::optional<std::string>("t2"));
}

TEST_F(TeamTest, LeaveCodeElevenIsSilentAndClearsTheTeam) {
    auto ui = std::make_shared<fakes::Ui>();
    // Put in place before the answer is injected, so that a message shown for code 11 would be
    // recorded in informs.
    services().provide<UiService>(ui);
    formTeam();
    Counter teamOut(GameEvents::EVT_TUTORIAL_BATTLEOVER_TEAMOUT);
    protocol::OutTeamResponse left;
    left.set_responseBase(base(C::MSG_ROOM_TEAM_OUT, 11));
    inject(kLogic, C::MSG_ROOM_TEAM_OUT, left);
    EXPECT_EQ(team().leader(), 0);
    EXPECT_EQ(teamOut.count, 1);
    EXPECT_TRUE(ui->informs.empty());
}

TEST_F(TeamTest, MatchStartAsksForTheDistributionOnTheConfiguredTimes) {
    inject(kLogic, C::MSG_ROOM_TEAM_MATE_BROADCAST, protocol::MateTeamBroadcast());
    EXPECT_EQ(RoomCaster::roomState, RoomCaster::RoomState::WAIT_DISTRIBUTE);
    std::vector<int> sentAt;  // in tenths of a second after the broadcast
    // 320 frames of 0.1 s make 32 s. The fourth request is due at 30 s, so the last 2 s leave time
    // to notice if the requests did not stop, though a fifth at 32.5 s would fall outside.
    for (int tenth = 1; tenth <= 320; ++tenth) {
        const auto before = peer.sentCount(C::MSG_ROOM_TEAM_DISTRIBUTE);
        frame(0.1);
        if (peer.sentCount(C::MSG_ROOM_TEAM_DISTRIBUTE) > before) sentAt.push_back(tenth);
    }
    // 20 s, then every 2.5 s, four times.
    ASSERT_EQ(sentAt.size(), 4u);
    // The first request comes one interval after the wait: 20 + 2.5 = 22.5 s, or 225 tenths. The
    // tolerance of two frames absorbs rounding in the summed 0.1 s steps.
    EXPECT_NEAR(sentAt[0], 225, 2);
    EXPECT_NEAR(sentAt[1], 250, 2);
    EXPECT_NEAR(sentAt[2], 275, 2);
    EXPECT_NEAR(sentAt[3], 300, 2);
}

TEST_F(TeamTest, ADistributionDuringTheWaitEndsItWithoutRequests) {
    inject(kLogic, C::MSG_ROOM_TEAM_MATE_BROADCAST, protocol::MateTeamBroadcast());
    // Halfway through the 20 s wait, before any request is due.
    run(10.0);
    protocol::DistributeRoomResponse d;
    d.set_server(7);
    d.set_roomserverip(std::string("127.0.0.1"));
    d.set_roomserverport(40001);
    d.set_roomid(std::string("r1"));
    d.set_type(std::string("teamfight"));
    d.set_scene(std::string("scene_desert"));
    inject(kLogic, C::MSG_ROOM_DISTRIBUTE_FROMROOM, d);
    // Brings the total to 35 s, past the 30 s at which the last request would have gone out, so a
    // count of zero shows the wait really ended.
    run(25.0, 0.1);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_DISTRIBUTE), 0u);
    EXPECT_FALSE(TeamCaster::waitRunning);
}

TEST_F(TeamTest, AnOnlineStateAnswerSetsOfflineTheIdsOfItsOwnQuery) {
    team().sevOnLineStateRequest({11, 12});
    // Read before the second query is sent, because last returns the newest message and would then
    // give the other sequence number.
    const auto first = peer.last<protocol::OnLineStateRequest>(C::MSG_ONLINE_STATE)->requestBase()->seq();
    team().sevOnLineStateRequest({21});
    protocol::OnLineStateResponse answer;
    // Carries the first query's number although {21} was asked later, so the answer must be
    // matched by sequence and not by recency.
    answer.set_responseBase(base(C::MSG_ONLINE_STATE, 1, first));
    auto data = std::make_shared<protocol::OnLineStateResponse::Data>();
    // Entries read as id_state: "12_2" sets 12 to 2. "bad" has no such form and must not stop
    // "13_7" after it from being applied. Id 11 was asked for but is absent, which is what makes
    // it offline.
    data->states() = {"12_2", "bad", "13_7"};
    answer.set_data(data);
    // Both start as online, so a reset to 0 is visible for 11 and a wrong one would be visible for
    // 21.
    social->states["11"] = 1;
    social->states["21"] = 1;
    inject(kLogic, C::MSG_ONLINE_STATE, answer);
    EXPECT_EQ(social->states["11"], 0);
    EXPECT_EQ(social->states["12"], 2);
    EXPECT_EQ(social->states["13"], 7);  // the friend cache takes it as offline
    EXPECT_EQ(social->states["21"], 1);  // asked by the other query
}

TEST_F(TeamTest, RoomTypesNoviceStepsAndRewardsFromTheLogicPeer) {
    Counter listed(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE);
    protocol::RoomTypeListResponse types;
    types.set_responseBase(base(C::MSG_ROOM_TYPE_LIST, 1));
    auto data = std::make_shared<protocol::RoomTypeListResponse::Data>();
    auto type = std::make_shared<protocol::RoomType>();
    type->set_id(std::string("nightfight"));
    data->roomtype().push_back(type);
    types.set_data(data);
    inject(kLogic, C::MSG_ROOM_TYPE_LIST, types);
    inject(kRoom, C::MSG_ROOM_TYPE_LIST, types);  // not the room server's to say
    ASSERT_EQ(room().roomTypes().size(), 1u);
    EXPECT_EQ(listed.count, 1);
    protocol::RoomTypeListResponse refused;
    // A refusal without data must neither empty the list received before nor raise the update
    // event again.
    refused.set_responseBase(base(C::MSG_ROOM_TYPE_LIST, 3));
    inject(kLogic, C::MSG_ROOM_TYPE_LIST, refused);
    EXPECT_EQ(room().roomTypes().size(), 1u);
    EXPECT_EQ(listed.count, 1);

    // The index travels as text. These three values check that a whole number gets no decimals, a
    // large one is not written in exponent form, and a fraction is kept.
    room().sevNewFinishRequest(12, 1);
    room().sevNewFinishRequest(123456789, 0);
    room().sevNewFinishRequest(2.5, 0);
    const auto sentIndex = [&](std::size_t back) {
        std::vector<std::string> out;
        // Decodes the bytes that were sent, in sending order, so the check covers the serialized
        // form too.
        for (const auto& s : peer.sent)
            if (s.cmd == static_cast<int>(C::MSG_NEW_FINISH))
                out.push_back(
                    *protocol::ProtocolSerializerTable::DeserializeData<protocol::NewFinishRequest>(s.bytes)
                         ->params()
                         ->index());
        return out;
    };
    EXPECT_EQ(sentIndex(0), (std::vector<std::string>{"12", "123456789", "2.5"}));

    inject(kLogic, C::MSG_BATTLE_WIN_REWARD, protocol::BattleWinRewardNotice());
    EXPECT_FALSE(room().isShowWinReward);
    room().sevRoomOverRewardRequest(9);
    room().sevRoomOverRewardRequest(0);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_GET_OVER_REWARD), 0u);
}

TEST_F(TeamTest, AJoinedTeamKeepsItsQueueForTheNextTeamInfoRequest) {
    screens->panel = "OtherPanel";  // the member is told through the garage, not by a window of its own
    team().sevAddTeamRequest("t1", 55, "", 0);
    protocol::GetTeamInfoResponse info;
    info.set_responseBase(base(C::MSG_ROOM_TEAM_GETINFO, 1));
    auto data = std::make_shared<protocol::GetTeamInfoResponse::Data>();
    data->set_teamid(std::string("t1"));
    data->set_queue(55);
    data->set_create(2002);
    data->set_room(std::string("teamfight"));
    data->set_bigtype(std::string("TEAM"));
    data->set_scene(std::string("scene_desert"));
    info.set_data(data);
    inject(kLogic, C::MSG_ROOM_TEAM_GETINFO, info);
    // The leader is taken from the create field of the info, 2002.
    ASSERT_EQ(team().leader(), 2002);
    EXPECT_EQ(team().lastTeamId, "t1");
    // Takes no arguments, so the 55 checked below can only come from what the join and its info
    // left in the team state.
    team().sevGetTeamInfoRequest();
    const auto asked = peer.last<protocol::GetTeamInfoRequest>(C::MSG_ROOM_TEAM_GETINFO);
    EXPECT_EQ(asked->params()->queue(), 55);
}

TEST_F(TeamTest, RepliesWithoutATimeLeaveTheServerClockAndClaimsWithoutARewardChangeNothing) {
    // A marker value: if a reply without a time were read as zero, the clock would no longer be
    // 777.
    Player::current()->severTime = 777;
    protocol::GetBattleWinRewardResponse claim;
    claim.set_responseBase(base(C::MSG_GET_BATTLEWIN_REWARD, 1));
    claim.set_data(std::make_shared<protocol::GetBattleWinRewardResponse::Data>());
    inject(kLogic, C::MSG_GET_BATTLEWIN_REWARD, claim);
    protocol::RoomTypeListResponse types;
    types.set_responseBase(base(C::MSG_ROOM_TYPE_LIST, 1));
    inject(kLogic, C::MSG_ROOM_TYPE_LIST, types);
    EXPECT_EQ(Player::current()->severTime, 777);
    EXPECT_FALSE(room().isShowWinReward);
    // Same list answer with only the time added, so the change of the clock is due to that field
    // alone.
    auto timed = base(C::MSG_ROOM_TYPE_LIST, 1);
    timed->set_time(123456);
    types.set_responseBase(timed);
    inject(kLogic, C::MSG_ROOM_TYPE_LIST, types);
    EXPECT_EQ(Player::current()->severTime, 123456);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A second press before the answer sends nothing; the answer frees the next request.
TEST_F(TeamTest, ARequestWaitingForItsAnswerIsNotSentAgain) {
    team().sevCreateTeamRequest("teamfight.random", "TEAM");
    team().sevCreateTeamRequest("teamfight.random", "TEAM");
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_CREATE), 1u);
    // Forming the team brings the answer that ends the wait, so the third press is sent and the
    // count becomes 2.
    formTeam();
    team().sevCreateTeamRequest("teamfight.random", "TEAM");
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_CREATE), 2u);

    // Prepare and mate are held separately: the waiting prepare does not keep the first mate
    // request back, and each is sent once.
    team().sevPrepareTeamRequest(1);
    team().sevPrepareTeamRequest(1);
    team().sevMateTeamRequest();
    team().sevMateTeamRequest();
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_PREPARE), 1u);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_MATE), 1u);
}

// Invites are held per invited player: a second friend's goes at once, a second press for one does
// not; each answer frees its own player's hold and names that player.
TEST_F(TeamTest, InvitesAreHeldPerInvitedPlayerAndEachAnswerFreesItsOwn) {
    formTeam();
    std::vector<std::int64_t> invited;
    Callback<std::int64_t> onInvited{[&](std::int64_t id) { invited.push_back(id); }};
    Messenger::AddListener(gameEventKey(GameEvents::EVT_FOUCE_SEND_INVITE_PLAYER), onInvited);
    team().sevInviteTeamRequest(2001);
    team().sevInviteTeamRequest(2002);
    team().sevInviteTeamRequest(2001);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_INVITE), 2u);
    protocol::InviteTeamResponse ok;
    // The answer carries no player id, so it is credited to the oldest invite still waiting. Sent
    // 2001, 2002: the first answer names 2001. After 2001 is invited again the order is 2002,
    // 2001, so the second answer names 2002.
    ok.set_responseBase(base(C::MSG_ROOM_TEAM_INVITE, 1));
    inject(kLogic, C::MSG_ROOM_TEAM_INVITE, ok);
    EXPECT_EQ(invited, (std::vector<std::int64_t>{2001}));
    team().sevInviteTeamRequest(2002);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_INVITE), 2u) << "the second still waits";
    team().sevInviteTeamRequest(2001);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_INVITE), 3u);
    inject(kLogic, C::MSG_ROOM_TEAM_INVITE, ok);
    EXPECT_EQ(invited, (std::vector<std::int64_t>{2001, 2002}));
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_FOUCE_SEND_INVITE_PLAYER), onInvited);
}

// An invite sent before a reconnect or a logout is never answered after it: the first answer on the new
// connection names the invite sent on it.
TEST_F(TeamTest, TheFirstInviteAnswerAfterAReconnectOrALoginNamesAnInviteSentAfterIt) {
    // Each entry pairs a label for the failure message with the steps that break the connection,
    // so both cases run through the same checks.
    const std::vector<std::pair<const char*, std::function<void()>>> breaks = {
        {"logic reconnect",
         [&] {
             bringUp(net->logicServer, 2, kLogic);
             Player::current()->roomTeam().logicReconnected();
         }},
        {"logout and login",
         [&] {
             Player::current()->roomTeam().gameLogout();
             Player::current()->roomTeam().gameLogin();
         }},
    };
    for (const auto& [name, cut] : breaks) {
        formTeam();
        std::vector<std::int64_t> invited;
        Callback<std::int64_t> onInvited{[&](std::int64_t id) { invited.push_back(id); }};
        Messenger::AddListener(gameEventKey(GameEvents::EVT_FOUCE_SEND_INVITE_PLAYER), onInvited);
        team().sevInviteTeamRequest(2001);
        // The invite to 2001 is still unanswered here. If it stayed in the waiting order, the
        // answer below would name 2001 instead of 2002.
        cut();
        team().sevInviteTeamRequest(2002);
        protocol::InviteTeamResponse ok;
        ok.set_responseBase(base(C::MSG_ROOM_TEAM_INVITE, 1));
        inject(kLogic, C::MSG_ROOM_TEAM_INVITE, ok);
        EXPECT_EQ(invited, (std::vector<std::int64_t>{2002})) << name;
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_FOUCE_SEND_INVITE_PLAYER), onInvited);
        // Clears holds left by this round, so they cannot keep back the same two invites in the
        // next one.
        GameNet::ReleaseAllRequestHolds();
    }
}

// A refused ready leaves the server's state, and the lobby hears it to put its button back.
TEST_F(TeamTest, ARefusedReadyAnnouncesTheStateTheServerHolds) {
    formTeam();
    // Registered after the team is formed, so that only the events that follow the ready request
    // are recorded.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_FOUCE_STATE_UPDATE), onReady);
    team().sevPrepareTeamRequest(1);
    protocol::PrepareTeamResponse refused;
    refused.set_responseBase(base(C::MSG_ROOM_TEAM_PREPARE, 6));
    inject(kLogic, C::MSG_ROOM_TEAM_PREPARE, refused);
    EXPECT_EQ(readyEvents, (std::vector<std::pair<std::int64_t, bool>>{{kMe, false}}));
    // The refusal must also end the wait for an answer, or this second press would be held back
    // and the count would stay at 1.
    team().sevPrepareTeamRequest(1);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_PREPARE), 2u);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_FOUCE_STATE_UPDATE), onReady);
}

// A join or kick notice about a player of another team changes nothing of this one.
TEST_F(TeamTest, NoticesAboutAnotherTeamAreDropped) {
    formTeam();
    // Taken before the notice, so the check does not depend on how many members formTeam creates.
    const auto members = team().teamGetMembers().size();
    protocol::QueueAddTeamBroadcast joined;
    auto user = std::make_shared<protocol::QueueUser>();
    user->set_guid(4242);
    user->set_teamid(std::string("another"));
    joined.set_user(user);
    inject(kLogic, C::MSG_ROOM_TEAM_ADD_BROADCAST, joined);
    EXPECT_EQ(team().teamGetMembers().size(), members);
    EXPECT_FALSE(team().teamGetIsInQueue(4242));
}

}  // namespace
}  // namespace game
