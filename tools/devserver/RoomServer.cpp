/*
 * Runs the battle rooms: seats tanks, ties room connections to players, lets BattleRoom judge what
 * the clients report and sends the outcome to the members. Room-in arrives on the logic connection
 * and starts the room's clock; the battle commands arrive on a room connection, which bound() must
 * resolve to a member of a running room. From then on tick() carries the room through its start,
 * respawns, pickups and buildings to end(), which stores the result, pays the rewards and tells
 * the players. An ended room is marked over and not erased here, so its result can still be asked
 * for.
 */
#include "RoomServer.h"

#include <type_traits>

#include "OverRewards.h"
#include "Replies.h"
#include "RoomBuildings.h"
#include "RoomCapture.h"
#include "protocol/codec/change_sets.h"
#include "protocol/room/room_buildings_modes.h"
#include "protocol/room/room_clock.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_relay.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {

using namespace game::protocol;

namespace {

// Milliseconds between the first room-in and the real start, for rules that give no
// "room.real.start".
constexpr std::int64_t kRealStartFallbackMs = 3000;

// Room commands of modes no sample room has: refused with a log line.
constexpr Commands kModesNotServed[] = {
    Commands::MSG_ROOM_GET_FLAG,
    Commands::MSG_ROOM_SAVE_FLAG,
    Commands::MSG_ROOM_WIN_FLAG,
    Commands::MSG_ROOM_TEAM_CAPTURE_BROADCAST,
};

// A tank's (2006) or a building's (2026) hit report as the room judges it.
template <class Request>
BattleRoom::HitReport reportOf(const Request& request) {
    BattleRoom::HitReport report;
    report.bulletid = request.bulletid().value_or("");
    report.targets = request.targetid();
    report.hitid = request.hitid();
    report.shotpoint = request.shotpoint();
    // The branch is chosen at compile time, so only the tank's request type has to offer
    // equipno().
    if constexpr (std::is_same_v<Request, RoomHitRequest>)
        report.equipno = request.equipno().value_or("");
    else
        report.building = true;
    return report;
}

}  // namespace

// OverRewards is handed *this while the server is still being constructed, so its constructor may
// keep the reference but must not call back through it.
RoomServer::RoomServer(PlayerStates& states, const LoginServers& logins, const BattleRules& rules,
                       const NpcRules& npc, Clock now, std::int64_t roomSeconds)
    : states_(states),
      logins_(logins),
      rules_(rules),
      npc_(npc),
      now_(std::move(now)),
      roomSeconds_(roomSeconds),
      rewards_(std::make_unique<OverRewards>(states, logins, rules, *this)) {}

// Defined here, where OverRewards.h is included, because a unique_ptr can only destroy a complete
// type.
RoomServer::~RoomServer() = default;

// The two logic handlers find the player by the login session and not through bound(). Room-in
// therefore works before a room connection exists, and the result request works after the room is
// over, when bound() would turn it down.
void RoomServer::install(DevServer& server) {
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_ROOM_IN, bind(&RoomServer::roomIn));
    server.setHandler(Role::Logic, Commands::MSG_ROOM_OVER_RESULT, bind(&RoomServer::overResult), false);
    server.setHandler(Role::Room, Commands::MSG_ROOM_SYNC_TIME, bind(&RoomServer::syncTime));
    server.setHandler(Role::Room, Commands::MSG_ROOM_INFO, bind(&RoomServer::info));
    server.setHandler(Role::Room, Commands::MSG_ROOM_USER_INFO, bind(&RoomServer::userInfo));
    server.setHandler(Role::Room, Commands::MSG_ROOM_OUT, bind(&RoomServer::out));
    server.setHandler(Role::Room, Commands::MSG_ROOM_MOVE, bind(&RoomServer::move));
    server.setHandler(Role::Room, Commands::MSG_ROOM_FIRE, bind(&RoomServer::fire));
    server.setHandler(Role::Room, Commands::MSG_ROOM_HIT, bind(&RoomServer::hit));
    server.setHandler(Role::Room, Commands::MSG_ROOM_BUILDING_HIT, bind(&RoomServer::buildingHit));
    server.setHandler(Role::Room, Commands::MSG_ROOM_BUILDING_FIRE, bind(&RoomServer::buildingFire));
    server.setHandler(Role::Room, Commands::MSG_ROOM_BUILDING_MOVE, bind(&RoomServer::buildingMove));
    server.setHandler(Role::Room, Commands::MSG_ROOM_FIRE_PREPARE, bind(&RoomServer::firePrepare));
    server.setHandler(Role::Room, Commands::MSG_ROOM_TRIGGER, bind(&RoomServer::trigger));
    server.setHandler(Role::Room, Commands::MSG_ROOM_REBORN, bind(&RoomServer::reborn));
    server.setHandler(Role::Room, Commands::MSG_ROOM_USE_ITEM, bind(&RoomServer::useItem));
    server.setHandler(Role::Room, Commands::MSG_ROOM_IN_FINISH, bind(&RoomServer::inFinished));
    server.setHandler(Role::Room, Commands::MSG_ROOM_USE_WEAPON, bind(&RoomServer::useWeapon));
    for (const Commands cmd : kModesNotServed) server.setHandler(Role::Room, cmd, bind(&RoomServer::refused));
    server.setConnectHandler(Role::Room,
                             [this](DevServer& s, const Session& session) { connected(s, session); });
    server.setGoneHandler(Role::Room, [this](DevServer& s, const Session& session) { gone(s, session); });
    rewards_->install(server);
}

