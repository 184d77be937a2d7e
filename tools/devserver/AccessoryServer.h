#pragma once
#include "DevServer.h"
#include "InventoryKit.h"

namespace devserver {

// The player's accessories: wearing one per slot of a tank (the slot by "accessory.slot.type", the tank
// by the base row's tank types and tank star), levelling up ("accessory.lvup.cost", capped by
// "accessory.star.maxlv") and recycling for "accessory.sell.reward".
class AccessoryServer {
public:
    AccessoryServer(const InventoryData& data, PlayerStates& states, const LoginServers& logins);
    void install(DevServer& server);

private:
    void change(DevServer& server, const Session& session, const DecodedFrame& frame);
    void levelUp(DevServer& server, const Session& session, const DecodedFrame& frame);
    void recycle(DevServer& server, const Session& session, const DecodedFrame& frame);

    const InventoryData& data_;
    PlayerStates& states_;
    const LoginServers& logins_;
};

}  // namespace devserver
