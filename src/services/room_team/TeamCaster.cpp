/*
 * Keeps the local player's team in step with the server: requests go out from here, and the
 * replies and broadcasts change the members, the ready list, the leader and the windows. A created
 * team goes from its reply straight to teamNew. A join takes two steps: the add reply asks for the
 * team info, and that reply reaches teamNew through teamUpdate. A leader id of 0 stands for no
 * team, and teamClean, teamLeave and teamUpdate branch on it. The team id is kept both on the user
 * record and in requireTeamId_, and the two can differ while a join is under way.
 */
#include "services/room_team/TeamCaster.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/Errors.h"
#include "data/HelperFormulas.h"
#include "data/Localization.h"
#include "engine/Engine.h"
#include "net/NetResponseBase.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/envelopes.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_lifecycle.h"
#include "protocol/team/team_members.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomNet.h"
#include "services/room_team/RoomScripts.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {

using C = protocol::Commands;
using namespace roomnet;

TeamCaster::TeamCaster(std::shared_ptr<RoomScripts> scripts) : scripts_(std::move(scripts)) {}

TeamCaster::~TeamCaster() = default;

// Empty both without a team and without a logged-in user, so a non-empty result also proves that
// the user exists.
std::string TeamCaster::userTeam() {
    const Player* player = Player::current();
    return player && player->user ? player->user->team() : std::string();
}

// Without a logged-in user the name is dropped silently.
void TeamCaster::setUserTeam(const std::string& team) {
    if (Player* player = Player::current(); player && player->user) player->user->set_team(team);
}

// The common start of the reply handlers: it insists on an envelope, passes on the server time
// when one was sent, and logs the code. The returned reference points into the envelope, so the
// caller must keep its response alive while using it.
const protocol::ResponseBase& TeamCaster::answer(const std::shared_ptr<protocol::ResponseBase>& base,
                                                 const char* name) {
    if (!base) throw MalformedInputError(std::string(name) + " has no envelope");
    if (base->timeSpecified()) NetResponseBase::nrbResponseBase(base->time());
    log(fmt::format("{0} ====== {1}", name, base->code()));
    return *base;
}

// Both ids use 0 for none, so the answer has meaning only with a user logged in.
bool TeamCaster::isLeader() const {
    return localUserId() == leaderId_;
}

bool TeamCaster::isPrepare(std::int64_t id) const {
    return std::find(prepareGUIDs.begin(), prepareGUIDs.end(), id) != prepareGUIDs.end();
}

// The leader counts like the others: with members 5 and 8 and only 5 ready the result is false. A
// null entry makes it false, an empty team makes it true.
bool TeamCaster::isAllPrepare() const {
    return std::all_of(teamMembers.begin(), teamMembers.end(),
                       [this](const auto& m) { return m && isPrepare(m->guid()); });
}

// Looks in the member list, not at a queue id; null entries are skipped.
bool TeamCaster::teamGetIsInQueue(std::int64_t id) const {
    return std::any_of(teamMembers.begin(), teamMembers.end(),
                       [id](const auto& m) { return m && m->guid() == id; });
}

// Answers to invites are matched by order alone. An id left from an earlier login would be taken
// for the oldest invite and shift the answers after it.
void TeamCaster::gameLogin() {
    invitesAwaited_.clear();
    IsNeedCheckTeamExist = true;
    matchStartTime = 0;
    sStopWaitDistributeInfo();
}

void TeamCaster::gameLogout() {
    // These two steps stand outside teamClean, which returns at once when no team is held.
    invitesAwaited_.clear();
    sStopWaitDistributeInfo();
    teamClean(false);
}

// Forgets the held team; a second call does nothing, as the leader id is 0 by then. With isinroom
// the data goes but the windows stay. The invites awaiting an answer and the room's big type are
// left alone.
void TeamCaster::teamClean(bool isinroom) {
    if (leaderId_ == 0) return;
    matchStartTime = 0;
    leaderId_ = 0;
    requireTeamId_.clear();
    requireQueue_ = 0;
    curRoomId_.clear();
    teamMembers.clear();
    prepareGUIDs.clear();
    successlist.clear();
    isRevert = false;
    if (Player* player = Player::current(); player && player->user) {
        player->user->set_team(std::string());
        need<RoomChat>().ClearChatTeamData();
    }
    log("[Team] Clean 0000000000000");
    if (isinroom) return;
    auto& screens = need<RoomScreens>();
    screens.closeWindow("FormTeamWindow", true);
    scripts_->call("LuaUIManager.Close", {LuaValue("ShowMsgWindow"), LuaValue(true), LuaValue(true)});
    screens.closeWindow("InformWindow", false);
    screens.closeWindow("ChatWindow", false);
}

