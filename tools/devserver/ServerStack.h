#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "AccessoryServer.h"
#include "AccountStore.h"
#include "ActiveServer.h"
#include "BattleRules.h"
#include "ChestServer.h"
#include "DevServer.h"
#include "DriverServer.h"
#include "EnterGameSnapshot.h"
#include "EquipmentUpgrades.h"
#include "InventoryKit.h"
#include "InventoryServer.h"
#include "LegionServer.h"
#include "LogicRoomAnswers.h"
#include "LoginServers.h"
#include "Matchmaker.h"
#include "PlayerStates.h"
#include "PowerServer.h"
#include "RoomBuildings.h"
#include "RoomSchedule.h"
#include "RoomServer.h"
#include "ServerControl.h"
#include "SocialServer.h"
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
        std::int32_t newGuide = 0;       // the novice-task state of new players; 0: the tutorial first
        int roomBots = 0;                // computer tanks in each room formed
        std::int32_t robotHealth = 0;    // > 0: their tanks' health instead of their own
        std::string buildings;           // the scenes' buildings layout; empty: no scene has buildings
        RoomServer::Clock clock;         // room time; empty: the wall clock
        RoomSchedule::Clock logicClock;  // the timed rooms' clock; empty: the wall clock
        std::vector<std::int64_t> loginLockSeconds{60, 300};  // lock times after wrong passwords
        LoginServers::Clock loginClock;                       // the locks' clock; empty: the wall clock
    };

    ServerStack(DevServer& server, const Ports& ports, AccountStore& accounts, const std::string& gameData,
                const Options& options);
    ~ServerStack() { server_.handleInPump(); }
    ServerStack(const ServerStack&) = delete;
    ServerStack& operator=(const ServerStack&) = delete;
    // Handles what has arrived (waiting up to `idleMs`, or `tickMs` while a battle runs), then runs the
    // battles' clocks.
    void pump(int tickMs, int idleMs);
    void pump(int waitMs) { pump(waitMs, waitMs); }
    // Requests are handled on the network's thread as they arrive (DevServer::handleOnArrival); a
    // battle that starts there cuts short the idle wait of pump.
    void handleOnArrival();
    // One operator command (see ServerControl); its one-line answer.
    std::string control(std::string_view line) { return control_.run(server_, line); }

    const BattleRules& rules() const { return rules_; }
    PlayerStates& states() { return states_; }
    TeamServer& teams() { return teams_; }
    RoomServer& rooms() { return rooms_; }
    ChestServer& chests() { return chests_; }
    SocialServer& social() { return social_; }

private:
    DevServer& server_;
    bool pumpTicking_ = false;  // whether the wait of pump is a battle's tick; under server_.hold()
    const EnterGameSnapshot snapshot_;
    const BattleRules rules_;
    const NpcRules npcRules_;
    const RoomSchedule schedule_;
    PlayerStates states_;
    LoginServers logins_;
    const InventoryData inventoryData_;
    InventoryServer inventory_;
    EquipmentUpgrades equipmentUpgrades_;
    DriverServer drivers_;
    PowerServer power_;
    ChestServer chests_;
    AccessoryServer accessories_;
    LogicRoomAnswers roomAnswers_;
    RoomServer rooms_;
    Matchmaker matchmaker_;
    TeamServer teams_;
    SocialServer social_;
    LegionServer legions_;
    ActiveServer actives_;
    ServerControl control_{social_, legions_, logins_, rooms_};
};

}  // namespace devserver
