/*
 * Drives the team server through two loopback players and judges it by what comes back: the code
 * of a reply, the notices and broadcasts that reach members, and the silence kept towards everyone
 * else. Helpers build a request, send it on the logic channel and hand back the code of the reply.
 * State builds up within a test, since team ids, queue numbers and invite codes are taken from
 * earlier answers and fed into later requests, so the steps depend on their order.
 */
#include "TeamServer.h"

#include "ServerFixture.h"
#include "protocol/room/room_type_list.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/team/team_duel_online.h"

namespace devserver {
namespace {

using namespace game::protocol;

// Both players are logged in before a test body starts. The request helpers return the answer's
// code instead of asserting on it, so the same helper serves for steps that should succeed and
// steps that should be refused.
class TeamServerTest : public ServerFixture {
protected:
    // This override replaces the base set-up, so it has to call it explicitly, and does so before
    // the two logins.
    void SetUp() override {
        ServerFixture::SetUp();
        login(a);
        login(b);
    }
    // `queue` has to be the number carried by the invite notice for this team; a wrong number is
    // refused just like a wrong team id. The code returned is the joiner's own answer, while
    // members already in the team hear of it under MSG_ROOM_TEAM_ADD_BROADCAST.
    int join(LoopbackPlayer& p, const std::string& team, std::int64_t queue) {
        AddTeamRequest request;
        auto params = std::make_shared<AddTeamRequest::Params>();
        params->set_queue(queue);
        params->set_team(team);
        params->set_bigtype("TEAM");
        params->set_vgroup(0);
        request.set_params(params);
        p.request(L::Logic, C::MSG_ROOM_TEAM_ADD, request);
        return code(p, C::MSG_ROOM_TEAM_ADD);
    }
    // The request names the target but no team, so the team is the one the sender is in. The
    // inviter reads a code here; the invited player gets a separate notice with the team id and
    // queue number that join() needs.
    int invite(LoopbackPlayer& p, std::int64_t guid) {
        InviteTeamRequest request;
        auto params = std::make_shared<InviteTeamRequest::Params>();
        params->set_guid(guid);
        params->set_roomtype("teamfight");
        params->set_bigtype("TEAM");
        request.set_params(params);
        p.request(L::Logic, C::MSG_ROOM_TEAM_INVITE, request);
        return code(p, C::MSG_ROOM_TEAM_INVITE);
    }
    int kick(LoopbackPlayer& p, const std::string& team, std::int64_t target) {
        KickOutTeamRequest request;
        auto params = std::make_shared<KickOutTeamRequest::Params>();
        params->set_kickid(target);
        params->set_teamid(team);
        request.set_params(params);
        p.request(L::Logic, C::MSG_ROOM_TEAM_KICKOUT, request);
        return code(p, C::MSG_ROOM_TEAM_KICKOUT);
    }
    // Returns the code so that refused leaves can be tested; leave() is for steps where anything
    // but kOk is a failure.
    int leaveCode(LoopbackPlayer& p, const std::string& team) {
        OutTeamRequest out;
        auto params = std::make_shared<OutTeamRequest::Params>();
        params->set_teamid(team);
        out.set_params(params);
        p.request(L::Logic, C::MSG_ROOM_TEAM_OUT, out);
        return code(p, C::MSG_ROOM_TEAM_OUT);
    }
    void leave(LoopbackPlayer& p, const std::string& team) { EXPECT_EQ(leaveCode(p, team), TeamServer::kOk); }
    // Nothing under these commands has reached `p` by now.
    void expectNone(LoopbackPlayer& p, std::initializer_list<C> cmds) {
        // The barrier comes first because a missing message proves nothing while it may still be
        // on its way. It covers only `p`, so silence towards two players takes two calls.
        barrier(p, L::Logic);
        for (const C cmd : cmds) EXPECT_FALSE(p.has(cmd)) << enumName(cmd);
    }