void TeamCaster::teamLeave(bool closeUI) {
    // Must be tested before teamClean, which sets the leader id to 0.
    if (leaderId_ == 0) return;
    teamClean(false);
    // teamClean has already closed this window through the screens service; closeUI adds the close
    // through the Lua window manager.
    if (closeUI)
        scripts_->call("LuaUIManager.Close", {LuaValue("FormTeamWindow"), LuaValue(true), LuaValue(false)});
}

// Runs one check per gameLogin. The flag falls before the team is looked at, so a call that finds
// no team uses the check up as well.
void TeamCaster::TeamExist() {
    if (!IsNeedCheckTeamExist) return;
    IsNeedCheckTeamExist = false;
    if (userTeam().empty()) return;
    const Player* player = Player::current();
    // A team name without a queue id cannot be rejoined, so it is cleared without asking the
    // server.
    if (player->user->queue() != 0) {
        // Stays set through the exist, add and info replies until teamNew takes its restore
        // branch; a failure on the way clears it.
        isRevert = true;
        sevTeamExistCheckRequest();
    } else {
        setUserTeam("");
    }
}

// Rejoins with the team and queue of the user record. The join may still stop at the
// slow-connection question.
void TeamCaster::teamRevert(const std::string& addtype, std::int32_t vgroup) {
    const Player* player = Player::current();
    if (!player || !player->user) return;
    requireTeamId_ = player->user->team();
    requireQueue_ = player->user->queue();
    sevAddTeamRequest(player->user->team(), player->user->queue(), addtype, vgroup);
}

// Takes over a team that was not held before and opens its window. The ready list is not touched
// here: the create request has emptied it, or the info reply has just filled it.
void TeamCaster::teamNew(std::int64_t leaderId, const std::string& teamId, const Members& members, bool ispk,
                         std::int64_t leaderBId) {
    lastTeamId = teamId;
    setUserTeam(teamId);
    if (Player* player = Player::current()) player->lastispk = ispk;
    requireTeamId_ = teamId;
    // The queue id stays the one the join named: the team-info request sends it back.
    leaderId_ = leaderId;
    teamMembers = members;
    if (ispk) {
        // Later invites send this as their room type, in place of the room named by the info
        // reply.
        curRoomId_ = "random";
        isRevert = false;
        scripts_->call("LuaUIManager.Close", {LuaValue("ShowMsgWindow"), LuaValue(true), LuaValue(true)});
        // A pk team has two leaders, so its window is opened through the scripts with both ids and
        // the member records.
        ScriptTable params;
        params.values = {
            {"leaderA", LuaValue(leaderId)}, {"leaderB", LuaValue(leaderBId)}, {"teamId", LuaValue(teamId)}};
        params.lists = {{"members", scriptRecords(members)}};
        scripts_->call("LuaUIManager.Open", {LuaValue("FormTeamWindow"), std::move(params)});
        return;
    }
    // A restored team opens by broadcast even for its leader, and the flag is used up so that the
    // next team opens normally.
    if (isRevert) {
        broadcast(GameEvents::EVT_WINDOW_NAME_OPEN, false, std::string("FormTeamWindow"));
        isRevert = false;
        return;
    }
    if (isLeader())
        need<RoomScreens>().openFormTeamWindow(true);
    else
        broadcast(GameEvents::EVT_WINDOW_NAME_OPEN, false, std::string("FormTeamWindow"));
}

// Opens a team only when none is held and the server names a leader. Holding 0 and receiving 42
// goes to teamNew; holding 42 and receiving 43 just replaces the data and refreshes the list.
// Without isFocusAll a held team keeps its leader and members and only the refresh goes out.
void TeamCaster::teamUpdate(std::int64_t leaderId, const std::string& teamid, bool ispk,
                            std::int64_t leaderBId, const Members& members, bool isFocusAll) {
    // The room service gets the members in both cases, before a window can open.
    if (room_) room_->QueueUserUpdate(members);
    if (leaderId == 0 || leaderId_ != 0) {
        if (isFocusAll) {
            leaderId_ = leaderId;
            teamMembers = members;
        }
        broadcast(GameEvents::EVT_FORM_LIST, false);
        return;
    }
    teamNew(leaderId, teamid, members, ispk, leaderBId);
}

