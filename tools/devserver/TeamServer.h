#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "BattleRules.h"
#include "DevServer.h"
#include "LoginServers.h"
#include "PlayerStates.h"
#include "RoomSchedule.h"

namespace game::protocol {
class QueueUser;
}

namespace devserver {

class Matchmaker;
class RoomServer;

// A matchmaking team: its room and scene, the leader (and the second leader of a duel), the members in
// joining order and who of them is ready.
struct Team {
    std::string id;
    std::int64_t queue = 0;
    std::string room;
    std::string scene;
    std::string bigtype;
    std::int64_t leader = 0;
    std::int64_t leaderB = 0;  // a duel team's invited player; 0 for other teams
    std::vector<std::int64_t> members;
    std::set<std::int64_t> ready;
};

// The logic server's teams, kept in memory: create, info, join, invite, leave, kick, ready, the restore
// check, duel invitations, the random player list and online states. Matching hands a team to the
// matchmaker.
class TeamServer {
public:
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kBadRequest = 2;
    static constexpr std::int32_t kUnknownPlayer = 3;
    static constexpr std::int32_t kNotLeader = 4;
    static constexpr std::int32_t kTeamFull = 5;
    static constexpr std::int32_t kWrongTeam = 6;
    static constexpr std::int32_t kNoTeam = 11;
    static constexpr std::int32_t kUnknownRoom = 7;
    static constexpr std::int32_t kRoomClosed = 8;
    static constexpr std::int32_t kNotReady = 9;
    static constexpr std::int32_t kAlreadyInTeam = 110;
    // The `agree` of a duel notice: 1 an invitation, 0 refused, the rest errors.
    static constexpr std::int32_t kDuelInvite = 1;
    static constexpr std::int32_t kDuelRefused = 0;
    static constexpr std::int32_t kDuelUnknownPlayer = 2;
    static constexpr std::int32_t kDuelNotPossible = 3;
    static constexpr const char* kDuelRoom = "pvproom";

    TeamServer(AccountStore& accounts, PlayerStates& states, const LoginServers& logins,
               const BattleRules& rules, const RoomSchedule& schedule, Matchmaker& matchmaker,
               const RoomServer& rooms);
    void install(DevServer& server);

    std::shared_ptr<game::protocol::QueueUser> queueUser(std::int64_t accountId,
                                                         const std::string& teamId) const;
    // The members of the team `teamId` when the account is one of them (a leader alone is a team of
    // one); empty otherwise.
    std::vector<std::int64_t> membersWith(std::int64_t accountId, const std::string& teamId) const;

private:
    struct DuelInvite {
        std::int64_t inviter = 0;
        std::int64_t target = 0;
    };

    void create(DevServer& server, const Session& session, const DecodedFrame& frame);
    void info(DevServer& server, const Session& session, const DecodedFrame& frame);
    void join(DevServer& server, const Session& session, const DecodedFrame& frame);
    void invite(DevServer& server, const Session& session, const DecodedFrame& frame);
    void leave(DevServer& server, const Session& session, const DecodedFrame& frame);
    void kick(DevServer& server, const Session& session, const DecodedFrame& frame);
    void prepare(DevServer& server, const Session& session, const DecodedFrame& frame);
    void existCheck(DevServer& server, const Session& session, const DecodedFrame& frame);
    void match(DevServer& server, const Session& session, const DecodedFrame& frame);
    void duelAsk(DevServer& server, const Session& session, const DecodedFrame& frame);
    void duelAnswer(DevServer& server, const Session& session, const DecodedFrame& frame);
    void randomUsers(DevServer& server, const Session& session, const DecodedFrame& frame);
    void onlineState(DevServer& server, const Session& session, const DecodedFrame& frame);

    // The account of a logic connection that is still connected and logged in, or 0.
    std::int64_t player(const DevServer& server, const Session& session) const;
    std::int64_t onlineSession(const DevServer& server, std::int64_t accountId) const;
    Team* teamOf(std::int64_t accountId);
    // The room and scene of a create `type`, or an error code (a timed room outside its window too).
    // The room and scene of a create request's room type string: "room.scene", "room" (its first scene),
    // "room.random" (one of its scenes) or "random.bigrandom" (an open room of the big type).
    std::int32_t roomAndScene(const std::string& type, const std::string& bigtype, std::string& room,
                              std::string& scene) const;
    Team& newTeam(std::int64_t leader, const std::string& room, const std::string& scene,
                  const std::string& bigtype);
    void removeMember(DevServer& server, Team& team, std::int64_t member, std::int64_t kickedBy);
    template <class Message>
    void pushToMembers(DevServer& server, const Team& team, Commands cmd, const Message& message,
                       std::int64_t except = 0) const;
    // The team's ready list to every member, as a ready change announces it.
    void pushReady(DevServer& server, const Team& team) const;
    void sendCreated(DevServer& server, const Team& team, std::int64_t to, const DecodedFrame* frame) const;

    AccountStore& accounts_;
    PlayerStates& states_;
    const LoginServers& logins_;
    const BattleRules& rules_;
    const RoomSchedule& schedule_;
    Matchmaker& matchmaker_;
    const RoomServer& rooms_;
    std::map<std::string, Team> teams_;
    std::map<std::int64_t, std::string> teamOf_;  // account -> team id
    std::map<std::string, DuelInvite> duels_;     // invite code -> invitation
    std::int64_t nextTeam_ = 1;
};

}  // namespace devserver