    LoopbackPlayer a, b;
};

TEST_F(TeamServerTest, ATeamIsCreatedOnceForAKnownRoomAndScene) {
    // The tag is a room and a scene joined by a dot; the room alone is accepted too, as later
    // tests show.
    const auto created = createTeam(a, "teamfight.scene_desert");
    ASSERT_TRUE(created && created->data());
    EXPECT_EQ(created->responseBase()->code(), TeamServer::kOk);
    EXPECT_EQ(created->data()->create(), a.id);
    ASSERT_EQ(created->data()->users().size(), 1u);
    EXPECT_EQ(created->data()->users()[0]->guid(), a.id);
    EXPECT_EQ(created->data()->users()[0]->chassisEquipNo(), "1001");
    // The second leader is set only for a team formed by a duel.
    EXPECT_FALSE(created->data()->createBSpecified());
    // The leader counts as ready from the start, so that a lone leader can start at once.
    const auto ready = await<PrepareTeamBroadcast>(a, C::MSG_ROOM_TEAM_PREPARE_BROADCAST);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->guids(), (std::vector<std::int64_t>{a.id}));
    EXPECT_EQ(createTeam(a, "teamfight")->responseBase()->code(), TeamServer::kAlreadyInTeam);
    // b asks here because a is already in a team, which would be a reason of its own to refuse.
    // Each refusal must also leave b without a team, or the next round would answer
    // kAlreadyInTeam.
    for (const char* type : {"nosuchroom", "teamfight.scene_arena", "teamfight.nosuchscene", ""})
        EXPECT_EQ(createTeam(b, type)->responseBase()->code(), TeamServer::kUnknownRoom) << type;
}

// A member's place in the lobby shows the skin it wears; one wearing none names none.
TEST_F(TeamServerTest, AMembersWornSkinGoesWithItIntoTheTeam) {
    const auto& skins = stack->states().get(a.id)->skin();
    ASSERT_FALSE(skins.empty());
    // The skin is marked as worn directly in the server's stored state, and before the team is
    // created, because the create reply is where it is looked for.
    skins.front()->set_used(1);
    const auto worn = createTeam(a, "teamfight.scene_desert");
    ASSERT_TRUE(worn && worn->data() && worn->data()->users().size() == 1u);
    EXPECT_EQ(worn->data()->users()[0]->skin(), skins.front()->skinno());
    const auto bare = createTeam(b, "teamfight.scene_desert");
    ASSERT_TRUE(bare && bare->data() && bare->data()->users().size() == 1u);
    EXPECT_FALSE(bare->data()->users()[0]->skinSpecified());
}

// "nightfight" opens at 20:00 UTC for an hour, both ends included; untimed rooms are always open. The
// room-type list gives the window that the team server judges by.
TEST_F(TeamServerTest, ATimedRoomTakesTeamsAndMatchesOnlyInsideItsWindow) {
    constexpr std::int64_t hour = 3'600'000;
    // `at` is milliseconds after midnight. The rows step over each end by one: 71,999,999 is
    // closed, 72,000,000 and 75,600,000 are open, 75,600,001 is closed. The last two rows share an
    // hour, so only the room explains their different codes.
    const struct {
        const char* type;
        std::int64_t at;
        int code;
    } cases[] = {
        {"nightfight", 20 * hour - 1, TeamServer::kRoomClosed},
        {"nightfight", 20 * hour, TeamServer::kOk},
        {"nightfight", 21 * hour, TeamServer::kOk},
        {"nightfight", 21 * hour + 1, TeamServer::kRoomClosed},
        {"nightfight", 3 * hour, TeamServer::kRoomClosed},
        {"teamfight", 3 * hour, TeamServer::kOk},
    };
    for (const auto& c : cases) {
        logicNow = kDay + c.at;
        const auto created = createTeam(a, c.type);
        ASSERT_TRUE(created && created->responseBase());
        EXPECT_EQ(created->responseBase()->code(), c.code) << c.type << " at " << c.at;
        // Without this leave the next round would be refused for being in a team, whatever the
        // clock says. A refused create leaves nothing to leave.
        if (c.code == TeamServer::kOk) leave(a, created->data()->teamid());
    }
    expectNone(a, {C::MSG_ROOM_TEAM_MATE_BROADCAST});

    // A team made while the room is open cannot match once it has closed.
    logicNow = kDay + 20 * hour + 30 * 60'000;
    // The clock stands at 20:30, inside the window, so the create succeeds and only the later
    // match can fail on the time.
    const std::string team = createTeam(a, "nightfight")->data()->teamid();
    ready(a, team);
    await<PrepareTeamBroadcast>(a, C::MSG_ROOM_TEAM_PREPARE_BROADCAST);
    logicNow = kDay + 22 * hour;
    // It is now 22:00, an hour past the end. The leader is ready, so kRoomClosed cannot be
    // mistaken for kNotReady.
    EXPECT_EQ(match(a), TeamServer::kRoomClosed);
    expectNone(a, {C::MSG_ROOM_TEAM_MATE_BROADCAST, C::MSG_ROOM_DISTRIBUTE_FROMROOM});

    RoomTypeListRequest list;
    a.request(L::Logic, C::MSG_ROOM_TYPE_LIST, list);
    const auto types = await<RoomTypeListResponse>(a, C::MSG_ROOM_TYPE_LIST);
    ASSERT_TRUE(types && types->data() && types->responseBase());
    // The sample's timed activity rooms come first, the night battle last.
    ASSERT_EQ(types->data()->roomtype().size(), 3u);
    EXPECT_EQ(types->data()->roomtype()[2]->id(), std::optional<std::string>("nightfight"));
    // The window comes as absolute times on the clock's current day. At 22:00 it is still today's
    // window, already over, and not tomorrow's.
    EXPECT_EQ(types->data()->roomtype()[2]->start(), kDay + 20 * hour);
    EXPECT_EQ(types->data()->roomtype()[2]->end(), kDay + 21 * hour);
    EXPECT_EQ(types->responseBase()->time(), logicNow);
}

// A player in no team is told so and nothing changes; a leave without a team id (the client forgets it
// once a room is distributed) leaves the player's own team, another team's id is refused.
TEST_F(TeamServerTest, ALeaveOutsideATeamAnswersNoTeamAndOneWithoutAnIdLeavesTheOwnTeam) {
    EXPECT_EQ(leaveCode(a, ""), TeamServer::kNoTeam);
    const std::string team = createTeam(a, "teamfight")->data()->teamid();
    // Appending a digit gives an id that differs from the player's own team, and the refusal must
    // leave the membership intact for the next line.
    EXPECT_EQ(leaveCode(a, team + "0"), TeamServer::kWrongTeam);
    EXPECT_EQ(leaveCode(a, ""), TeamServer::kOk);
    // The id was right a moment ago, but being in no team decides the answer, so this is kNoTeam
    // and not kWrongTeam.
    EXPECT_EQ(leaveCode(a, team), TeamServer::kNoTeam);
}

TEST_F(TeamServerTest, InviteJoinReadyKickAndLeaveReachTheMembersAndRefusalsReachNobody) {
    const std::string team = createTeam(a, "teamfight")->data()->teamid();
    // An id nobody has and a negative one get the same answer, while inviting oneself is a bad
    // request, since that player does exist.
    EXPECT_EQ(invite(a, 999999), TeamServer::kUnknownPlayer);
    EXPECT_EQ(invite(a, -5), TeamServer::kUnknownPlayer);
    EXPECT_EQ(invite(a, a.id), TeamServer::kBadRequest);
    expectNone(b, {C::MSG_ROOM_TEAM_INVITE_NOTICE});
    EXPECT_EQ(invite(a, b.id), TeamServer::kOk);
    const auto notice = await<InviteTeamNotice>(b, C::MSG_ROOM_TEAM_INVITE_NOTICE);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->guid(), a.id);
    EXPECT_EQ(notice->teamid(), team);