void TeamCaster::teamAdd(const std::shared_ptr<protocol::QueueUser>& user) {
    if (!user) return;
    // A repeated join swaps the record in place, so a member is not listed twice and keeps the
    // same position; the method then returns without a broadcast.
    for (auto& member : teamMembers) {
        if (member && member->guid() == user->guid()) {
            member = user;
            return;
        }
    }
    teamMembers.push_back(user);
    log(fmt::format("Team add -> id = {0}  teamMembers = {1}", user->guid(), teamMembers.size()));
    broadcast(GameEvents::EVT_FORM_LIST, false);
}

void TeamCaster::teamLeaveMember(std::int64_t id) {
    const auto it = std::find_if(teamMembers.begin(), teamMembers.end(),
                                 [id](const auto& m) { return m && m->guid() == id; });
    // A member already gone causes no broadcast, so a repeated notice has no effect.
    if (it == teamMembers.end()) return;
    teamMembers.erase(it);
    // Leaving clears the id from the ready and success lists too, or a player who joins again
    // would start out as ready. The lists are changed before the broadcasts, so listeners see the
    // new state.
    std::erase(prepareGUIDs, id);
    log(fmt::format("Team leave -> id = {0} teamMembers = {1}", id, teamMembers.size()));
    std::erase(successlist, id);
    broadcast(GameEvents::EVT_FORM_LIST, false);
    broadcast(GameEvents::EVT_MEMBER_LEAVE, true, id);
    broadcast(GameEvents::EVT_REMOVE_TIME, true, id);
}

// Makes the ready list match guids and announces the differences. Holding 5 and 8 and receiving 8
// and 9 announces 9 as ready and 5 as not ready, while 8 stays silent. With isClean the list is
// emptied first: 8 and 9 are both announced as ready, and nothing is said about 5.
void TeamCaster::memberPrepare(const std::vector<std::int64_t>& guids, bool isClean) {
    if (isClean) prepareGUIDs.clear();
    for (const std::int64_t id : guids) {
        if (isPrepare(id)) continue;
        prepareGUIDs.push_back(id);
        broadcast(GameEvents::EVT_FOUCE_STATE_UPDATE, true, id, true);
    }
    // A copy, because the loop erases from the list it would otherwise be walking.
    const auto held = prepareGUIDs;
    for (const std::int64_t id : held) {
        if (std::find(guids.begin(), guids.end(), id) != guids.end()) continue;
        std::erase(prepareGUIDs, id);
        broadcast(GameEvents::EVT_FOUCE_STATE_UPDATE, true, id, false);
    }
}

// False while an earlier request of this command is still held; callers then send nothing and
// leave their state as it was.
bool TeamCaster::beginRequest(C cmd) {
    return GameNet::TakeRequestHold(cmd);
}

void TeamCaster::endRequest(C cmd) {
    GameNet::ReleaseRequestHold(cmd);
}

void TeamCaster::sevCreateTeamRequest(const std::string& type, const std::string& bigtype) {
    if (!beginRequest(C::MSG_ROOM_TEAM_CREATE)) return;
    log("<---sevCreateTeamRequest");
    // The room id is the part before the first dot: "12.3" gives "12". Without a dot find returns
    // npos and the whole text is taken.
    curRoomId_ = type.substr(0, type.find('.'));
    curRoomBigType_ = bigtype;
    // teamNew does not reset this list, so ready marks of an earlier team must go here.
    prepareGUIDs.clear();
    log(fmt::format(" roomtype = {0}, roomid = {1} ", bigtype, type));
    auto request = std::make_shared<protocol::CreateTeamRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_CREATE));
    auto params = std::make_shared<protocol::CreateTeamRequest::Params>();
    params->set_type(type);
    params->set_bigtype(bigtype);
    request->set_params(params);
    send(C::MSG_ROOM_TEAM_CREATE, request);
}

// Sends the team and queue that addTeamSend recorded; the reply then overwrites both.
void TeamCaster::sevGetTeamInfoRequest() {
    log("<---sevGetTeamInfoRequest requireTeamId = " + requireTeamId_ +
        " requireQueued_ = " + std::to_string(requireQueue_));
    auto request = std::make_shared<protocol::GetTeamInfoRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_GETINFO));
    auto params = std::make_shared<protocol::GetTeamInfoRequest::Params>();
    params->set_team(requireTeamId_);
    params->set_queue(requireQueue_);
    request->set_params(params);
    send(C::MSG_ROOM_TEAM_GETINFO, request);
}

