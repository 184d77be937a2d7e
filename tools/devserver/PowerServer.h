#pragma once
#include "DevServer.h"
#include "InventoryKit.h"

namespace devserver {

// Power: a point comes back every "power.get.auto" seconds (shorter with VIP, "vip.power.reget") up to
// the player's limit; a purchase fills power up, its price from "power.upadd.cost" for the purchase's
// number and "power.buy.discount", and `buypower` counts the purchases left.
class PowerServer {
public:
    PowerServer(const InventoryData& data, PlayerStates& states, const LoginServers& logins);
    void install(DevServer& server);

private:
    void autoPower(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buyPower(DevServer& server, const Session& session, const DecodedFrame& frame);

    const InventoryData& data_;
    PlayerStates& states_;
    const LoginServers& logins_;
};

}  // namespace devserver
