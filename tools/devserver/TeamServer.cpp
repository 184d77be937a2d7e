/*
 * Keeps the teams that players form before a battle, sets up one-to-one duels, and tells who is
 * online and free to invite. A handler turns the session into an account with player and the
 * account into its team with teamOf, settles on one result code through an ordered chain of
 * checks, and only then changes state and pushes to the other members. teams_ holds the teams by
 * id and teamOf_ maps a member to a team id, so both must change together with the member and
 * ready lists. A team starts with create or an accepted duel, fills through join, readies through
 * prepare and goes to the matchmaker through match. Losing a member cancels the matchmaking, and
 * losing the last one ends the team.
 */
#include "TeamServer.h"

#include <algorithm>
#include <random>

#include "Matchmaker.h"
#include "Replies.h"
#include "RoomServer.h"
#include "protocol/team/team_duel_online.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_lifecycle.h"
#include "protocol/team/team_members.h"

namespace devserver {

using namespace game::protocol;

namespace {

// Online states of 130.
constexpr int kOffline = 0;
constexpr int kOnline = 1;
constexpr int kInRoom = 2;

// The result is the key in duels_: duelAsk files the invitation under it and duelAnswer finds it
// again by the code the client sends back.
std::string inviteCode() {
    return randomHex(8);
}

// One of n places, for the scene of a random-scene room.
std::size_t pickIndex(std::size_t n) {
    // The engine is seeded once and shared by later calls. n must be at least 1: with 0 the
    // unsigned n - 1 wraps to the largest value, so roomAndScene refuses a room without scenes
    // before it draws.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
}

}  // namespace

TeamServer::TeamServer(AccountStore& accounts, PlayerStates& states, const LoginServers& logins,
                       const BattleRules& rules, const RoomSchedule& schedule, Matchmaker& matchmaker,
                       const RoomServer& rooms)
    : accounts_(accounts),
      states_(states),
      logins_(logins),
      rules_(rules),
      schedule_(schedule),
      matchmaker_(matchmaker),
      rooms_(rooms) {}

// The handlers call back into this object, so it has to outlive the server's use of them. All are
// registered for the logic role; the same command arriving on another role's connection is not
// bound here.
void TeamServer::install(DevServer& server) {
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_CREATE, bind(&TeamServer::create));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_GETINFO, bind(&TeamServer::info));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_ADD, bind(&TeamServer::join));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_INVITE, bind(&TeamServer::invite));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_OUT, bind(&TeamServer::leave));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_KICKOUT, bind(&TeamServer::kick));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_PREPARE, bind(&TeamServer::prepare));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_EXIST_CHECK, bind(&TeamServer::existCheck));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_MATE, bind(&TeamServer::match));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_PKINVITE_ASK, bind(&TeamServer::duelAsk));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_PKINVITE_ANSWER, bind(&TeamServer::duelAnswer));
    server.setHandler(Role::Logic, Commands::MSG_RANDOM_USER_LIST, bind(&TeamServer::randomUsers));
    server.setHandler(Role::Logic, Commands::MSG_ONLINE_STATE, bind(&TeamServer::onlineState));
}

// Builds a member's entry for the lobby and the matchmaker from the account and its current state,
// afresh on each call, so a changed tank or level shows the next time a list is sent. An unknown
// account gives an empty entry, not null, and callers add the result to their lists without a
// check.
std::shared_ptr<QueueUser> TeamServer::queueUser(std::int64_t accountId, const std::string& teamId) const {
    auto user = std::make_shared<QueueUser>();
    const PlayerAccount* account = accounts_.byId(accountId);
    if (!account) return user;
    const auto state = states_.get(*account);
    const auto profile = state->user();
    const TankBuild tank = states_.wornTank(*state);
    user->set_guid(accountId);
    user->set_lv(profile->lv());
    user->set_nickname(account->nickname);
    user->set_country(text(profile->country()));
    user->set_vip(profile->vip());
    user->set_termscore(profile->termscore());
    user->set_termlv(profile->termlv());
    user->set_chassisEquipNo(tank.chassis);
    user->set_chassisLv(tank.chassisLv);
    user->set_turretEquipNo(tank.turret);
    user->set_turretLv(tank.turretLv);
    user->set_teamid(teamId);
    // The skin the member wears, which its place in the lobby shows.
    for (const auto& skin : state->skin())
        if (skin && skin->used() == 1) user->set_skin(skin->skinno());
    // Skins are walked to the end without a break, so if several were marked as used the last one
    // would be shown; with none marked the field stays unset.
    return user;
}