void TeamCaster::addTeamSend(const std::string& team, std::int64_t queue, const std::string& roomtype,
                             std::int32_t vgroup) {
    // Recorded before sending, since the info request that follows a successful join reads them.
    requireTeamId_ = team;
    requireQueue_ = queue;
    auto request = std::make_shared<protocol::AddTeamRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_ADD));
    auto params = std::make_shared<protocol::AddTeamRequest::Params>();
    params->set_team(team);
    params->set_queue(queue);
    // An empty room type is left out of the message instead of being sent as an empty field.
    if (!roomtype.empty()) params->set_roomtype(roomtype);
    params->set_vgroup(vgroup);
    // The big type comes from the last invite notice or exist reply; without one an empty text is
    // sent.
    params->set_bigtype(InviteBigType.value_or(""));
    request->set_params(params);
    send(C::MSG_ROOM_TEAM_ADD, request);
}

// Joins at once on a good connection and asks the player first on a slow one.
void TeamCaster::sevAddTeamRequest(const std::string& team, std::int64_t queue, const std::string& roomtype,
                                   std::int32_t vgroup) {
    log("<---sevAddTeamRequest");
    // Copies its arguments, as the question may be answered long after this call has returned. A
    // vgroup above 0 marks the join as pk on the player.
    const auto joined = [team, queue, roomtype, vgroup, this] {
        addTeamSend(team, queue, roomtype, vgroup);
        if (vgroup > 0)
            if (Player* player = Player::current()) player->lastispk = true;
    };
    GameNet* net = GameNet::instance();
    // The ping must exceed the limit: at a limit of 200, a ping of 200 joins directly and 201
    // asks. Without a network service the question is skipped.
    if (net && net->getPing() > static_cast<float>(need<RoomFlow>().netAlert())) {
        // Giving up leaves the team that was to be joined, not whichever team is held at that moment.
        need<RoomScreens>().askQuestion(Localization::Get("ui_ping_delay_tip"),
                                        Localization::Get("ui_makesure"), joined, [this, team] {
                                            isRevert = false;
                                            setUserTeam("");
                                            outTeamSend(team);
                                        });
        return;
    }
    joined();
}

void TeamCaster::sevInviteTeamRequest(std::int64_t id) {
    // One hold per invited player: a second friend's invite goes while the first waits.
    if (!GameNet::TakeRequestHold(C::MSG_ROOM_TEAM_INVITE, std::to_string(id))) return;
    log("<---sevInviteTeamRequest");
    tmpId = id;
    std::erase(invitesAwaited_, id);  // a lapsed invite of this player gets no answer any more
    // Newest at the back. After inviting 5 and 8, a second invite to 5 leaves 8, 5, so the next
    // answer counts for 8.
    invitesAwaited_.push_back(id);
    auto request = std::make_shared<protocol::InviteTeamRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_INVITE));
    auto params = std::make_shared<protocol::InviteTeamRequest::Params>();
    params->set_guid(id);
    params->set_roomtype(curRoomId_);
    params->set_bigtype(curRoomBigType_);
    request->set_params(params);
    send(C::MSG_ROOM_TEAM_INVITE, request);
}

// Names the team last asked for or confirmed, which is not necessarily the one on the user record.
void TeamCaster::sevOutTeamRequest() {
    outTeamSend(requireTeamId_);
}

// Changes no team data: the team is held until sevOutTeamResponse cleans it.
void TeamCaster::outTeamSend(const std::string& teamid) {
    if (!beginRequest(C::MSG_ROOM_TEAM_OUT)) return;
    log("<---sevOutTeamRequest");
    auto request = std::make_shared<protocol::OutTeamRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_OUT));
    auto params = std::make_shared<protocol::OutTeamRequest::Params>();
    params->set_teamid(teamid);
    request->set_params(params);
    send(C::MSG_ROOM_TEAM_OUT, request);
}