// Returns the new room's id, or an empty string when the type or scene has no row or no seats are
// given. A seat whose account has no state, or whose tank has unknown equipment, is passed over
// without failing the room, so the caller can get a room with fewer players than seats.
std::string RoomServer::open(const std::string& type, const std::string& scene,
                             const std::vector<RoomSeat>& seats) {
    const RoomRow* row = rules_.room(type);
    const SceneRow* sceneRow = rules_.scene(scene);
    if (!row || !sceneRow || seats.empty()) return {};
    const std::string id = "room" + std::to_string(nextRoom_++);
    auto room = std::make_unique<BattleRoom>(id, *row, *sceneRow, rules_);
    for (const RoomSeat& seat : seats) {
        const auto state = states_.get(seat.account);
        if (!state) continue;
        const User& profile = *state->user();
        const TankBuild tank = states_.wornTank(*state);
        // A tank no client can build stays out of the room; its room-in gets the code.
        std::string unknown;
        // An empty slot is no error, since a tank may lack a part such as paint. Of several
        // unknown parts the first is reported, in the order chassis, turret, paint.
        for (const std::string* equipno : {&tank.chassis, &tank.turret, &tank.paint})
            if (unknown.empty() && !equipno->empty() && !rules_.hasEquip(*equipno)) unknown = *equipno;
        if (!unknown.empty()) {
            logLine("player " + std::to_string(seat.account) + " not seated: worn equipment " + unknown +
                    " has no row");
            // The room id is kept with the part, so that roomIn() gives the equipment code only to
            // a player asking for this very room.
            unseated_[seat.account] = {id, unknown};
            continue;
        }
        unseated_.erase(seat.account);
        auto user = std::make_shared<RoomUser>();
        user->set_id(seat.account);
        user->set_name(profile.nickname());
        user->set_exp(profile.exp());
        user->set_lv(profile.lv());
        user->set_photo(profile.photo());
        // The flag over the tank and in the room's lists is the account's country.
        user->set_country(profile.country());
        user->set_crystal(profile.crystal());
        user->set_dollar(profile.dollar());
        user->set_chassisno(tank.chassis);
        user->set_turretno(tank.turret);
        // The saved free revives: the kill window offers them before the price.
        if (profile.vipreliveSpecified()) user->set_viprelive(profile.viprelive());
        // The room gets its own RoomUser record, separate from the account's profile. Whatever
        // changes a balance or level later has to write both, as payRevive() and end() do.
        room->seat(seat.account, seat.side, user, tank, rules_.tank(tank));
        // An account has one seat entry, so a later room replaces an earlier one, and roomOf()
        // looks at the latest room only.
        seatOf_[seat.account] = id;
    }
    if (const SceneBuildings* layout = npc_.scene(scene))
        room->buildings = std::make_shared<RoomBuildings>(*layout, npc_, rules_);
    // Robots are seated after the players because each one joins the smaller side as counted at
    // that moment. With two members on side 1 and one on side 2 the first robot goes to side 2; at
    // two against two the next goes to side 1.
    seatRobots(*room);
    rooms_[id] = std::move(room);
    return id;
}

// Finds ended rooms too, so callers that need a running one must check over themselves, as
// endNow() does.
BattleRoom* RoomServer::room(const std::string& id) {
    const auto it = rooms_.find(id);
    return it == rooms_.end() ? nullptr : it->second.get();
}

// The running room this account still takes part in, or an empty string. Seat entries outlive
// their rooms, so over and left are checked on each call. A non-empty answer is a key of rooms_
// with the account among its members, which is why callers use rooms_.at() and dereference
// member() without a further check.
std::string RoomServer::roomOf(std::int64_t account) const {
    const auto it = seatOf_.find(account);
    if (it == seatOf_.end()) return {};
    const auto room = rooms_.find(it->second);
    if (room == rooms_.end() || room->second->over) return {};
    const auto& members = room->second->members();
    const auto m = members.find(account);
    return m == members.end() || m->second.left ? std::string() : it->second;
}

