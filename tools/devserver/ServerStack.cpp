/*
 * Wires the servers of one world onto a single DevServer and runs their battles. The constructor
 * builds the servers on shared player states, logins and tables, then lets them install their
 * request handlers; pump afterwards waits for requests and advances the rooms' clocks.
 * handleOnArrival and pump share pumpTicking_, which tells whether the current wait is already a
 * short one.
 */
#include "ServerStack.h"

#include "Replies.h"

namespace devserver {

ServerStack::ServerStack(DevServer& server, const Ports& ports, AccountStore& accounts,
                         const std::string& gameData, const Options& options)
    : server_(server),
      snapshot_(gameData, options.newGuide),
      rules_(gameData),
      npcRules_(gameData, options.buildings),
      schedule_(gameData, options.logicClock),
      states_(accounts, snapshot_),
      logins_(accounts, states_, options.host, ports.logic),
      inventoryData_(gameData, &snapshot_.activeSeeds()),
      inventory_(states_, logins_, inventoryData_),
      equipmentUpgrades_(inventoryData_, states_, logins_),
      drivers_(inventoryData_, states_, logins_),
      power_(inventoryData_, states_, logins_),
      chests_(inventoryData_, states_, logins_),
      accessories_(inventoryData_, states_, logins_),
      roomAnswers_(gameData, logins_, states_, schedule_),
      rooms_(states_, logins_, rules_, npcRules_,
             options.clock ? options.clock : RoomServer::Clock(wallClockMs), options.roomSeconds),
      matchmaker_(logins_, rooms_, options.roomSize, options.host, ports.room),
      teams_(accounts, states_, logins_, rules_, schedule_, matchmaker_, rooms_),
      social_(states_, logins_, inventoryData_, teams_),
      legions_(states_, logins_, inventoryData_),
      actives_(states_, logins_, inventoryData_, snapshot_.activeSeeds()) {
    logins_.setLocks(options.loginLockSeconds, options.loginClock);
    logins_.setRoomOf([this](std::int64_t account) { return rooms_.roomOf(account); });
    logins_.install(server);
    inventory_.install(server);
    // social_ is built before legions_, so its constructor can't take it. It gets the reference
    // here, and a watched player's legion is left out of the answer until then.
    social_.useLegions(legions_);
    social_.install(server);
    legions_.install(server);
    actives_.install(server);
    rooms_.onBattleEnded([this](std::int64_t account, bool won, std::int32_t kills) {
        return actives_.battleEnded(account, won, kills);
    });
    equipmentUpgrades_.install(server);
    drivers_.install(server);
    power_.install(server);
    chests_.install(server);
    accessories_.install(server);
    roomAnswers_.install(server);
    rooms_.install(server);
    rooms_.setRobots(options.roomBots, options.robotHealth, accounts);
    matchmaker_.install(server);
    teams_.install(server);
}

void ServerStack::pump(int tickMs, int idleMs) {
    int waitMs = 0;
    {
        // The hold ends with this block, before the wait, so that server_.pump below doesn't run
        // under it.
        const auto held = server_.hold();
        pumpTicking_ = rooms_.ticking();
        waitMs = pumpTicking_ ? tickMs : idleMs;
    }
    server_.pump(waitMs);
    const auto held = server_.hold();
    rooms_.tick(server_);
}

void ServerStack::handleOnArrival() {
    server_.handleOnArrival([this] {
        // Only the first battle that starts during an idle wait needs the wake. The flag set here
        // keeps later requests from waking again, until pump reads rooms_.ticking() anew for its
        // next wait.
        if (pumpTicking_ || !rooms_.ticking()) return;
        pumpTicking_ = true;
        server_.wake();
    });
}

}  // namespace devserver