// Held per kicked player, so two members can be kicked one after the other. The member stays
// listed until the notice arrives.
void TeamCaster::sevKickOutTeamRequest(std::int64_t kickID) {
    if (!GameNet::TakeRequestHold(C::MSG_ROOM_TEAM_KICKOUT, std::to_string(kickID))) return;
    log("<---sevKickOutTeamRequest");
    auto request = std::make_shared<protocol::KickOutTeamRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_KICKOUT));
    auto params = std::make_shared<protocol::KickOutTeamRequest::Params>();
    params->set_kickid(kickID);
    params->set_teamid(requireTeamId_);
    request->set_params(params);
    send(C::MSG_ROOM_TEAM_KICKOUT, request);
}

// The ready list is not changed here; it follows the server's broadcast, so a refused request has
// nothing to undo in it.
void TeamCaster::sevPrepareTeamRequest(std::int32_t prepare) {
    if (!beginRequest(C::MSG_ROOM_TEAM_PREPARE)) return;
    log("<---sevPrepareTeamRequest");
    auto request = std::make_shared<protocol::PrepareTeamRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_PREPARE));
    auto params = std::make_shared<protocol::PrepareTeamRequest::Params>();
    params->set_teamId(requireTeamId_);
    params->set_prepare(prepare);
    request->set_params(params);
    send(C::MSG_ROOM_TEAM_PREPARE, request);
}

// Takes no hold; TeamExist guards its call with the flag that it clears first.
void TeamCaster::sevTeamExistCheckRequest() {
    log("<---sevTeamExistCheckRequest");
    auto request = std::make_shared<protocol::TeamExistCheckRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_EXIST_CHECK));
    send(C::MSG_ROOM_TEAM_EXIST_CHECK, request);
}

void TeamCaster::sevCreateTeamResponse(const std::optional<Bytes>& data) {
    log("--->sevCreateTeamResponse");
    // Comes before the envelope check, which can throw and would otherwise leave the create
    // request held.
    endRequest(C::MSG_ROOM_TEAM_CREATE);  // also when the handler is called without the dispatch
    const auto response = decodeBody<protocol::CreateTeamResponse>(data);
    const auto& base = answer(response->responseBase(), "CreateTeamResponse");
    // Done before the code is looked at, so the windows close after a failure too.
    need<RoomScreens>().closeWindow("InformWindow", false);
    scripts_->call("LuaUIManager.Close", {LuaValue("ShowMsgWindow"), LuaValue(true), LuaValue(true)});
    if (base.code() == 1) {
        const auto& d = response->data();
        if (!d) throw MalformedInputError("a created team without its data");
        // A second leader in the data is what makes this a pk team.
        teamNew(d->create(), d->teamid(), d->users(), d->createBSpecified(), d->createB());
    } else if (base.code() != 110) {
        HelperFormulas::hlpResponseError(base, true);
    }
}

void TeamCaster::sevGetTeamInfoResponse(const std::optional<Bytes>& data) {
    log("--->sevGetTeamInfoResponse");
    const auto response = decodeBody<protocol::GetTeamInfoResponse>(data);
    const auto& base = answer(response->responseBase(), "GetTeamInfoResponse");
    if (base.code() == 1) {
        const auto& d = response->data();
        if (!d) throw MalformedInputError("team info without its data");
        // The ids, ready list and room are stored before teamUpdate. A window it opens then finds
        // them in place, and the "random" that teamNew sets for a pk team is not overwritten by
        // the room stored here.
        requireQueue_ = d->queue();
        requireTeamId_ = d->teamid();
        memberPrepare(d->prepare(), true);
        curRoomId_ = d->room().value_or("");
        curRoomBigType_ = d->bigtype().value_or("");
        teamUpdate(d->create(), d->teamid(), d->createBSpecified(), d->createB(), d->users(), true);
        return;
    }
    isRevert = false;
    // In a failed rejoin the user record already names this team, so it is forgotten quietly. In a
    // fresh join the record does not name it yet, and the player sees the error.
    if (requireTeamId_ == userTeam())
        setUserTeam("");
    else
        HelperFormulas::hlpResponseError(base, true);
}

void TeamCaster::sevAddTeamResponse(const std::optional<Bytes>& data) {
    log("--->sevAddTeamResponse");
    const auto response = decodeBody<protocol::AddTeamResponse>(data);
    const auto& base = answer(response->responseBase(), "AddTeamResponse");
    if (base.code() == 1) {
        // Used up by this join, so the next one does not carry the big type of an old invite.
        InviteBigType = std::string();
        // The add reply is not used for members; they come with the info reply. isRevert is left
        // as it is, so a restore goes on.
        sevGetTeamInfoRequest();
        return;
    }
    isRevert = false;
    setUserTeam("");
    HelperFormulas::hlpResponseError(base, false);
}