// Gives 0 when the server no longer has the session. The handlers read 0 as "no player" and test
// it before they look up a team.
std::int64_t TeamServer::player(const DevServer& server, const Session& session) const {
    return server.session(session.netId) ? logins_.accountOf(session.netId) : 0;
}

// Both sides must agree: the login records name a logic session for the account and the server
// still holds it. A nonzero result can therefore be passed straight to server.session and
// dereferenced, as the senders below do; 0 means offline.
std::int64_t TeamServer::onlineSession(const DevServer& server, std::int64_t accountId) const {
    const std::int64_t netId = logins_.logicSessionOf(accountId);
    return netId != 0 && server.session(netId) ? netId : 0;
}

// Answers only when the account itself belongs to the named team; otherwise the list is empty. The
// caller gets a copy, so later joins and leaves do not alter it.
std::vector<std::int64_t> TeamServer::membersWith(std::int64_t accountId, const std::string& teamId) const {
    const auto it = teamOf_.find(accountId);
    if (it == teamOf_.end() || it->second != teamId) return {};
    const auto team = teams_.find(teamId);
    return team == teams_.end() ? std::vector<std::int64_t>{} : team->second.members;
}

// Null means the account is in no team. The pointer leads into teams_, so it must not be used once
// removeMember may have ended the team.
Team* TeamServer::teamOf(std::int64_t accountId) {
    const auto it = teamOf_.find(accountId);
    if (it == teamOf_.end()) return nullptr;
    const auto team = teams_.find(it->second);
    return team == teams_.end() ? nullptr : &team->second;
}

// Splits a type of the form "room.scene" and settles the room and scene to play. "r1.s2" gives
// room "r1" and scene "s2", while "r1" alone leaves the scene empty and gets the room's first one.
// Both outputs are written along the way, even on failure, so they count only when the code is
// kOk.
std::int32_t TeamServer::roomAndScene(const std::string& type, const std::string& bigtype, std::string& room,
                                      std::string& scene) const {
    // Without a dot, find gives npos, and substr(0, npos) takes the whole text as the room.
    const std::size_t dot = type.find('.');
    room = type.substr(0, dot);
    scene = dot == std::string::npos ? std::string() : type.substr(dot + 1);
    if (room == "random" && scene == "bigrandom") {
        // The first open room of the big type stands for the random battle over all of them.
        room.clear();
        for (const RoomRow* candidate : rules_.roomsOfType(bigtype))
            if (schedule_.open(candidate->id)) {
                room = candidate->id;
                break;
            }
        if (room.empty()) return kUnknownRoom;
        // Setting the scene to "random" lets the draw below pick one from the room just found, the
        // same path as a request for "room.random".
        scene = "random";
    }
    const RoomRow* row = rules_.room(room);
    if (!row || row->scenes.empty()) return kUnknownRoom;
    if (scene.empty()) scene = row->scenes.front();
    if (scene == "random") scene = row->scenes[pickIndex(row->scenes.size())];
    // The scene may come straight from the request, so it has to be one the room lists and one the
    // rules know. join relies on that row later for the team's size.
    if (std::find(row->scenes.begin(), row->scenes.end(), scene) == row->scenes.end() || !rules_.scene(scene))
        return kUnknownRoom;
    // A closed room is reported only after room and scene have proved to exist, so the client can
    // tell "not now" from "no such room".
    return schedule_.open(room) ? kOk : kRoomClosed;
}

