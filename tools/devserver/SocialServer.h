#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DevServer.h"
#include "InventoryKit.h"
#include "LoginServers.h"
#include "PlayerStates.h"

namespace game::protocol {
class ChangeNameRequest;
class Driver;
class Equip;
class User;
}  // namespace game::protocol

namespace devserver {

struct SocialSeed;
class TeamServer;
class LegionServer;

// The logic server's social side: follows and applications, gifts, the player lookups, mail, the
// notices and one-time rewards, VIP gifts, rankings, profile edits and chat. Each request is held to the
// limits of the game data and to the caller's own records; codes as the inventory's: 2 malformed or
// unknown, 3 cannot pay, 4 another player's or forbidden, 5 a limit not met.
class SocialServer {
public:
    // The stand-in network's id of a seed player.
    static std::string seedNetworkId(std::int64_t seed) { return "net-" + std::to_string(seed); }

    SocialServer(PlayerStates& states, const LoginServers& logins, const InventoryData& data,
                 const TeamServer& teams);
    void install(DevServer& server);
    // The legions whose names and memberships the profile answers carry.
    void useLegions(const LegionServer& legions) { legions_ = &legions; }

    // Another player's public fields only: no currencies, account name or invite code.
    static std::shared_ptr<game::protocol::User> publicUser(const game::protocol::User& user);

    // The operator's pushes to everyone online (see ServerControl).
    struct PostedNotice {
        std::string ptfrom;  // the channel tag and language the clients compare with their own
        std::string lang;
        std::int32_t important = 0;
        std::int32_t id = 0;
        std::string title;  // localisation keys
        std::string content;
        std::string rewards;    // an attachment text; empty for none
        std::int32_t time = 0;  // set when posted
    };
    // Lists the notice from now on and pushes 3009; false when its id is taken.
    bool postNotice(DevServer& server, const PostedNotice& notice);
    void broadcastPlatformNotice(DevServer& server, const std::string& key);
    void broadcastGameNotice(DevServer& server, const std::string& noticeId, std::vector<std::string> args);
    std::size_t onlineCount() const { return logins_.online().size(); }
    // The accounts whose follow application a seed player holds unanswered, in id order.
    std::vector<std::int64_t> seedApplications(std::int64_t seed) const;

    // The stand-in social network's answer to a player's friend request, as JSON the phone hands on:
    // his own network account (the seed form of his id, bound to him when first listed), the seed
    // players as the friends who play and, for each seed, a friend of his who does not.
    std::string networkListing(std::int64_t accountId, const std::string& nickname);
    // The stand-in device player service's signed-in player for an account, as JSON the phone hands
    // on: {"result", "playerId", "name", "token"}. The token is issued here, once per account, and a
    // bind to the player service is taken only from that account with that token.
    std::string platformIdentity(std::int64_t accountId, const std::string& nickname);

private:
    using Handler = void (SocialServer::*)(DevServer&, const Session&, const DecodedFrame&);
    void apply(DevServer& server, const Session& session, const DecodedFrame& frame);
    void examine(DevServer& server, const Session& session, const DecodedFrame& frame);
    void remove(DevServer& server, const Session& session, const DecodedFrame& frame);
    void gift(DevServer& server, const Session& session, const DecodedFrame& frame);
    void focusList(DevServer& server, const Session& session, const DecodedFrame& frame);
    void someUsers(DevServer& server, const Session& session, const DecodedFrame& frame);
    void watchUser(DevServer& server, const Session& session, const DecodedFrame& frame);
    void mailList(DevServer& server, const Session& session, const DecodedFrame& frame);
    void mailClaim(DevServer& server, const Session& session, const DecodedFrame& frame);
    void mailCleanup(DevServer& server, const Session& session, const DecodedFrame& frame);
    void mailRead(DevServer& server, const Session& session, const DecodedFrame& frame);
    void noticeList(DevServer& server, const Session& session, const DecodedFrame& frame);
    void rewardOnce(DevServer& server, const Session& session, const DecodedFrame& frame);
    void vipGift(DevServer& server, const Session& session, const DecodedFrame& frame);
    void scoreRank(DevServer& server, const Session& session, const DecodedFrame& frame);
    void friendRank(DevServer& server, const Session& session, const DecodedFrame& frame);
    void changeName(DevServer& server, const Session& session, const DecodedFrame& frame);
    void changePhoto(DevServer& server, const Session& session, const DecodedFrame& frame);
    void changeSign(DevServer& server, const Session& session, const DecodedFrame& frame);
    void chat(DevServer& server, const Session& session, const DecodedFrame& frame);
    void chatReport(DevServer& server, const Session& session, const DecodedFrame& frame);
    void checkBind(DevServer& server, const Session& session, const DecodedFrame& frame);
    void bindNetwork(DevServer& server, const Session& session, const DecodedFrame& frame);
    void invite(DevServer& server, const Session& session, const DecodedFrame& frame);
    void share(DevServer& server, const Session& session, const DecodedFrame& frame);
    void uploadBug(DevServer& server, const Session& session, const DecodedFrame& frame);
    void networkFriendIds(DevServer& server, const Session& session, const DecodedFrame& frame);
    void networkFriendUpdate(DevServer& server, const Session& session, const DecodedFrame& frame);

