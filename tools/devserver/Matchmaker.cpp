/*
 * Queues teams by room type and turns a full queue, or a single duel team, into an open room.
 * Every enqueue runs form, which takes teams off the queue, seats their members, has RoomServer
 * open the room and sends one shared distribution record to the members. That record stays in
 * distributions_ under each member's account, so repeat and existCheck answer from it without
 * touching the queue. A later room overwrites the record but nothing here erases it, which is why
 * existCheck compares it with the room the player is in now.
 */
#include "Matchmaker.h"

#include <algorithm>

#include "Replies.h"
#include "RoomServer.h"
#include "TeamServer.h"
#include "protocol/room/room_entry.h"
#include "protocol/team/team_members.h"

namespace devserver {

using namespace game::protocol;

// A room size of 0 or less becomes 1. form relies on this: with a threshold of at least one
// player, an empty queue can't pass its check, so formed.front() has a team to read.
Matchmaker::Matchmaker(const LoginServers& logins, RoomServer& rooms, int roomSize, std::string roomHost,
                       int roomPort)
    : logins_(logins),
      rooms_(rooms),
      roomSize_(std::max(1, roomSize)),
      roomHost_(std::move(roomHost)),
      roomPort_(roomPort) {}

Matchmaker::~Matchmaker() = default;

void Matchmaker::install(DevServer& server) {
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TEAM_DISTRIBUTE,
                      [this](DevServer& s, const Session& session, const DecodedFrame& frame) {
                          repeat(s, session, frame);
                      });
    server.setHandler(
        Role::Logic, Commands::MSG_ROOM_EXIST_CHECK,
        [this](DevServer& s, const Session& session, const DecodedFrame& frame) {
            existCheck(s, session, frame);
        },
        false);  // sent with its envelope unset
}

void Matchmaker::enqueue(DevServer& server, const Team& team, std::vector<std::shared_ptr<QueueUser>> users) {
    // The initializer follows the field order of Waiting, so the team's leaderB lands in duelB,
    // where a non-zero value marks a duel.
    queues_[team.room].push_back(Waiting{team.id, team.scene, team.members, team.leaderB, std::move(users)});
    form(server, team.room);
}

void Matchmaker::cancel(const std::string& teamId) {
    // The caller gives only the team id, so the queues of all room types are searched; an unknown
    // id changes nothing.
    for (auto& [type, teams] : queues_)
        teams.erase(
            std::remove_if(teams.begin(), teams.end(), [&](const Waiting& w) { return w.teamId == teamId; }),
            teams.end());
}

bool Matchmaker::waiting(const std::string& teamId) const {
    for (const auto& [type, teams] : queues_)
        for (const Waiting& w : teams)
            if (w.teamId == teamId) return true;
    return false;
}

void Matchmaker::form(DevServer& server, const std::string& roomType) {
    std::vector<Waiting>& teams = queues_[roomType];
    std::size_t players = 0;
    for (const Waiting& w : teams) players += w.members.size();
    // A duel team is a room of its own: its two leaders meet on opposite sides.
    const auto duel = std::find_if(teams.begin(), teams.end(), [](const Waiting& w) { return w.duelB != 0; });
    const bool isDuel = duel != teams.end();
    // The size is a threshold, not a cap: with a size of 4, waiting teams of 3 and 2 give a room
    // of 5, since teams are not split.
    if (players < static_cast<std::size_t>(roomSize_) && !isDuel) return;
    std::vector<Waiting> formed;
    if (isDuel) {
        // Only the duel team leaves the queue; the others wait on. It is moved out before the
        // erase, which ends the iterator's validity.
        formed.push_back(std::move(*duel));
        teams.erase(duel);
    } else {
        formed.swap(teams);
    }
    std::vector<RoomSeat> seats;
    std::vector<std::shared_ptr<QueueUser>> users;
    std::size_t red = 0, blue = 0;
    for (const Waiting& w : formed) {
        for (const auto& user : w.users) users.push_back(user);
        if (w.duelB != 0) {
            for (const std::int64_t m : w.members) seats.push_back({m, m == w.duelB ? 2 : 1});
            continue;
        }
        // Sides are balanced by member count in arrival order, a tie going to side 1. Teams of 3,
        // 2 and 1 go to sides 1, 2 and 2, which ends at 3 against 3.
        const std::int64_t side = blue < red ? 2 : 1;
        for (const std::int64_t m : w.members) seats.push_back({m, side});
        (side == 1 ? red : blue) += w.members.size();
    }
    // Queues are split by room type alone, so the earliest team's scene is used for the whole
    // room.
    const std::string scene = formed.front().scene;
    const std::string roomId = rooms_.open(roomType, scene, seats);
    if (roomId.empty()) {
        logLine("no room for " + roomType + "." + scene);
        return;
    }
    auto distribution = std::make_shared<DistributeRoomResponse>();
    distribution->set_server(1);
    distribution->set_roomserverip(roomHost_);
    distribution->set_roomserverport(roomPort_);
    distribution->set_roomid(roomId);
    distribution->set_type(roomType);
    distribution->set_scene(scene);
    distribution->user() = users;
    if (isDuel) distribution->set_isinvitepk(1);
    logLine("room " + roomId + " formed for " + std::to_string(seats.size()) + " players");
    for (const RoomSeat& seat : seats) {
        // Stored before the session lookup, so a member who is offline now can still get the
        // record through repeat or existCheck after entering again.
        distributions_[seat.account] = distribution;
        const std::int64_t netId = logins_.logicSessionOf(seat.account);
        if (const Session* session = netId ? server.session(netId) : nullptr)
            sendTo(server, *session, Commands::MSG_ROOM_DISTRIBUTE_FROMROOM, *distribution);
    }
}

void Matchmaker::repeat(DevServer& server, const Session& session, const DecodedFrame&) {
    const auto it = distributions_.find(logins_.accountOf(session.netId));
    if (it == distributions_.end()) {
        logLine("no distribution for peer " + std::to_string(session.netId));
        return;
    }
    sendTo(server, session, Commands::MSG_ROOM_DISTRIBUTE_FROMROOM, *it->second);
}

void Matchmaker::existCheck(DevServer& server, const Session& session, const DecodedFrame&) {
    const std::int64_t account = logins_.accountOf(session.netId);
    const auto it = distributions_.find(account);
    // The record alone doesn't prove that the room still runs; it counts only while RoomServer
    // places the account in that same room.
    if (account && it != distributions_.end() && rooms_.roomOf(account) == text(it->second->roomid())) {
        rooms_.comeBack(server, session, account);
        sendTo(server, session, Commands::MSG_ROOM_DISTRIBUTE_FROMROOM, *it->second);
        return;
    }
    DistributeRoomResponse none;
    // Server 0 tells the client there is no room to return to; form sets 1 for a real one.
    none.set_server(0);
    sendTo(server, session, Commands::MSG_ROOM_DISTRIBUTE_FROMROOM, none);
}

}  // namespace devserver