void TeamCaster::sevInviteTeamResponse(const std::optional<Bytes>& data) {
    log("--->sevInviteTeamResponse");
    // The server answers a connection's invites in order: this answer is for the oldest one sent.
    if (!invitesAwaited_.empty()) {
        // Taken off before the body is decoded, so even a malformed answer uses up its place and
        // later answers still meet the right player. With none awaited, tmpId keeps its last
        // value.
        tmpId = invitesAwaited_.front();
        invitesAwaited_.pop_front();
        // also when the handler is called without the dispatch
        GameNet::ReleaseRequestHold(C::MSG_ROOM_TEAM_INVITE, std::to_string(tmpId));
    }
    const auto response = decodeBody<protocol::InviteTeamResponse>(data);
    const auto& base = answer(response->responseBase(), "InviteTeamResponse");
    if (base.code() == 1) {
        toast(Localization::Get("ui_text_invited"));
        broadcast(GameEvents::EVT_FOUCE_SEND_INVITE_PLAYER, true, tmpId);
    } else {
        // The text key is built from the command number and the code: command 7 with code 3 looks
        // up "function_7_3".
        toast(Localization::Get(fmt::format("function_{0}_{1}", static_cast<int>(base.act()), base.code())));
    }
}

// Shows an invite only with the garage window ready, a window on top other than the sign-in one,
// and no team or room held. The script check comes first and ends the method when it returns true.
void TeamCaster::sevInviteTeamNotice(const std::optional<Bytes>& data) {
    log("--->sevInviteTeamNotice");
    if (scripts_->callBool("SysNoviceTask.gettaskstate", {})) return;
    auto& screens = need<RoomScreens>();
    if (!screens.garageWindowReady()) return;
    const auto notice = decodeBody<protocol::InviteTeamNotice>(data);
    // Kept for the join that may follow. It is stored before the window checks, so it changes even
    // if the invite is not shown.
    InviteBigType = notice->bigtype().value_or("");
    const std::string top = screens.topWindowName();
    if (top.empty() || top == "SignInDayWindow") return;
    auto& chat = need<RoomChat>();
    // Lowered again right after the invite is shown; for a player who already has a team or a room
    // the flag stays raised.
    chat.setInvited(true);
    if (userTeam().empty() && (!room_ || !room_->roomId)) {
        scripts_->call("GameHelper.ShowInvite", {LuaValue(notice)});
        chat.setInvited(false);
    }
}

void TeamCaster::sevOutTeamResponse(const std::optional<Bytes>& data) {
    log("--->sevOutTeamResponse");
    const auto response = decodeBody<protocol::OutTeamResponse>(data);
    const auto& base = answer(response->responseBase(), "OutTeamResponse");
    // Codes 1 and 11 pass quietly. Other codes show an error, but the team is cleaned in each
    // case, so the client does not stay in a team it asked to leave.
    if (base.code() != 1 && base.code() != 11) HelperFormulas::hlpResponseError(base, true);
    teamClean(false);
    broadcast(GameEvents::EVT_TUTORIAL_BATTLEOVER_TEAMOUT, false);
}

// The member list changes with the notice in sevBeKickOutTeamNotice, not with this answer.
void TeamCaster::sevKickOutTeamResponse(const std::optional<Bytes>&) {
    log("--->sevKickOutTeamResponse");
}

// The two ids tell the cases apart: both 0 is a disbanded team, a target alone is a member who
// left, and both set is a kick. For local user 5, by 0 and target 8 removes member 8, while by 3
// and target 5 leaves the team with a message.
void TeamCaster::sevBeKickOutTeamNotice(const std::optional<Bytes>& data) {
    log("--->sevBeKickOutTeamNotice");
    const auto notice = decodeBody<protocol::BeKickOutTeamNotice>(data);
    const bool garage = need<RoomScreens>().currentPanelName() == "GaragePanel";
    const std::int64_t by = notice->guid(), target = notice->target(), me = localUserId();
    // A member who left or was kicked is one of this team's; a notice about anyone else is not ours.
    if (target > 0 && target != me && !teamGetIsInQueue(target)) {
        log(fmt::format("kick notice for {0}, who is not in this team: dropped", target), "yellow");
        return;
    }
    if (by == 0 && target == 0) {
        if (garage) {
            toast(Localization::Get("ui_team_disbanded"));
            teamLeave(true);
        }
        // Runs on other panels too, where the message and teamLeave are skipped, so the user
        // record stops naming the disbanded team.
        isRevert = false;
        setUserTeam("");
    } else if (by == 0 && target > 0) {
        // Outside the garage a leave or kick notice changes nothing.
        if (!garage) return;
        if (target != me)
            teamLeaveMember(target);
        else
            teamLeave(false);
    } else if (by > 0 && target > 0) {
        if (!garage) return;
        if (target != me) {
            teamLeaveMember(target);
        } else {
            teamLeave(true);
            toast(Localization::Get("ui_team_kicked"));
        }
    }
}