void RoomServer::comeBack(const DevServer& server, const Session& asking, std::int64_t account) {
    const std::string roomId = roomOf(account);
    if (roomId.empty()) return;
    rooms_.at(roomId)->member(account)->back = true;
    // A room connection of another client (the one that died) speaks for nobody now: until the new
    // client's own binds, what the room sends the player goes by its logic connection.
    if (const auto old = roomSessionOf_.find(account); old != roomSessionOf_.end()) {
        // A link is dropped when its connection is closed or has an address other than the asking
        // client's. One from the same address already belongs to the returning client and stays.
        const Session* room = server.session(old->second);
        if (!room || room->address != asking.address) {
            // The entry in links_ goes first, because its key is read through the iterator that
            // the second erase invalidates.
            links_.erase(old->second);
            roomSessionOf_.erase(old);
        }
    }
    logLine("player " + std::to_string(account) + " comes back into room " + roomId);
}

// Null while the room still runs, when it closed empty and so has no result, and for accounts that
// were not members. A member who left early still gets the result, since leaving sets a flag and
// keeps the member entry.
std::shared_ptr<RoomOverBroadcast> RoomServer::resultOf(const std::string& roomId,
                                                        std::int64_t account) const {
    const auto room = rooms_.find(roomId);
    const auto result = results_.find(roomId);
    if (room == rooms_.end() || result == results_.end()) return nullptr;
    return room->second->members().count(account) ? result->second : nullptr;
}

const Session* RoomServer::logicSession(const DevServer& server, std::int64_t account) const {
    const std::int64_t netId = logins_.logicSessionOf(account);
    return netId ? server.session(netId) : nullptr;
}

// The room connection is tried first. When it is missing or its session is closed, the message
// goes by the logic connection if logicToo is set, and is otherwise dropped without a log line or
// a retry.
void RoomServer::sendToMember(DevServer& server, std::int64_t account, Commands cmd, const std::string& body,
                              bool logicToo) {
    const auto link = roomSessionOf_.find(account);
    if (const Session* session = link == roomSessionOf_.end() ? nullptr : server.session(link->second)) {
        server.send(*session, cmd, body);
    } else if (const Session* logic = logicToo ? logicSession(server, account) : nullptr) {
        server.send(*logic, cmd, body);
    }
}

// For news of the running battle: members who left, robots and the excepted account get nothing,
// and a member without a room connection misses the message. The snapshot from a later room-in or
// info request makes up for that.
void RoomServer::sendToRoom(DevServer& server, const BattleRoom& room, Commands cmd, const std::string& body,
                            std::int64_t except) {
    for (const auto& [id, member] : room.members())
        if (id != except && !member.left && !member.robot) sendToMember(server, id, cmd, body, false);
}

// Unlike sendToRoom() this also reaches members who have left, and falls back to the logic
// connection. An unknown room id is ignored.
void RoomServer::broadcast(DevServer& server, const std::string& roomId, Commands cmd,
                           const std::string& body) {
    const auto room = rooms_.find(roomId);
    if (room == rooms_.end()) return;
    for (const auto& [id, member] : room->second->members())
        if (!member.robot) sendToMember(server, id, cmd, body, true);
}

void RoomServer::connected(DevServer& server, const Session& session) {
    // A connection that cannot be tied to a player yet stays open and is told to resync; info()
    // tries the link again when the client asks for the room.
    if (link(session)) {
        demandResync(server, links_.at(session.netId));
        return;
    }
    sendTo(server, session, Commands::MSG_ROOM_RESYNC_TIME, RoomReSyncTime{});
    logLine("room connection " + session.address + " belongs to no player in a room");
}

// Ties a room connection to the player logged in from the same address, and fails when there is
// none or the player is in no running room. Links_ and roomSessionOf_ mirror each other and have
// to change together.
bool RoomServer::link(const Session& session) {
    const std::int64_t account = logins_.accountAt(session.address);
    if (account == 0 || roomOf(account).empty()) return false;
    // An account speaks through one room connection. Without its link the older one is turned down
    // by bound(), and when it closes later gone() finds no entry for it and so leaves the new
    // connection's binding alone.
    if (const auto old = roomSessionOf_.find(account); old != roomSessionOf_.end()) links_.erase(old->second);
    links_[session.netId] = account;
    roomSessionOf_[account] = session.netId;
    logLine("room connection " + session.address + " is player " + std::to_string(account));
    return true;
}

std::int64_t RoomServer::roomSessionOf(std::int64_t account) const {
    const auto it = roomSessionOf_.find(account);
    return it == roomSessionOf_.end() ? 0 : it->second;
}