// Creates a team with its leader as first member and returns the stored element, which callers may
// go on changing. The leader must be in no team: teamOf_ holds one team per account, and a second
// entry would overwrite the first while the old team still listed him. create and duelAnswer check
// this beforehand.
Team& TeamServer::newTeam(std::int64_t leader, const std::string& room, const std::string& scene,
                          const std::string& bigtype) {
    // One counter feeds both ids: number 7 gives team id "team7" and queue id 1007. join asks for
    // both, so a team id alone does not let a player in.
    const std::int64_t number = nextTeam_++;
    Team team;
    team.id = "team" + std::to_string(number);
    team.queue = 1000 + number;
    team.room = room;
    team.scene = scene;
    team.bigtype = bigtype;
    team.leader = leader;
    team.members.push_back(leader);
    // The leader has no ready button: the leader's start is the ready, so the ready list holds it.
    team.ready.insert(leader);
    teamOf_[leader] = team.id;
    return teams_[team.id] = std::move(team);
}

template <class Message>
void TeamServer::pushToMembers(DevServer& server, const Team& team, Commands cmd, const Message& message,
                               std::int64_t except) const {
    // Members who are offline are passed over and the message is not kept for them. An except of 0
    // leaves nobody out, because 0 stands for no player.
    for (const std::int64_t member : team.members) {
        if (member == except) continue;
        if (const std::int64_t netId = onlineSession(server, member))
            sendTo(server, *server.session(netId), cmd, message);
    }
}

// Serves both as the answer to a create request and as an unasked push. With a frame the envelope
// is made from that request; with null it is made from a blank frame carrying just the command, as
// for the two players of a duel.
void TeamServer::sendCreated(DevServer& server, const Team& team, std::int64_t to,
                             const DecodedFrame* frame) const {
    CreateTeamResponse response;
    if (frame) {
        response.set_responseBase(envelope(*frame, kOk));
    } else {
        DecodedFrame pushed;
        pushed.cmd = Commands::MSG_ROOM_TEAM_CREATE;
        response.set_responseBase(envelope(pushed, kOk));
    }
    auto data = std::make_shared<CreateTeamResponse::Data>();
    data->set_create(team.leader);
    // A second leader exists only in a duel team; for an ordinary team the field is left unset and
    // not sent as 0.
    if (team.leaderB != 0) data->set_createB(team.leaderB);
    data->set_teamid(team.id);
    for (const std::int64_t member : team.members) data->users().push_back(queueUser(member, team.id));
    response.set_data(data);
    // The message goes to the account's current logic session, looked up here, and is dropped if
    // there is none.
    if (const std::int64_t netId = onlineSession(server, to))
        sendTo(server, *server.session(netId), Commands::MSG_ROOM_TEAM_CREATE, response);
}

void TeamServer::create(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<CreateTeamRequest>(frame);
    const std::int64_t me = player(server, session);
    std::string room, scene;
    // The order of the chain matters: params is read only after the null test, and roomAndScene
    // fills room and scene only when the player may create a team at all. A player already in a
    // team has to leave it first.
    std::int32_t code = !me || !request->params() ? kBadRequest
                        : teamOf(me)              ? kAlreadyInTeam
                                                  : roomAndScene(text(request->params()->type()),
                                                                 text(request->params()->bigtype()), room, scene);
    if (code != kOk) {
        replyCode<CreateTeamResponse>(server, session, frame, code);
        return;
    }
    const Team& team = newTeam(me, room, scene, text(request->params()->bigtype()));
    logLine("team " + team.id + " created by " + std::to_string(me) + " for " + room + "." + scene);
    sendCreated(server, team, me, &frame);
    // The create answer carries no ready list, and the leader counts as ready: a lone leader may start.
    pushReady(server, team);
}