    // Team and queue must both match: first the right team with a wrong number, then the right
    // number with a wrong team. Neither failure uses up the invitation, as the join below still
    // succeeds.
    EXPECT_EQ(join(b, team, notice->queue() + 1), TeamServer::kWrongTeam);
    EXPECT_EQ(join(b, "team-none", notice->queue()), TeamServer::kWrongTeam);
    expectNone(a, {C::MSG_ROOM_TEAM_ADD_BROADCAST});
    EXPECT_EQ(join(b, team, notice->queue()), TeamServer::kOk);
    const auto joined = await<QueueAddTeamBroadcast>(a, C::MSG_ROOM_TEAM_ADD_BROADCAST);
    ASSERT_TRUE(joined && joined->user());
    EXPECT_EQ(joined->user()->guid(), b.id);
    EXPECT_EQ(invite(a, b.id), TeamServer::kBadRequest);  // already a member

    ready(a, team);
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto readyList = await<PrepareTeamBroadcast>(*p, C::MSG_ROOM_TEAM_PREPARE_BROADCAST);
        ASSERT_TRUE(readyList);
        // The list goes to both members, including b, who is not on it.
        EXPECT_EQ(readyList->guids(), std::vector<std::int64_t>{a.id});
    }
    EXPECT_EQ(match(a), TeamServer::kNotReady);  // b is not ready
    // The team is not ready either, yet b is told kNotLeader, so the leader check decides first.
    EXPECT_EQ(match(b), TeamServer::kNotLeader);
    EXPECT_EQ(kick(b, team, a.id), TeamServer::kNotLeader);
    expectNone(a, {C::MSG_ROOM_TEAM_MATE_BROADCAST, C::MSG_ROOM_TEAM_BEKICKOUT_NOTICE});
    expectNone(b, {C::MSG_ROOM_TEAM_MATE_BROADCAST, C::MSG_ROOM_TEAM_BEKICKOUT_NOTICE});

    // The leader leaves: the other member hears it and leads.
    leave(a, team);
    const auto left = await<BeKickOutTeamNotice>(b, C::MSG_ROOM_TEAM_BEKICKOUT_NOTICE);
    ASSERT_TRUE(left);
    // A voluntary leave arrives as the same notice as a kick, with 0 for `guid` and the leaver in
    // `target`.
    EXPECT_EQ(left->guid(), 0);
    EXPECT_EQ(left->target(), a.id);
    const auto lead = await<TeamCreaterChangeNotice>(b, C::MSG_ROOM_TEAM_CREATER_CHANGE);
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->guid(), b.id);
    // The same request earlier got kNotLeader. As b now leads, it passes that check and fails on
    // the target instead.
    EXPECT_EQ(kick(b, team, a.id), TeamServer::kUnknownPlayer);  // no longer a member
}