// Sends the demand once the player has entered the room and also has a live room connection, which
// can happen in either order. It is called from both places: if the connection comes first,
// connected() sends nothing here and roomIn() does; if the room-in comes first, it is the other
// way round.
void RoomServer::demandResync(DevServer& server, std::int64_t account) {
    const std::string roomId = roomOf(account);
    const BattleRoom::Member* member = roomId.empty() ? nullptr : rooms_.at(roomId)->member(account);
    const auto link = roomSessionOf_.find(account);
    const Session* session = link == roomSessionOf_.end() ? nullptr : server.session(link->second);
    if (!member || !member->entered || !session) return;
    sendTo(server, *session, Commands::MSG_ROOM_RESYNC_TIME, RoomReSyncTime{});
}

// Losing the connection does not take the player out of the room. The member is not marked left,
// so a new connection can be linked to the same seat.
void RoomServer::gone(DevServer&, const Session& session) {
    const auto it = links_.find(session.netId);
    if (it == links_.end()) return;
    roomSessionOf_.erase(it->second);
    links_.erase(it);
}

// The gate for the battle commands: the link gives the account, and roomOf() confirms that its
// room still runs and the player has not left. When it succeeds, room and member are both set.
// They point into rooms_, so use them within the handler and do not keep them.
std::optional<RoomServer::Bound> RoomServer::bound(const Session& session, const DecodedFrame& frame) {
    const auto link = links_.find(session.netId);
    const std::string roomId = link == links_.end() ? std::string() : roomOf(link->second);
    if (roomId.empty()) {
        logLine("room " + std::string(game::protocol::enumName(frame.cmd)) + " from " + session.address +
                ": bound to no player in a running room");
        return std::nullopt;
    }
    BattleRoom& room = *rooms_.at(roomId);
    return Bound{link->second, &room, room.member(link->second)};
}

void RoomServer::roomIn(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomInRequest>(frame);
    // The player is taken from the login session; the request only says which room is wanted, and
    // that must match the player's seat.
    const std::int64_t account = logins_.accountOf(session.netId);
    const std::string roomId = account ? roomOf(account) : std::string();
    RoomInResponse response;
    response.set_roomservertime(now_());
    const std::string asked = request->params() ? text(request->params()->roomid()) : std::string();
    if (const auto out = unseated_.find(account);
        roomId.empty() && out != unseated_.end() && out->second.room == asked) {
        logLine("room-in of " + std::to_string(account) + " refused: worn equipment " + out->second.equipno +
                " has no row");
        RoomExceptionResponse refusal;
        refusal.set_code(kUnknownEquip);
        sendTo(server, session, Commands::MSG_ROOM_EXCEPTION, refusal);
        // The exception carries the reason, and the ordinary reply, with no room in it, still
        // answers the request itself.
        reply(server, session, frame, response);
        return;
    }
    if (account == 0) {
        logLine("room-in from " + session.address + " refused: no player on this connection");
        return;
    }
    if (roomId.empty() || !request->params() || asked != roomId) {
        // A room that ended (or never was the player's) is answered with none: its client goes back to
        // the garage, where it would wait out its room-in time otherwise.
        logLine("room-in of " + std::to_string(account) + " from " + session.address +
                " refused: not this player's room (" + (asked.empty() ? "none" : asked) + ")");
        reply(server, session, frame, response);
        return;
    }
    BattleRoom& room = *rooms_.at(roomId);
    BattleRoom::Member& member = *room.member(account);
    // The first player to enter starts the clock for the whole room. Zero means nobody has
    // entered, and tick() leaves such a room alone.
    if (room.starttime == 0) room.starttime = now_();
    // A repeated room-in, as after a reconnect, gets a fresh snapshot and nothing more: the member
    // is not settled a second time and the others are not told of a new arrival.
    const bool first = !member.entered;
    if (first) {
        member.entered = true;
        // Settling the member and handing out the robots come before the snapshot, so the entering
        // client already sees both in it. The robots without a driver go to whoever enters first;
        // later entrants find them taken.
        room.settle(member, now_());
        driveRobots(room, account);
    }
    response.set_room(room.snapshot());
    reply(server, session, frame, response);
    if (!first) return;
    demandResync(server, account);
    RoomInBroadcast entered;
    entered.set_user(member.user);
    entered.set_tank(member.tank);
    // The entering player is left out, having just received the same records in the snapshot.
    sendToRoom(server, room, Commands::MSG_ROOM_IN_BROADCAST, bytes(entered), account);
}

void RoomServer::inFinished(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomInFinishRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    if (!request->params() || text(request->params()->roomid()) != who->room->id()) {
        logLine("room-in finished of " + std::to_string(who->account) + " refused: not this player's room");
        return;
    }
    // A tank that finishes loading after the start is told the start again; before it the start comes by
    // the clock, from the first room-in.
    if (who->room->endtime == 0) return;
    RoomRealStartBroadcast started;
    started.set_endtime(who->room->endtime);
    sendTo(server, session, Commands::MSG_ROOM_REAL_START_BROADCAST, started);
}

