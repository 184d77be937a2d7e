#pragma once
#include "DevServer.h"
#include "InventoryKit.h"

namespace devserver {

// The player's drivers: level-ups (costs and times from the driver rows, one at a time), speed-ups
// (free once the time is over), places (1 to "driver.up.limit", opened by "driver.userlv.limit" and
// "driver.viplv.limit") and purchases by the driver's shop row.
class DriverServer {
public:
    DriverServer(const InventoryData& data, PlayerStates& states, const LoginServers& logins);
    void install(DevServer& server);

private:
    void levelUp(DevServer& server, const Session& session, const DecodedFrame& frame);
    void levelSpeed(DevServer& server, const Session& session, const DecodedFrame& frame);
    void change(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buy(DevServer& server, const Session& session, const DecodedFrame& frame);

    const InventoryData& data_;
    PlayerStates& states_;
    const LoginServers& logins_;
};

}  // namespace devserver