// A leader alone is a team of one and may talk to it; a team the sender is not in is refused, and a
// member who joins hears the lines.
TEST_F(TeamServerTest, TeamChatGoesToTheSendersOwnTeamEvenAlone) {
    // Returns nothing because the answer comes under another command, MSG_RECX_CHAT_TEAM, which
    // also carries the lines to other members. The team id travels in `extra`.
    const auto say = [](LoopbackPlayer& p, const std::string& team, const std::string& text) {
        ChatChannelRequest request;
        request.set_params(std::make_shared<ChatChannelRequest::Params>());
        request.params()->set_message(text);
        request.params()->set_type(3);
        request.params()->set_extra(team);
        p.request(L::Logic, C::MSG_SEND_CHAT_TEAM, request);
    };
    const std::string team = createTeam(a, "teamfight")->data()->teamid();
    say(a, team, "alone");
    EXPECT_EQ(code(a, C::MSG_RECX_CHAT_TEAM), 1);
    say(b, team, "outsider");
    EXPECT_EQ(code(b, C::MSG_RECX_CHAT_TEAM), 4);
    // Being in some team is not enough: the id named must be the sender's own.
    say(a, team + "0", "elsewhere");
    EXPECT_EQ(code(a, C::MSG_RECX_CHAT_TEAM), 4);

    EXPECT_EQ(invite(a, b.id), TeamServer::kOk);
    const auto notice = await<InviteTeamNotice>(b, C::MSG_ROOM_TEAM_INVITE_NOTICE);
    ASSERT_TRUE(notice);
    EXPECT_EQ(join(b, team, notice->queue()), TeamServer::kOk);
    say(a, team, "both");
    EXPECT_EQ(code(a, C::MSG_RECX_CHAT_TEAM), 1);
    // b's earlier refusal came under this command too, so it had to be read before this wait could
    // find a's line.
    const auto heard = await<ChatReceiveResponse>(b, C::MSG_RECX_CHAT_TEAM);
    ASSERT_TRUE(heard && heard->data() && heard->data()->chat());
    EXPECT_EQ(heard->data()->chat()->guid(), a.id);
}