void RoomServer::overResult(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomOverResultRequest>(frame);
    const std::int64_t account = logins_.accountOf(session.netId);
    if (account == 0) {
        logLine("room result from " + session.address + " refused: no player on this connection");
        return;
    }
    // The lookup goes by stored results, as roomOf() answers nothing for an ended room. When there
    // is no result the client gets no answer, only the log gets a line.
    const auto result = resultOf(text(request->roomid()), account);
    if (!result) {
        logLine("no result for " + std::to_string(account) + " in room " + text(request->roomid()));
        return;
    }
    sendTo(server, session, Commands::MSG_ROOM_OVER, *result);
}

// Needs no bound player, so a connection that is not linked yet can set its clock as well. The
// client's own time is echoed so that it can match the answer to its question.
void RoomServer::syncTime(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomSyncTimeRequest>(frame);
    RoomSyncTimeResponse response;
    response.set_clienttime(request->clienttime());
    response.set_servertime(now_());
    response.set_handletime(0);
    sendTo(server, session, Commands::MSG_ROOM_SYNC_TIME, response);
}

void RoomServer::info(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomInfoRequest>(frame);
    // A connection that came up before its player's logic session was taken up again is bound now.
    if (!links_.count(session.netId)) link(session);
    const auto who = bound(session, frame);
    if (!who) return;
    // The answer is a room-in response sent on the room connection. A request naming another
    // player or room still gets the server time, but no snapshot.
    RoomInResponse response;
    response.set_roomservertime(now_());
    if (request->params() && request->params()->guid() == who->account &&
        text(request->params()->roomid()) == who->room->id())
        response.set_room(who->room->snapshot());
    sendTo(server, session, Commands::MSG_ROOM_IN, response);
}

void RoomServer::userInfo(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomUserInfoRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    // The guid may name any member of the sender's own room, robots included; a request for
    // another room finds nobody.
    const BattleRoom::Member* asked =
        request->params() && text(request->params()->roomid()) == who->room->id()
            ? who->room->member(request->params()->guid())
            : nullptr;
    if (!asked) {
        logLine("room user info: no such member in " + who->room->id());
        return;
    }
    RoomUserInfoResponse response;
    response.set_user(asked->user);
    response.set_tank(asked->tank);
    sendTo(server, session, Commands::MSG_ROOM_USER_INFO, response);
}

void RoomServer::out(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomOutRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    if (!request->params() || request->params()->guid() != who->account ||
        request->params()->roomid() != who->room->id()) {
        logLine("room out refused: not the sender's own id and room");
        return;
    }
    RoomOutBroadcast left;
    left.set_userid(who->account);
    left.set_roomid(who->room->id());
    // The control field is set when the leaver drove robots and another player is there to take
    // them over. Otherwise handRobots() returns 0 and the field stays unset.
    if (const std::int64_t control = handRobots(*who->room, who->account)) left.set_control(control);
    sendToRoom(server, *who->room, Commands::MSG_ROOM_OUT_BROADCAST, bytes(left));
    // Marked only after the broadcast, because sendToRoom() skips members who have left and the
    // leaver's own client is to hear of it too.
    who->member->left = true;
    // The robots do not keep a room open.
    for (const auto& [id, member] : who->room->members())
        if (!member.left && !member.robot) return;
    // Everybody has gone: the room closes without results.
    logLine("room " + who->room->id() + " closes empty");
    // Set directly and not through end(), so no result is stored, no rewards are paid and
    // resultOf() answers null for this room.
    who->room->over = true;
}

void RoomServer::move(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto report = decode<RoomMoveRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    // Without a move id the report is about the sender's own tank; with one it may name a robot
    // this player drives, which drivenBy() decides.
    const std::int64_t id = report->moveidSpecified() ? report->moveid() : who->account;
    BattleRoom::Member* tank = who->room->drivenBy(*who->member, id);
    if (!tank) {
        logLine("move of tank " + std::to_string(id) + " refused: not driven by " +
                std::to_string(who->account));
        return;
    }
    if (tank->tank->curHealthpoint() <= 0) {
        logLine("move of tank " + std::to_string(id) + " refused: destroyed");
        return;
    }
    // One reading of the clock both judges the move and stamps the broadcast, so the two agree.
    const std::int64_t now = now_();
    const auto outcome = who->room->move(*who->member, *tank, *report, now);
    if (outcome.kind != BattleRoom::MoveOutcome::Taken) {
        logLine("move of tank " + std::to_string(id) + " refused: " + outcome.why);
        // Some refusals come with a position to go back to and some without; the latter end in the
        // log line.
        if (!outcome.back) return;
        // The answer names no tank: the client takes it for its own, so a driven tank gets none.
        if (tank->id == who->account)
            sendTo(server, session, Commands::MSG_ROOM_MOVE, *outcome.back);
        else
            logLine("move of driven tank " + std::to_string(id) + " not corrected");
        return;
    }
    // The broadcast is built from the tank as the room now holds it, not from the report, so the
    // others see what was accepted. The sender is left out, as its client has already moved the
    // tank.
    RoomMoveBroadcast moved;
    auto record = std::make_shared<RoomTank>();
    record->set_id(tank->id);
    auto point = std::make_shared<RoomTank::RoomMovePoint>();
    point->set_lastMoveTime(now);
    point->set_x(tank->x);
    point->set_y(tank->y);
    point->set_z(tank->z);
    point->set_chassisAngle(tank->heading);
    point->set_turretAngle(tank->turret);
    point->set_gunAngle(tank->gun);
    record->movePoint().push_back(point);
    moved.tanks().push_back(record);
    sendToRoom(server, *who->room, Commands::MSG_ROOM_MOVE_BROADCAST, bytes(moved), who->account);
}

