#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BattleRules.h"
#include "DevServer.h"
#include "LoginServers.h"
#include "PlayerStates.h"

namespace game::protocol {
class BattleWinReward;
class User;
}  // namespace game::protocol

namespace devserver {

class RoomServer;

// What a player can still buy after a battle, on the logic port: one card of the room-over reward
// (2013, "battle.over.cost" crystals, once per player and room) and the entries of a battle-win reward
// (147, priced by "battle.win.cost1" and "battle.win.cost2").
class OverRewards {
public:
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kNothingPending = 2;
    static constexpr std::int32_t kBadType = 3;
    static constexpr std::int32_t kNothingLeft = 4;
    static constexpr std::int32_t kTooFewCrystals = 5;
    static constexpr const char* kWinReward = "r_win";
    // The reward row the room-over cards are drawn from.
    static constexpr const char* kCardReward = "r_win";

    OverRewards(PlayerStates& states, const LoginServers& logins, const BattleRules& rules,
                RoomServer& rooms);
    void install(DevServer& server);
    // A team-battle win: its free draw is paid and announced (1515); the rest waits for purchases.
    void won(DevServer& server, std::int64_t account);
    // A room has ended with this player in it: its card can be picked.
    void ended(std::int64_t account, const std::string& roomId);

private:
    struct WinReward {
        std::vector<RewardEntry> entries;
        std::size_t received = 0;
        std::size_t purchases = 0;
    };

    void pick(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buy(DevServer& server, const Session& session, const DecodedFrame& frame);
    // Adds an entry to the player; kinds other than exp and the currencies change nothing.
    static void grant(game::protocol::User& user, const RewardEntry& entry);
    // What the player holds of a kind that `grant` pays; 0 for the others.
    static std::int64_t figure(const game::protocol::User& user, const std::string& kind);
    static std::shared_ptr<game::protocol::BattleWinReward> record(const WinReward& reward);

    PlayerStates& states_;
    const LoginServers& logins_;
    const BattleRules& rules_;
    RoomServer& rooms_;
    std::map<std::int64_t, std::string> lastRoom_;           // account -> its last ended room
    std::set<std::pair<std::string, std::int64_t>> picked_;  // room, account
    std::map<std::int64_t, WinReward> pending_;
};

}  // namespace devserver