void TeamCaster::sevPrepareTeamResponse(const std::optional<Bytes>& data) {
    log("--->sevPrepareTeamResponse");
    endRequest(C::MSG_ROOM_TEAM_PREPARE);  // also when the handler is called without the dispatch
    const auto response = decodeBody<protocol::PrepareTeamResponse>(data);
    const auto& base = answer(response->responseBase(), "PrepareTeamResponse");
    // Success needs no step here, as the broadcast carries the new ready list.
    if (base.code() == 1) return;
    HelperFormulas::hlpResponseError(base, true);
    // The lobby's button goes back to what the server holds.
    const std::int64_t me = localUserId();
    broadcast(GameEvents::EVT_FOUCE_STATE_UPDATE, true, me, isPrepare(me));
}

void TeamCaster::sevPrepareTeamBroadcast(const std::optional<Bytes>& data) {
    log("--->sevPrepareTeamBroadcast");
    // The broadcast frees the request as well, so the player can switch again whichever of the two
    // messages comes first.
    endRequest(C::MSG_ROOM_TEAM_PREPARE);
    const auto ready = decodeBody<protocol::PrepareTeamBroadcast>(data);
    const auto& guids = ready->guids();
    // The ids are taken as the full ready list: a member missing from them is announced as no
    // longer ready.
    memberPrepare(guids, false);
}

void TeamCaster::sevQueueAddTeamBroadcast(const std::optional<Bytes>& data) {
    log("--->sevQueueAddTeamBroadcast");
    const auto message = decodeBody<protocol::QueueAddTeamBroadcast>(data);
    if (!message->user()) throw MalformedInputError("a joined member without its record");
    // The team id is optional: a join without one is accepted, and one naming another team is
    // dropped before it touches the lists.
    if (message->user()->teamidSpecified() && message->user()->teamid() != requireTeamId_) {
        log("join of team " + message->user()->teamid() + ", not this one: dropped", "yellow");
        return;
    }
    teamAdd(message->user());
    const std::int64_t id = message->user()->guid();
    // Tested first, so a repeated broadcast does not list the id twice; teamLeaveMember erases it.
    if (std::find(successlist.begin(), successlist.end(), id) == successlist.end()) successlist.push_back(id);
    broadcast(GameEvents::EVT_FOUCE_INVITE_PLAYER, true, id);
}

void TeamCaster::sevTeamCreaterChangeNotice(const std::optional<Bytes>& data) {
    log("--->sevTeamCreaterChangeNotice");
    const auto notice = decodeBody<protocol::TeamCreaterChangeNotice>(data);
    // Set before the broadcasts, so a listener that asks isLeader gets the answer for the new
    // leader.
    leaderId_ = notice->guid();
    broadcast(GameEvents::EVT_CHANGE_TEAM_LEADERID, false);
    broadcast(GameEvents::EVT_CHANGE_TEAM_LEADERID_VGROUP, true, notice->vgroup(), notice->guid());
}

void TeamCaster::sevTeamExistResponse(const std::optional<Bytes>& data) {
    log("--->sevTeamExistResponse");
    const auto response = decodeBody<protocol::TeamExistResponse>(data);
    // No team on the server ends the restore, and the user record forgets its team.
    if (!response->teamid() || response->teamid()->empty()) {
        isRevert = false;
        setUserTeam("");
        return;
    }
    // The rejoin goes ahead only from the garage; on another panel the team is forgotten. The
    // reply's team id is just tested for presence, as teamRevert takes the team and queue from the
    // user record.
    if (need<RoomScreens>().currentPanelName() == "GaragePanel") {
        InviteBigType = response->bigtype();
        teamRevert(response->type(), response->vgroup());
    } else {
        isRevert = false;
        setUserTeam("");
    }
}

}  // namespace game