// The common answer to a refused action. The sender's tank record goes along with the code, giving
// the client the server's state of its tank.
void RoomServer::refuse(DevServer& server, const Session& session, const Bound& who,
                        const std::string& what) {
    logLine(what + " of " + std::to_string(who.account) + " refused");
    RoomExceptionResponse refusal;
    refusal.set_code(kRefused);
    refusal.set_tank(who.member->tank);
    sendTo(server, session, Commands::MSG_ROOM_EXCEPTION, refusal);
}

void RoomServer::fire(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomFireRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    const auto outcome = who->room->fire(*who->member, *request, now_());
    // A dropped shot ends silently; a refused one is logged and answered with the exception.
    if (outcome.kind == BattleRoom::FireOutcome::Dropped) return;
    if (outcome.kind == BattleRoom::FireOutcome::Refused) {
        refuse(server, session, *who,
               "fire as " + std::to_string(request->fireid()) + " (" + outcome.why + ")");
        return;
    }
    RoomFireBroadcast fired;
    fired.bullets() = request->bullets();
    fired.set_guid(request->fireid());
    // No account is excepted here, so the shooter's client receives its own shot back as
    // confirmation. The equipment change, if there is one, follows the shot that caused it.
    sendToRoom(server, *who->room, Commands::MSG_ROOM_FIRE, bytes(fired));
    if (outcome.equip) equipped(server, *who->room, outcome.equip);
}

void RoomServer::firePrepare(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomFirePrepareRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    const BattleRoom::Member* shooter = who->room->firePrepare(*who->member, *request);
    if (!shooter) {
        refuse(server, session, *who, "fire prepare as " + std::to_string(request->guid()));
        return;
    }
    // Charging travels as a move broadcast whose record has the id and the flag but no move point,
    // so it reports no new position.
    RoomMoveBroadcast charging;
    auto tank = std::make_shared<RoomTank>();
    tank->set_id(shooter->id);
    tank->set_fireprepare(1);
    charging.tanks().push_back(tank);
    sendToRoom(server, *who->room, Commands::MSG_ROOM_MOVE_BROADCAST, bytes(charging), who->account);
}

void RoomServer::hit(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // The frame is decoded only once the sender is known to be in a running room. Both kinds of
    // hit report then share charge().
    if (const auto who = bound(session, frame))
        charge(server, session, *who, reportOf(*decode<RoomHitRequest>(frame)));
}

void RoomServer::buildingHit(DevServer& server, const Session& session, const DecodedFrame& frame) {
    if (const auto who = bound(session, frame))
        charge(server, session, *who, reportOf(*decode<RoomBuildingHitRequest>(frame)));
}

// An outcome with a reason in why is refused as a whole and nothing is broadcast. Text in skipped
// is merely logged, and the rest of the hit still goes out.
void RoomServer::charge(DevServer& server, const Session& session, const Bound& who,
                        const BattleRoom::HitReport& report) {
    const auto outcome = who.room->hit(*who.member, report, now_());
    if (!outcome.why.empty()) {
        refuse(server, session, who, "hit (" + outcome.why + ")");
        return;
    }
    if (!outcome.skipped.empty()) logLine("hit of " + std::to_string(who.account) + ": " + outcome.skipped);
    sendHit(server, *who.room, outcome);
    // Checked after the hit has been sent, so the clients see the deciding kill before the room
    // result.
    if (who.room->killLimitReached()) end(server, *who.room);
}

// The parts of an outcome are optional and go out in a fixed order, with the kill last, after the
// hit and the damage that led to it.
void RoomServer::sendHit(DevServer& server, const BattleRoom& room, const BattleRoom::HitOutcome& outcome) {
    if (outcome.hit) sendToRoom(server, room, Commands::MSG_ROOM_HIT, bytes(*outcome.hit));
    if (outcome.buildings)
        sendToRoom(server, room, Commands::MSG_ROOM_BOSS_UPDATE_BROADCAST, bytes(*outcome.buildings));
    if (outcome.damage) sendToRoom(server, room, Commands::MSG_ROOM_MOVE_BROADCAST, bytes(*outcome.damage));
    if (outcome.killed) sendToRoom(server, room, Commands::MSG_ROOM_KILLED, bytes(*outcome.killed));
}