// Gives a member the full state of his team: users, ready list, room, scene and queue id. Having
// no team, naming another team and a wrong queue id all get the same code.
void TeamServer::info(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<GetTeamInfoRequest>(frame);
    const std::int64_t me = player(server, session);
    const Team* team = me ? teamOf(me) : nullptr;
    // The leader never learns the queue id (the create answer has none) and asks with 0.
    if (!team || !request->params() || text(request->params()->team()) != team->id ||
        (request->params()->queue() != team->queue && request->params()->queue() != 0)) {
        replyCode<GetTeamInfoResponse>(server, session, frame, kWrongTeam);
        return;
    }
    GetTeamInfoResponse response;
    response.set_responseBase(envelope(frame, kOk));
    auto data = std::make_shared<GetTeamInfoResponse::Data>();
    data->set_teamid(team->id);
    for (const std::int64_t member : team->members) data->users().push_back(queueUser(member, team->id));
    data->prepare().assign(team->ready.begin(), team->ready.end());
    data->set_scene(team->scene);
    data->set_room(team->room);
    data->set_queue(team->queue);
    data->set_bigtype(team->bigtype);
    data->set_create(team->leader);
    if (team->leaderB != 0) data->set_createB(team->leaderB);
    response.set_data(data);
    reply(server, session, frame, response);
}

// Adds the caller to a team named by team id and queue id together. He is not put on the ready
// list, so match refuses the team until he has sent prepare.
void TeamServer::join(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<AddTeamRequest>(frame);
    const std::int64_t me = player(server, session);
    const auto params = request->params();
    const auto it = params ? teams_.find(text(params->team())) : teams_.end();
    Team* team = it == teams_.end() ? nullptr : &it->second;
    const SceneRow* scene = team ? rules_.scene(team->scene) : nullptr;
    // Each test guards the ones after it: with no params, team is null and params->queue() is
    // never reached. Duel teams and teams waiting for a match are closed to newcomers. A team
    // fills one side, half of the scene's people: with 10 people, 5 members are the limit and a
    // sixth player gets kTeamFull.
    const std::int32_t code = !me                                                   ? kBadRequest
                              : teamOf(me)                                          ? kAlreadyInTeam
                              : !team || params->queue() != team->queue             ? kWrongTeam
                              : team->leaderB != 0 || matchmaker_.waiting(team->id) ? kWrongTeam
                              : !scene || static_cast<int>(team->members.size()) >= scene->people / 2
                                  ? kTeamFull
                                  : kOk;
    if (code != kOk) {
        replyCode<AddTeamResponse>(server, session, frame, code);
        return;
    }
    team->members.push_back(me);
    teamOf_[me] = team->id;
    replyCode<AddTeamResponse>(server, session, frame, kOk);
    // The joiner has his plain reply, so this push goes to the others alone; he gets the full
    // member list through info.
    QueueAddTeamBroadcast joined;
    joined.set_user(queueUser(me, team->id));
    pushToMembers(server, *team, Commands::MSG_ROOM_TEAM_ADD_BROADCAST, joined, me);
}

// Any member may invite, not just the leader. Nothing is stored: the notice carries the team and
// queue ids that join asks for, and whether there is still a place is decided when the invited
// player joins.
void TeamServer::invite(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<InviteTeamRequest>(frame);
    const std::int64_t me = player(server, session);
    const Team* team = me ? teamOf(me) : nullptr;
    const std::int64_t target = request->params() ? request->params()->guid() : 0;
    const std::int64_t targetSession = target > 0 ? onlineSession(server, target) : 0;
    // Being offline is tested first, so a teammate who is offline gives kUnknownPlayer and one who
    // is online gives kBadRequest.
    const std::int32_t code = !team            ? kWrongTeam
                              : !targetSession ? kUnknownPlayer
                              : target == me || std::count(team->members.begin(), team->members.end(), target)
                                  ? kBadRequest
                              : teamOf(target) ? kAlreadyInTeam
                                               : kOk;
    replyCode<InviteTeamResponse>(server, session, frame, code);
    if (code != kOk) return;
    const PlayerAccount* account = accounts_.byId(me);
    InviteTeamNotice notice;
    notice.set_guid(me);
    notice.set_name(account ? account->nickname : "");
    notice.set_room(team->room);
    notice.set_queue(team->queue);
    notice.set_teamid(team->id);
    notice.set_bigtype(team->bigtype);
    sendTo(server, *server.session(targetSession), Commands::MSG_ROOM_TEAM_INVITE_NOTICE, notice);
}

