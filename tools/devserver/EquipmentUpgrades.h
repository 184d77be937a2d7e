#pragma once
#include "DevServer.h"
#include "InventoryKit.h"

namespace devserver {

// Levelling, speeding up and starring the player's equipment: costs, times and caps from the part and
// equipment rows, speed-up prices from the "time.acceler.*" keys; one level-up runs at a time, and a
// speed-up is free once its time is over.
class EquipmentUpgrades {
public:
    EquipmentUpgrades(const InventoryData& data, PlayerStates& states, const LoginServers& logins);
    void install(DevServer& server);

private:
    void levelUp(DevServer& server, const Session& session, const DecodedFrame& frame);
    void levelSpeed(DevServer& server, const Session& session, const DecodedFrame& frame);
    void partLevelUp(DevServer& server, const Session& session, const DecodedFrame& frame);
    void partLevelSpeed(DevServer& server, const Session& session, const DecodedFrame& frame);
    void starUp(DevServer& server, const Session& session, const DecodedFrame& frame);

    const InventoryData& data_;
    PlayerStates& states_;
    const LoginServers& logins_;
};

}  // namespace devserver