void RoomServer::reborn(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto who = bound(session, frame);
    if (!who) return;
    // The same reading serves the check and the revive, so the respawn time cannot pass between
    // deciding on a payment and bringing the tank back.
    const std::int64_t now = now_();
    // The room brings every tank back at its respawn time; the request buys the player's own revive
    // before it, at the "reborn.cost" price ([kind, item, cost]; kind 2 is crystals), or takes one of the
    // member's free VIP revives.
    const bool early = who->room->waitsForReborn(*who->member, now);
    // A refusal is answered with the room's exception code: the client's tank stays as it is.
    if (early && !payRevive(server, *who)) return refuse(server, session, *who, "revive (not payable)");
    const auto tank = who->room->reborn(*who->member, now, early);
    if (!tank) return refuse(server, session, *who, "reborn (alive)");
    sendBorn(server, *who->room, {tank});
}

void RoomServer::sendBorn(DevServer& server, const BattleRoom& room,
                          const std::vector<std::shared_ptr<RoomTank>>& tanks) {
    // Tick() passes whatever is due, which is often nothing, and an empty list sends no message.
    if (tanks.empty()) return;
    RoomBornBroadcast born;
    born.tank() = tanks;
    sendToRoom(server, room, Commands::MSG_ROOM_BORN, bytes(born));
}

// Takes a free revive if the account has one, otherwise crystals. On false nothing has been
// charged. On true the account is saved, the room's copy of the user shows the new balance and the
// client has been sent it if its logic connection is up.
bool RoomServer::payRevive(DevServer& server, const Bound& who) {
    constexpr std::int64_t kCrystalKind = 2;
    auto& user = *who.member->user;
    const auto state = states_.get(who.account);
    if (state && state->user()->viprelive() >= 1) {
        // A free revive comes off the saved count; the member record carries the count left, so the
        // next kill's record tells the client what its kill window may offer.
        state->user()->set_viprelive(state->user()->viprelive() - 1);
        states_.save(who.account);
        user.set_viprelive(state->user()->viprelive());
        logLine("revive of " + std::to_string(who.account) + " free, " + std::to_string(user.viprelive()) +
                " free revives left");
        pushUser(server, who.account);
        return true;
    }
    const std::vector<std::int64_t> cost = rules_.settingList("reborn.cost");
    // The price is the last entry: [2, 0, 50] asks for 50 crystals, and a balance of exactly 50 is
    // enough and leaves 0. A list of fewer than two entries, or one of another kind, makes the
    // revive unpayable.
    if (cost.size() < 2 || cost.front() != kCrystalKind || !state || state->user()->crystal() < cost.back())
        return false;
    state->user()->set_crystal(state->user()->crystal() - cost.back());
    states_.save(who.account);
    user.set_crystal(state->user()->crystal());
    logLine("revive of " + std::to_string(who.account) + " paid " + std::to_string(cost.back()) +
            " crystals");
    pushUser(server, who.account);
    return true;
}

// Sends the account's current profile by the logic connection, even in the middle of a battle.
// Without a state or a live logic connection it returns false and queues nothing; the saved
// account is unaffected. Quests go along only when asked for and present.
bool RoomServer::pushUser(DevServer& server, std::int64_t account, bool withQuest) {
    const auto state = states_.get(account);
    const Session* logic = logicSession(server, account);
    if (!state || !logic) return false;
    RoomUserDataChangeResponse changed;
    // No request is being answered here, so the envelope is built from a frame that holds just the
    // command.
    DecodedFrame pushed;
    pushed.cmd = Commands::MSG_ROOM_USER_DATA_CHANGE;
    auto base = envelope(pushed, 1);
    auto change = std::make_shared<ChangeData>();
    change->set_user(std::make_shared<User>(*state->user()));
    if (withQuest && state->quest()) change->set_quest(std::make_shared<Quest>(*state->quest()));
    base->set_change(change);
    changed.set_responseBase(base);
    sendTo(server, *logic, Commands::MSG_ROOM_USER_DATA_CHANGE, changed);
    return true;
}

// Logs the command and leaves the client without an answer.
void RoomServer::refused(DevServer&, const Session& session, const DecodedFrame& frame) {
    logLine("room " + std::string(game::protocol::enumName(frame.cmd)) + " from " + session.address +
            " refused: no room here has flags");
}