// The one way out of a team, for leave and kick alike; kickedBy is 0 for a leave and the leader's
// id for a kick. When the last member goes, the team is erased and the reference passed in is
// dead, so callers must not touch the team afterwards.
void TeamServer::removeMember(DevServer& server, Team& team, std::int64_t member, std::int64_t kickedBy) {
    BeKickOutTeamNotice gone;
    gone.set_guid(kickedBy);
    gone.set_target(member);
    // A kicked member hears of it; one who leaves has the reply.
    pushToMembers(server, team, Commands::MSG_ROOM_TEAM_BEKICKOUT_NOTICE, gone, kickedBy == 0 ? member : 0);
    // The member is taken out only after the push above, which walks the member list; erased
    // earlier, a kicked player would not hear of it.
    team.members.erase(std::remove(team.members.begin(), team.members.end(), member), team.members.end());
    team.ready.erase(member);
    teamOf_.erase(member);
    // The matchmaker was given the users as they stood when match ran, so a changed line-up may
    // not stay queued. The leader has to start again.
    matchmaker_.cancel(team.id);
    if (team.members.empty()) {
        const std::string id = team.id;  // the key must outlive the erase
        logLine("team " + id + " ends");
        teams_.erase(id);
        return;
    }
    if (team.leader == member || team.leaderB == member) {
        if (team.leader == member) {
            // Joiners are appended and removal keeps the order, so the front is the member who has
            // been in the team longest.
            team.leader = team.members.front();
            team.ready.insert(team.leader);
        }
        if (team.leaderB == member) team.leaderB = 0;
        TeamCreaterChangeNotice lead;
        lead.set_guid(team.leader);
        // The lead notice and the ready list go out together, because the change of leader may
        // have added a name to the list.
        pushToMembers(server, team, Commands::MSG_ROOM_TEAM_CREATER_CHANGE, lead);
        pushReady(server, team);
    }
}

void TeamServer::leave(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<OutTeamRequest>(frame);
    const std::int64_t me = player(server, session);
    // With me at 0 the team is null as well, but that case passes the kNoTeam test and is refused
    // below with kWrongTeam.
    Team* team = me ? teamOf(me) : nullptr;
    // A player in no team has nothing to leave: the answer says so and nothing changes.
    if (me && !team) {
        replyCode<OutTeamResponse>(server, session, frame, kNoTeam);
        return;
    }
    // The client forgets its team id once a room is distributed, so a leave without one is from the
    // player's own team; another team's id is refused.
    const std::string named = request->params() ? text(request->params()->teamid()) : std::string();
    if (!team || !request->params() || (!named.empty() && named != team->id)) {
        replyCode<OutTeamResponse>(server, session, frame, kWrongTeam);
        return;
    }
    // The reply is sent before the removal, which may erase the team and pushes notices to those
    // who stay.
    replyCode<OutTeamResponse>(server, session, frame, kOk);
    removeMember(server, *team, me, 0);
}

void TeamServer::kick(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<KickOutTeamRequest>(frame);
    const std::int64_t me = player(server, session);
    Team* team = me ? teamOf(me) : nullptr;
    const auto params = request->params();
    const std::int64_t target = params ? params->kickid() : 0;
    // Only the leader may kick, and not himself; naming himself or someone outside the team gives
    // kUnknownPlayer. The leader therefore stays, and a kick cannot empty the team.
    const std::int32_t code =
        !team || !params || text(params->teamid()) != team->id                            ? kWrongTeam
        : team->leader != me                                                              ? kNotLeader
        : target == me || !std::count(team->members.begin(), team->members.end(), target) ? kUnknownPlayer
                                                                                          : kOk;
    server.replyCode(session, frame, code);
    if (code == kOk) removeMember(server, *team, target, me);
}

void TeamServer::prepare(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<PrepareTeamRequest>(frame);
    const std::int64_t me = player(server, session);
    Team* team = me ? teamOf(me) : nullptr;
    if (!team || !request->params() || text(request->params()->teamId()) != team->id) {
        server.replyCode(session, frame, kWrongTeam);
        return;
    }
    // 1 marks the caller ready and any other value takes the mark away. The list is a set, so
    // repeating a request changes nothing. Success has no reply of its own: the broadcast below
    // also reaches the caller and serves as the answer.
    if (request->params()->prepare() == 1) {
        team->ready.insert(me);
    } else {
        team->ready.erase(me);
    }
    pushReady(server, *team);
}

