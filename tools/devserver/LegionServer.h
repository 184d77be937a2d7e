#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "DevServer.h"
#include "InventoryKit.h"
#include "LoginServers.h"
#include "PlayerStates.h"

namespace game::protocol {
class Legion;
class LegionMember;
class LegionEvent;
class Ulegion;
class ChangeData;
}  // namespace game::protocol

namespace devserver {

// The logic server's legions: creation, joining and applications, leaving and expulsion, settings,
// notice, jobs, lookups, search, suggestions, rankings, chat and donations, with the pushes to the
// members online. A player's membership is the `Ulegion` of its state; it changes only here and reaches
// the player in a 121 push. The rights are the server's: each request is held to the caller's job (a
// leader's settings, officers' examinations, the moves and expulsions of the job table within the
// level's limits) and to the game data's limits; codes as the inventory's: 2 malformed or unknown,
// 3 cannot pay, 4 forbidden to the caller, 5 a limit not met.
class LegionServer {
public:
    LegionServer(PlayerStates& states, const LoginServers& logins, const InventoryData& data);
    ~LegionServer();
    void install(DevServer& server);

    // A legion by id; null for none.
    std::shared_ptr<game::protocol::Legion> legion(std::int64_t id) const;

    // A player's legion as a visitor of the profile sees it: the legion's summary (no member, event or
    // battle lists) and the player's membership record; nulls for a player in no legion.
    struct Membership {
        std::shared_ptr<game::protocol::Legion> legion;
        std::shared_ptr<game::protocol::Ulegion> ulegion;
    };
    Membership membershipOf(std::int64_t accountId) const;

    // The operator's battle report between two legions: filed with both (the newest "legion.report.num"
    // kept) and pushed (6032) to the online members of both. False when either legion is unknown or
    // they are the same.
    bool fileReport(DevServer& server, std::int64_t a, std::int64_t b, std::int32_t killsA,
                    std::int32_t killsB);

private:
    using Handler = void (LegionServer::*)(DevServer&, const Session&, const DecodedFrame&);
    void create(DevServer& server, const Session& session, const DecodedFrame& frame);
    void join(DevServer& server, const Session& session, const DecodedFrame& frame);
    void examine(DevServer& server, const Session& session, const DecodedFrame& frame);
    void out(DevServer& server, const Session& session, const DecodedFrame& frame);
    void baseChange(DevServer& server, const Session& session, const DecodedFrame& frame);
    void search(DevServer& server, const Session& session, const DecodedFrame& frame);
    void jobChange(DevServer& server, const Session& session, const DecodedFrame& frame);
    void info(DevServer& server, const Session& session, const DecodedFrame& frame);
    void signChange(DevServer& server, const Session& session, const DecodedFrame& frame);
    void suggest(DevServer& server, const Session& session, const DecodedFrame& frame);
    void rank(DevServer& server, const Session& session, const DecodedFrame& frame);
    void chat(DevServer& server, const Session& session, const DecodedFrame& frame);
    void donate(DevServer& server, const Session& session, const DecodedFrame& frame);

    // The caller's legion and own member row, or null.
    struct Seat {
        std::shared_ptr<game::protocol::Legion> legion;
        std::shared_ptr<game::protocol::LegionMember> member;
    };
    Seat seatOf(std::int64_t accountId) const;
    std::shared_ptr<game::protocol::LegionMember> newMember(std::int64_t accountId, std::int32_t job);
    std::string nameOf(std::int64_t id);
    // A legion's row of the level table (the highest for an unknown level), as (key, value) lookups.
    std::int64_t levelValue(std::int32_t lv, const char* key) const;
    std::int32_t maxLevel() const;
    // The number of the military rank that `points` reach (1 for the lowest).
    std::int32_t militaryNumber(std::int64_t points) const;
    bool nameTaken(const std::string& name, std::int64_t except) const;

    // Pushes: to every member online, and to one player.
    void toMembers(DevServer& server, const game::protocol::Legion& legion, Commands cmd,
                   const std::string& body);
    void toAccount(DevServer& server, std::int64_t accountId, Commands cmd, const std::string& body);
    void pushMember(DevServer& server, const game::protocol::Legion& legion,
                    const std::shared_ptr<game::protocol::LegionMember>& member);
    void pushEvent(DevServer& server, game::protocol::Legion& legion, std::int64_t guid,
                   const std::string& etype, std::vector<std::string> cparam);
    void pushData(DevServer& server, const game::protocol::Legion& changed);
    // The player's new membership (and user record when it paid) as a 121 push.
    void pushMembership(DevServer& server, std::int64_t accountId, bool withUser);
    void setMembership(std::int64_t accountId, std::int64_t legionId, std::int32_t job);
    // The whole legion as a member list reader sees it (online states filled in).
    std::shared_ptr<game::protocol::Legion> view(const game::protocol::Legion& legion) const;
    // The list entry of a legion: its summary without lists.
    static std::shared_ptr<game::protocol::Legion> summary(const game::protocol::Legion& legion);

    PlayerStates& states_;
    const LoginServers& logins_;
    const InventoryData& data_;
    std::map<std::int64_t, std::shared_ptr<game::protocol::Legion>> legions_;
    std::map<std::int64_t, std::set<std::int64_t>> applicants_;  // legion -> applying accounts
    std::int64_t nextLegion_ = 7101;
    std::int64_t nextEvent_ = 1;
};

}  // namespace devserver
