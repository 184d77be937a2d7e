#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "AccountStore.h"
#include "BattleRules.h"
#include "DevServer.h"
#include "EnterGameSnapshot.h"
#include "InventoryServer.h"
#include "LogicRoomAnswers.h"
#include "LoginServers.h"
#include "Matchmaker.h"
#include "PlayerStates.h"
#include "RoomSchedule.h"
#include "RoomServer.h"
#include "TeamServer.h"

namespace devserver {

// Everything a started transport serves, wired together: login, the players' states and inventory, the
// logic server's room answers, teams, matchmaking, rooms.
class ServerStack {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int roomSize = 2;
        std::int64_t roomSeconds = 0;    // 0: the room rows' battle time
        RoomServer::Clock clock;         // room time; empty: the wall clock
        RoomSchedule::Clock logicClock;  // the timed rooms' clock; empty: the wall clock
    };

    ServerStack(DevServer& server, const Ports& ports, AccountStore& accounts, const std::string& gameData,
                const Options& options);
    // Handles what has arrived (waiting up to `waitMs`), then runs the battles' clocks.
    void pump(int waitMs);

    const BattleRules& rules() const { return rules_; }
    PlayerStates& states() { return states_; }
    TeamServer& teams() { return teams_; }

private:
    DevServer& server_;
    const EnterGameSnapshot snapshot_;
    const BattleRules rules_;
    const RoomSchedule schedule_;
    PlayerStates states_;
    LoginServers logins_;
    InventoryServer inventory_;
    LogicRoomAnswers roomAnswers_;
    RoomServer rooms_;
    Matchmaker matchmaker_;
    TeamServer teams_;
};

}  // namespace devserver