// Sends the whole list and not just the change, so a client that missed an earlier push is right
// again after the next one.
void TeamServer::pushReady(DevServer& server, const Team& team) const {
    PrepareTeamBroadcast ready;
    ready.guids().assign(team.ready.begin(), team.ready.end());
    pushToMembers(server, team, Commands::MSG_ROOM_TEAM_PREPARE_BROADCAST, ready);
}

// Lets a client find out whether it still belongs to a team. It is answered in either case, under
// a command of its own, and an empty team id means no team.
void TeamServer::existCheck(DevServer& server, const Session& session, const DecodedFrame&) {
    const std::int64_t me = player(server, session);
    const Team* team = me ? teamOf(me) : nullptr;
    TeamExistResponse response;
    response.set_teamid(team ? team->id : "");
    if (team) {
        response.set_type(team->room);
        response.set_bigtype(team->bigtype);
        response.set_vgroup(0);
    }
    sendTo(server, session, Commands::MSG_ROOM_TEAM_EXIST, response);
}

// The leader's start: checks the team, tells its members and hands it to the matchmaker.
void TeamServer::match(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const std::int64_t me = player(server, session);
    Team* team = me ? teamOf(me) : nullptr;
    // The test for a team comes first, so the lambda never runs on null. A lone leader passes,
    // since newTeam put him on the ready list.
    const bool allReady = team && std::all_of(team->members.begin(), team->members.end(),
                                              [&](std::int64_t m) { return team->ready.count(m) > 0; });
    // A team already waiting is refused, so it cannot be queued twice. The schedule is asked again
    // because the room may have closed since the team was made.
    const std::int32_t code = !team                           ? kWrongTeam
                              : team->leader != me            ? kNotLeader
                              : !allReady                     ? kNotReady
                              : matchmaker_.waiting(team->id) ? kBadRequest
                              : !schedule_.open(team->room)   ? kRoomClosed
                                                              : kOk;
    replyCode<MateTeamResponse>(server, session, frame, code);
    if (code != kOk) return;
    logLine("team " + team->id + " queued by its leader " + std::to_string(me));
    MateTeamBroadcast matching;
    matching.set_team(team->id);
    // Sent before enqueue, so members learn that matching has begun ahead of whatever enqueue
    // itself sends them.
    pushToMembers(server, *team, Commands::MSG_ROOM_TEAM_MATE_BROADCAST, matching);
    std::vector<std::shared_ptr<QueueUser>> users;
    for (const std::int64_t member : team->members) users.push_back(queueUser(member, team->id));
    matchmaker_.enqueue(server, *team, std::move(users));
}

// On success the asker gets no reply; the target gets the notice with the code, and the asker
// hears once it is answered. On failure the same notice type goes back to the asker with the
// reason in its agree field.
void TeamServer::duelAsk(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<PKInviteAskRequest>(frame);
    const std::int64_t me = player(server, session);
    const std::int64_t target = request->params() ? request->params()->target() : 0;
    const std::int64_t targetSession = target > 0 ? onlineSession(server, target) : 0;
    PKInvitePKNotice notice;
    notice.set_inviter(me);
    const PlayerAccount* account = accounts_.byId(me);
    notice.set_invitename(account ? account->nickname : "");
    // Both players must be free of a team, since an accepted duel puts them into a new one.
    const std::int32_t agree = !me || !targetSession                          ? kDuelUnknownPlayer
                               : target == me || teamOf(me) || teamOf(target) ? kDuelNotPossible
                                                                              : kDuelInvite;
    if (agree != kDuelInvite) {
        notice.set_agree(agree);
        reply(server, session, frame, notice);
        return;
    }
    const std::string code = inviteCode();
    duels_[code] = DuelInvite{me, target};
    notice.set_invitecode(code);
    notice.set_agree(kDuelInvite);
    sendTo(server, *server.session(targetSession), Commands::MSG_ROOM_PKINVITE_ASK, notice);
}