    // A known player (account or seed) by id; null for none.
    std::shared_ptr<game::protocol::User> userOf(std::int64_t id);
    // The season tier (the score table's row) of season points.
    std::int32_t termLevelOf(std::int64_t score) const;
    // The tanks a seed player shows on a visit.
    std::vector<std::shared_ptr<game::protocol::Equip>> seedTanks(const SocialSeed& seed) const;
    // The drivers a seed player shows on a visit, one in each slot it has open.
    std::vector<std::shared_ptr<game::protocol::Driver>> seedDrivers(const SocialSeed& seed) const;
    // A player's tanks as its own profile counts them: the tanks (a chassis and a turret each) and their
    // attack rating.
    struct TankTally {
        std::int32_t tanks = 0;
        std::int32_t rating = 0;
    };
    TankTally tankTally(const std::vector<std::shared_ptr<game::protocol::Equip>>& equips) const;
    // The name and country change of 110: its code.
    std::int32_t rename(const game::protocol::ChangeNameRequest& request, PlayerLedger& ledger);
    // The nicknames of the seed players and of every account but `self`.
    std::vector<std::string> otherNames(std::int64_t self);
    // The ids a seed follows (they start with none and grow as applications are accepted).
    std::set<std::int64_t>& seedFollows(std::int64_t seed) { return seedFollows_[seed]; }
    void pushToAccount(DevServer& server, std::int64_t accountId, Commands cmd, const std::string& body);
    void pushToOnline(DevServer& server, Commands cmd, const std::string& body);

    PlayerStates& states_;
    const LoginServers& logins_;
    const InventoryData& data_;
    const TeamServer& teams_;
    const LegionServer* legions_ = nullptr;
    std::map<std::int64_t, std::set<std::int64_t>> seedFollows_;
    std::map<std::int64_t, std::set<std::int64_t>> seedApplications_;  // seed -> applicants
    // The welcome notice is posted when the server starts: a fresh server's notice is fresh, and any
    // notice the operator posts later is newer.
    const std::int64_t welcomePosted_ = nowSeconds();
    std::map<std::int64_t, std::int64_t> lastWorldChat_;   // account -> ms
    std::map<std::int64_t, std::int64_t> lastChatReport_;  // account -> ms
    std::map<std::int64_t, std::string> signs_;
    std::vector<PostedNotice> posted_;  // listed after the welcome notice, oldest first
    // The stand-in social network: network id -> the game account bound to it. The seed players hold
    // "net-" and their id; every account's network friends are the seed players.
    std::map<std::string, std::int64_t> bindings_;
    std::map<std::string, std::int64_t>
        platformTokens_;  // player-service token -> the account it was issued to
    std::vector<std::pair<std::int64_t, std::string>> bugReports_;  // (account, report) as kept
};

}  // namespace devserver