TEST_F(TeamServerTest, AnAcceptedDuelFormsOneTeamWithTwoLeadersAndABadAskIsANotice) {
    // Invitations and refusals both come as a notice under the command that was sent, so only
    // `agree` tells them apart.
    const auto ask = [](LoopbackPlayer& from, std::int64_t target) {
        PKInviteAskRequest request;
        auto params = std::make_shared<PKInviteAskRequest::Params>();
        params->set_target(target);
        request.set_params(params);
        from.request(L::Logic, C::MSG_ROOM_PKINVITE_ASK, request);
    };
    ask(a, a.id);
    const auto self = await<PKInvitePKNotice>(a, C::MSG_ROOM_PKINVITE_ASK);
    ASSERT_TRUE(self);
    EXPECT_NE(self->agree(), TeamServer::kDuelInvite);
    ask(a, 424242);
    EXPECT_EQ(await<PKInvitePKNotice>(a, C::MSG_ROOM_PKINVITE_ASK)->agree(), TeamServer::kDuelUnknownPlayer);
    expectNone(b, {C::MSG_ROOM_PKINVITE_ASK});

    ask(a, b.id);
    const auto invitation = await<PKInvitePKNotice>(b, C::MSG_ROOM_PKINVITE_ASK);
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->agree(), TeamServer::kDuelInvite);
    EXPECT_EQ(invitation->inviter(), a.id);
    EXPECT_FALSE(invitation->invitecode().empty());
    PKInviteAnswerRequest answer;
    auto params = std::make_shared<PKInviteAnswerRequest::Params>();
    params->set_invitecode(invitation->invitecode());
    params->set_agreed(1);
    answer.set_params(params);
    // Both players send the identical answer. The refused one from a must not use up the invite
    // code, or b's would fail.
    a.request(L::Logic, C::MSG_ROOM_PKINVITE_ANSWER, answer);  // only the invited may answer
    EXPECT_NE(await<PKInvitePKNotice>(a, C::MSG_ROOM_PKINVITE_ANSWER)->agree(), TeamServer::kDuelInvite);
    b.request(L::Logic, C::MSG_ROOM_PKINVITE_ANSWER, answer);
    for (LoopbackPlayer* p : {&a, &b}) {
        // Neither player asked to create a team; the accepted duel sends both the create reply,
        // with the asker as `create` and the invited player as `createB`.
        const auto team = await<CreateTeamResponse>(*p, C::MSG_ROOM_TEAM_CREATE);
        ASSERT_TRUE(team && team->data());
        EXPECT_EQ(team->data()->create(), a.id);
        EXPECT_EQ(team->data()->createB(), b.id);
        EXPECT_EQ(team->data()->users().size(), 2u);
    }
}

TEST_F(TeamServerTest, OnlineStatesAndRandomUsersNameOnlyLoggedInPlayers) {
    OnLineStateRequest states;
    auto params = std::make_shared<OnLineStateRequest::Params>();
    params->guids() = {a.id, b.id, 777, -1};
    states.set_params(params);
    a.request(L::Logic, C::MSG_ONLINE_STATE, states);
    const auto online = await<OnLineStateResponse>(a, C::MSG_ONLINE_STATE);
    ASSERT_TRUE(online && online->data());
    // Each id asked for gets an entry in the order of the request, the id followed by _1 when
    // online and _0 when not. Ids without a player are not dropped: 777 gives "777_0".
    EXPECT_EQ(online->data()->states(),
              (std::vector<std::string>{std::to_string(a.id) + "_1", std::to_string(b.id) + "_1", "777_0",
                                        "-1_0"}));

    RandomUserRequest random;
    auto randomParams = std::make_shared<RandomUserRequest::Params>();
    randomParams->set_room("");
    randomParams->set_scene("");
    randomParams->set_bigtype("");
    random.set_params(randomParams);
    a.request(L::Logic, C::MSG_RANDOM_USER_LIST, random);
    const auto users = await<RandomUserResponse>(a, C::MSG_RANDOM_USER_LIST);
    ASSERT_TRUE(users && users->data());
    // Both players are online, but the one who asks is left out, so only b remains.
    ASSERT_EQ(users->data()->users().size(), 1u);
    EXPECT_EQ(users->data()->users()[0]->id(), b.id);

    // A player in a team is neither listed nor invited.
    ASSERT_TRUE(createTeam(b, "teamfight")->data());
    a.request(L::Logic, C::MSG_RANDOM_USER_LIST, random);
    const auto none = await<RandomUserResponse>(a, C::MSG_RANDOM_USER_LIST);
    ASSERT_TRUE(none && none->data());
    EXPECT_TRUE(none->data()->users().empty());
    // With a in a team of its own, the refusal below can only be about b's membership.
    createTeam(a, "teamfight");
    EXPECT_EQ(invite(a, b.id), TeamServer::kAlreadyInTeam);
    expectNone(b, {C::MSG_ROOM_TEAM_INVITE_NOTICE});
}

// The cards' entry tags: a room's random scene is one of its scenes, the random battle of a big type one
// of its open rooms.
TEST_F(TeamServerTest, RandomEntriesPickARealRoomAndScene) {
    for (const char* type : {"teamfight.random", "random.bigrandom"}) {
        const auto created = createTeam(a, type);
        ASSERT_TRUE(created && created->responseBase());
        EXPECT_EQ(created->responseBase()->code(), TeamServer::kOk) << type;
        ASSERT_TRUE(created->data());
        // The second tag needs a player without a team, so each round must end by leaving.
        leave(a, created->data()->teamid());
    }
    // A random room goes with "bigrandom" in the scene's place; "random" there works only after a
    // real room.
    EXPECT_EQ(createTeam(a, "random.random")->responseBase()->code(), TeamServer::kUnknownRoom);
}

}  // namespace
}  // namespace devserver