void TeamServer::duelAnswer(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<PKInviteAnswerRequest>(frame);
    const std::int64_t me = player(server, session);
    const auto params = request->params();
    // Without params the iterator is set to the end, so the test below also covers the null case
    // and params may be used after it.
    const auto it = params ? duels_.find(params->invitecode()) : duels_.end();
    PKInvitePKNotice notice;
    // Only the player who was asked may answer. A session without an account has me at 0, which
    // cannot match, as duelAsk stores only targets above 0.
    if (it == duels_.end() || it->second.target != me) {
        notice.set_agree(kDuelNotPossible);
        reply(server, session, frame, notice);
        return;
    }
    // Copied out because the erase invalidates the iterator. Erasing before the outcome is known
    // makes a code good for one answer: a second one gets kDuelNotPossible.
    const DuelInvite duel = it->second;
    duels_.erase(it);
    notice.set_inviter(duel.inviter);
    const std::int64_t inviterSession = onlineSession(server, duel.inviter);
    // A refusal is told to the inviter if he is online; the one who refuses gets no message back.
    if (params->agreed() != 1) {
        notice.set_agree(kDuelRefused);
        if (inviterSession)
            sendTo(server, *server.session(inviterSession), Commands::MSG_ROOM_PKINVITE_ANSWER, notice);
        return;
    }
    std::string room, scene;
    // Checked anew because time has passed since the ask: the inviter may have gone offline,
    // either player may have joined a team, or the room may have closed.
    if (!inviterSession || teamOf(duel.inviter) || teamOf(me) ||
        roomAndScene(kDuelRoom, "PK", room, scene) != kOk) {
        notice.set_agree(kDuelNotPossible);
        reply(server, session, frame, notice);
        return;
    }
    Team& team = newTeam(duel.inviter, room, scene, "PK");
    // The second leader marks the team as a duel, which closes it to join. newTeam readied only
    // the inviter, so the other player still has to send prepare before the inviter can start the
    // match.
    team.leaderB = me;
    team.members.push_back(me);
    teamOf_[me] = team.id;
    logLine("duel team " + team.id + " of " + std::to_string(duel.inviter) + " and " + std::to_string(me));
    for (const std::int64_t member : team.members) sendCreated(server, team, member, nullptr);
}

// Lists the online players who could be invited. Nothing is drawn at random and there is no limit:
// all who pass the filter are sent, in the order of the login records.
void TeamServer::randomUsers(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const std::int64_t me = player(server, session);
    RandomUserResponse response;
    response.set_responseBase(envelope(frame, me ? kOk : kBadRequest));
    auto data = std::make_shared<RandomUserResponse::Data>();
    for (const auto& [accountId, netId] : logins_.online()) {
        // Players already in a team cannot be invited.
        if (accountId == me || !server.session(netId) || teamOf(accountId)) continue;
        if (const PlayerAccount* account = accounts_.byId(accountId))
            data->users().push_back(std::make_shared<User>(*states_.get(*account)->user()));
    }
    if (me) response.set_data(data);
    reply(server, session, frame, response);
}

void TeamServer::onlineState(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<OnLineStateRequest>(frame);
    OnLineStateResponse response;
    response.set_responseBase(envelope(frame, player(server, session) ? kOk : kBadRequest));
    auto data = std::make_shared<OnLineStateResponse::Data>();
    if (request->params())
        for (const std::int64_t id : request->params()->guids()) {
            // Offline is tested first, so a player who lost the connection shows as offline even
            // if a room still lists him.
            const int state = !onlineSession(server, id)   ? kOffline
                              : !rooms_.roomOf(id).empty() ? kInRoom
                                                           : kOnline;
            // Each id asked for gives one text of id and state, in the order of the request:
            // "42_2" says player 42 is in a room, "42_0" that he is offline.
            data->states().push_back(std::to_string(id) + "_" + std::to_string(state));
        }
    response.set_data(data);
    reply(server, session, frame, response);
}

}  // namespace devserver