void RoomServer::tick(DevServer& server) {
    const std::int64_t now = now_();
    const std::int64_t realStart = rules_.setting("room.real.start", kRealStartFallbackMs);
    // The loop holds references into rooms_, so nothing called from it, the battleEnded_ callback
    // in end() included, may erase the room being worked on.
    for (auto& [id, room] : rooms_) {
        if (room->over || room->starttime == 0) continue;
        if (room->captures) {
            RoomCaptureBroadcast captured;
            captured.capture() = room->captures->tick(room->members(), now);
            if (!captured.capture().empty())
                sendToRoom(server, *room, Commands::MSG_ROOM_TEAM_CAPTURE_BROADCAST, bytes(captured));
        }
        // With a start time of 10,000 and a wait of 3000 the room starts on the first tick at or
        // after 13,000. Its length counts from that tick: 300 seconds end it 300,000 ms later, so
        // a late tick does not shorten the battle.
        if (room->endtime == 0 && now >= room->starttime + realStart) {
            // A positive roomSeconds_ overrides the length given in the room's own row.
            const std::int64_t seconds = roomSeconds_ > 0 ? roomSeconds_ : room->row().timeSeconds;
            room->begin(now, now + seconds * 1000);
            RoomRealStartBroadcast started;
            started.set_endtime(room->endtime);
            logLine("room " + id + " starts, ends at " + std::to_string(room->endtime));
            sendToRoom(server, *room, Commands::MSG_ROOM_REAL_START_BROADCAST, bytes(started));
            // Nothing strikes while the clients hold their tanks.
            if (room->buildings) room->buildings->started(room->holdEnd);
        } else if (room->endtime != 0 && now >= room->endtime) {
            end(server, *room);
        }
        // The over flag is tested again before each step, because the room may have ended earlier
        // in this same tick and an ended room must not send any more births or pickups.
        if (room->endtime != 0 && !room->over) sendBorn(server, *room, room->rebornDue(now));
        if (room->endtime != 0 && !room->over) tickPickups(server, *room, now);
        if (room->buildings && !room->over) tickBuildings(server, *room, now);
    }
}

// A room that is open but not yet entered does not count, as tick() would have nothing to do for
// it.
bool RoomServer::ticking() const {
    for (const auto& [id, room] : rooms_)
        if (!room->over && room->starttime != 0) return true;
    return false;
}

// Ends a room ahead of its time with the same results and rewards as a regular end. False means
// the id is unknown or the room is already over.
bool RoomServer::endNow(DevServer& server, const std::string& roomId) {
    BattleRoom* room = this->room(roomId);
    if (!room || room->over) return false;
    end(server, *room);
    return true;
}

void RoomServer::end(DevServer& server, BattleRoom& room) {
    // The kill limit, the clock and endNow() can all lead here, and rewards must be paid once.
    // Nothing in this method sets the flag, so the guard depends on finish() doing it.
    if (room.over) return;
    const auto result = room.finish(rules_);
    // The stored result is the same object the loops below work on, so a later result request also
    // shows the levels and balances filled in there.
    results_[room.id()] = result;
    logLine("room " + room.id() + " over: " + std::to_string(result->redscore()) + " to " +
            std::to_string(result->bluescore()));
    for (const auto& user : result->users()) {
        const auto state = states_.get(user->id());
        if (!state) continue;
        const RoomReward& reward = *user->reward();
        User& player = *state->user();
        // Rewards are added to the account's totals: 1200 experience and a reward of 150 make
        // 1350.
        player.set_exp(player.exp() + reward.texp());
        player.set_dollar(player.dollar() + reward.tdollar());
        player.set_crystal(player.crystal() + reward.tcrystal());
        // Saving levels the player up: the end record carries the level with the experience into it.
        states_.save(user->id());
        user->set_lv(player.lv());
        user->set_exp(player.exp());
        user->set_dollar(player.dollar());
        user->set_crystal(player.crystal());
    }
    // A second loop, because the result lists all users: the first has to complete every record
    // before anyone is sent the message.
    for (const auto& user : result->users()) {
        const std::int64_t id = user->id();
        const auto* member = room.member(id);
        if (member->robot) continue;
        // The logic connection is allowed here, so a player whose room connection is gone still
        // learns the result.
        sendToMember(server, id, Commands::MSG_ROOM_OVER, bytes(*result), true);
        rewards_->ended(id, room.id());
        // A winning team of 0 means nobody won, so no member counts as a winner then.
        const bool won = result->winteam() != 0 && member->side == result->winteam();
        // The callback is optional. Its answer decides whether the quests are sent along with the
        // profile below; without a callback they are not.
        const bool questsCounted = battleEnded_ && battleEnded_(id, won, member->kills);
        // A won team battle's free draw is paid first, so the pushed record carries it.
        if (room.row().battletype == "TEAM_BATLE" && won) rewards_->won(server, id);
        pushUser(server, id, questsCounted);
    }
}

}  // namespace devserver
